#include "platform/fs/ReplaceFileContents.h"

#include "ImmutableFolder.h"
#include "SmallTmpfs.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <algorithm>
#include <dirent.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

namespace {

mode_t permissions(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

TEST(ReplaceFileContents, ReplacesWholeKeepingModeAndLinks) {
    TempDir dir;
    const std::string path = dir.path("Extora.par");

    ASSERT_TRUE(platform::replaceFileContents(path, "first\r\n").ok);
    EXPECT_EQ(readFile(path), "first\r\n");

    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(platform::replaceFileContents(path, "second, longer\r\n").ok);
    EXPECT_EQ(readFile(path), "second, longer\r\n");
    EXPECT_EQ(permissions(path), 0640u);
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"Extora.par"});

    // A parameter file kept elsewhere through a link: the link stays, the file behind it changes.
    ASSERT_EQ(symlink(path.c_str(), dir.path("link.par").c_str()), 0);
    ASSERT_TRUE(platform::replaceFileContents(dir.path("link.par"), "third\r\n").ok);
    struct stat st {};
    ASSERT_EQ(lstat(dir.path("link.par").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(readFile(path), "third\r\n");
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"Extora.par", "link.par"}));
}

TEST(ReplaceFileContents, FailureKeepsTheOldContentAndLeavesNothingBehind) {
    TempDir dir;
    ASSERT_EQ(mkdir(dir.path("folder").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(dir.path("folder/a directory").c_str(), 0755), 0);
    const auto result = platform::replaceFileContents(dir.path("folder/a directory"), "x");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, EISDIR);
    EXPECT_EQ(entries(dir.path("folder")), std::vector<std::string>{"a directory"});

    EXPECT_FALSE(platform::replaceFileContents(dir.path("absent/Extora.par"), "x").ok);
    EXPECT_FALSE(platform::replaceFileContents("", "x").ok);
}

TEST(ReplaceFileContents, FullFileSystemKeepsTheOldContent) {
    SmallTmpfs fs;
    if (!fs.mounted())
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    const std::string path = fs.path("Extora.par");
    writeFile(path, "/old folder\r\n*\r\nhgl\r\n\r\n");
    ASSERT_TRUE(fs.fill("filler"));

    const auto result = platform::replaceFileContents(path, std::string(5000, 'n'));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, ENOSPC);
    EXPECT_EQ(readFile(path), "/old folder\r\n*\r\nhgl\r\n\r\n");
    EXPECT_EQ(entries(fs.path()), (std::vector<std::string>{"Extora.par", "filler"}));
}

TEST(ReplaceFileContents, FolderRefusingNewFilesRewritesAnExistingFileInPlace) {
    TempDir dir;
    const std::string path = dir.path("Extora.par");
    writeFile(path, "old\r\n");
    ImmutableFolder lock;
    if (!lock.set(dir.path()))
        GTEST_SKIP() << "the immutable attribute cannot be set here";

    EXPECT_TRUE(platform::replaceFileContents(path, "new\r\n").ok);
    EXPECT_EQ(readFile(path), "new\r\n");
    const auto result = platform::replaceFileContents(dir.path("other.par"), "x");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, EPERM);
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"Extora.par"});
}

} // namespace
