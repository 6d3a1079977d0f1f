// Folders whose paths are longer than PATH_MAX: opened, named and checked through descriptors.
#include "platform/fs/FolderHandle.h"

#include "DeepFolder.h"
#include "TempDir.h"
#include "platform/fs/CurrentDirectory.h"
#include "platform/fs/DirectoryExists.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Device and inode together identify a folder whichever path or descriptor led to it. A failed
// fstat counts as a different folder.
bool sameFolder(int a, int b) {
    struct stat sa {
    }, sb{};
    return fstat(a, &sa) == 0 && fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

class FolderHandleTest : public testing::Test {
protected:
    // The temporary folder may be reached through a symlink, while the kernel names folders by
    // their real path, so the base is resolved here. realpath fits only this short part: the deep
    // path is over PATH_MAX, which the assertion below makes sure of, as the tests would otherwise
    // prove nothing.
    void SetUp() override {
        char resolved[PATH_MAX];
        ASSERT_NE(realpath(dir.path().c_str(), resolved), nullptr);
        base = resolved;
        ASSERT_TRUE(deep.valid());
        ASSERT_GT(deep.path().size(), static_cast<std::size_t>(PATH_MAX));
        deepFd = platform::UniqueFd(deep.open());
        ASSERT_TRUE(deepFd);
    }

    // The deep folder's path as the kernel names it.
    std::string resolvedDeep() const { return base + deep.path().substr(dir.path().size()); }

    TempDir dir;
    std::string base;
    // Built from dir's path, so it has to stay declared after dir.
    DeepFolder deep{dir.path()};
    platform::UniqueFd deepFd;
};

TEST_F(FolderHandleTest, OpensAFolderDeeperThanPathMax) {
    // The last component leads back after a step up: deep/. is deep, deep/./.. is its parent, and
    // the parent plus this name is deep again.
    const std::string level = deep.path().substr(deep.path().rfind('/') + 1);
    struct Case {
        const char* name;
        std::string path;
    };
    for (const Case& c :
         {Case{"deep path", deep.path()}, Case{"with a trailing slash", deep.path() + "/"},
          Case{"with dot and dot-dot", deep.path() + "/./../" + level}}) {
        SCOPED_TRACE(c.name);
        const platform::OpenedFolder opened = platform::openFolder(c.path);
        ASSERT_TRUE(opened.fd) << std::strerror(opened.error);
        EXPECT_TRUE(sameFolder(opened.fd.get(), deepFd.get()));
        EXPECT_TRUE(platform::directoryExists(c.path));
    }
}

TEST_F(FolderHandleTest, NamesTheRealCauseForADeepPathThatFails) {
    // A failed openat gives -1, which close refuses, so one assertion covers both calls.
    ASSERT_EQ(close(openat(deepFd.get(), "file", O_CREAT | O_WRONLY, 0644)), 0);
    struct Case {
        const char* name;
        std::string path;
        int error;
    };
    // All these paths are longer than PATH_MAX, yet only the last may answer ENAMETOOLONG: its
    // 300-byte name exceeds the 255 bytes a single name may have. The others must give the cause
    // found at the end of the walk.
    for (const Case& c :
         {Case{"missing", deep.path() + "/missing", ENOENT},
          Case{"a file on the way", deep.path() + "/file/x", ENOTDIR},
          Case{"a file at the end", deep.path() + "/file", ENOTDIR},
          Case{"a component too long", deep.path() + "/" + std::string(300, 'n'), ENAMETOOLONG}}) {
        SCOPED_TRACE(c.name);
        const platform::OpenedFolder opened = platform::openFolder(c.path);
        EXPECT_FALSE(opened.fd);
        EXPECT_EQ(opened.error, c.error);
        EXPECT_FALSE(platform::directoryExists(c.path));
    }
}

TEST_F(FolderHandleTest, NamesADeepFolderFromItsDescriptor) {
    EXPECT_EQ(platform::folderPathOf(deepFd.get()), resolvedDeep());
    const platform::UniqueFd top(open(base.c_str(), O_RDONLY | O_DIRECTORY));
    EXPECT_EQ(platform::folderPathOf(top.get()), base);
    // The root is the one folder whose name ends in a slash.
    const platform::UniqueFd root(open("/", O_RDONLY | O_DIRECTORY));
    EXPECT_EQ(platform::folderPathOf(root.get()), "/");
}

TEST_F(FolderHandleTest, ADeepCurrentDirectoryIsOpenedAndNamed) {
    const platform::SavedCurrentDirectory saved;
    ASSERT_EQ(fchdir(deepFd.get()), 0);
    const platform::OpenedFolder opened = platform::openFolder(".");
    // The name is taken while the process is still in the deep folder. The checks wait until the
    // old directory is restored, because a failing ASSERT returns at once and would leave the
    // process down there.
    const std::string named = opened.fd ? platform::folderPathOf(opened.fd.get()) : "";
    ASSERT_TRUE(saved.restore());
    ASSERT_TRUE(opened.fd);
    EXPECT_TRUE(sameFolder(opened.fd.get(), deepFd.get()));
    EXPECT_EQ(named, resolvedDeep());
}

} // namespace
