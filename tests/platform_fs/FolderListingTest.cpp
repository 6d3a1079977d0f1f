/*
 * Lists a small temporary folder with wildcard patterns, through its path and through an open
 * descriptor, and compares names, success and inode numbers. SetUp fills the folder with names
 * chosen for their dots, letter case and bytes. The expected lists depend on exactly these, so an
 * entry added there changes several tests. The order of a listing is left open: both sides are
 * sorted before they are compared.
 */
#include "platform/fs/FolderListing.h"

#include "TempDir.h"
#include "platform/fs/UniqueFd.h"

#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

class FolderListingTest : public testing::Test {
protected:
    // The byte \xe9 is not valid UTF-8 by itself, so that name shows whether bytes pass through
    // unchanged. The two folders show that a pattern applies to folders as it does to files.
    void SetUp() override {
        for (const char* name : {"abc.001", "ABC.002", "Def.001", ".hidden.001", "README", "name.",
                                 "x.HGL", "caf\xe9.001"})
            std::ofstream(dir.path(name)) << "x";
        ASSERT_EQ(mkdir(dir.path("sub.001").c_str(), 0755), 0);
        ASSERT_EQ(mkdir(dir.path("folder").c_str(), 0755), 0);
        // Matches *.001 but lies one level down, so it would show up if a listing went into
        // subfolders.
        std::ofstream(dir.path("sub.001/inner.001")) << "x";
    }
    std::vector<std::string> list(const char* pattern) {
        platform::FolderListing listing =
            platform::listFolder(dir.path(), platform::WildcardPattern(pattern));
        // EXPECT and not ASSERT, which can only be used in a function returning void.
        EXPECT_TRUE(listing.ok);
        return sorted(listing.names);
    }
    TempDir dir;
};

TEST_F(FolderListingTest, MatchesEveryKindOfEntryWithoutRegardToCase) {
    EXPECT_EQ(list("*.001"),
              sorted({".hidden.001", "Def.001", "abc.001", "caf\xe9.001", "sub.001"}));
    EXPECT_EQ(list("*.hgl"), std::vector<std::string>{"x.HGL"});
    // A pattern ending in a dot selects names without an extension: README has no dot at all, and
    // "name." has nothing after its dot. The entries "." and ".." count among them.
    EXPECT_EQ(list("*."), sorted({".", "..", "README", "folder", "name."}));
    // As on DOS, *.* takes in names without a dot too, here README and folder.
    EXPECT_EQ(list("*.*"),
              sorted({".", "..", ".hidden.001", "ABC.002", "Def.001", "README", "abc.001",
                      "caf\xe9.001", "folder", "name.", "sub.001", "x.HGL"}));
    EXPECT_EQ(list("*.none"), std::vector<std::string>{});
}

TEST_F(FolderListingTest, MissingFolderFails) {
    const platform::FolderListing listing =
        platform::listFolder(dir.path("absent"), platform::WildcardPattern("*.*"));
    EXPECT_FALSE(listing.ok);
    EXPECT_NE(listing.error, 0);
    EXPECT_TRUE(listing.names.empty());
}

TEST_F(FolderListingTest, DescriptorListsTheFolderItWasOpenedOn) {
    const platform::UniqueFd fd(open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(fd);
    // The path now names another folder; the descriptor still reaches the first one.
    ASSERT_EQ(rename(dir.path().c_str(), (dir.path() + "-moved").c_str()), 0);
    // A new folder under the old path, with a decoy that matches the pattern: a listing that went
    // by path would return decoy.001 and nothing else.
    ASSERT_EQ(mkdir(dir.path().c_str(), 0755), 0);
    std::ofstream(dir.path("decoy.001")) << "x";

    for (int pass = 0; pass < 2; ++pass) { // a second listing starts from the beginning again
        const platform::FolderListing listing =
            platform::listFolderAt(fd.get(), platform::WildcardPattern("*.001"));
        EXPECT_TRUE(listing.ok);
        EXPECT_EQ(sorted(listing.names),
                  sorted({".hidden.001", "Def.001", "abc.001", "caf\xe9.001", "sub.001"}));
    }
    // The first folder back in its place, so that the fixture removes it.
    ASSERT_EQ(unlink(dir.path("decoy.001").c_str()), 0);
    ASSERT_EQ(rmdir(dir.path().c_str()), 0);
    ASSERT_EQ(rename((dir.path() + "-moved").c_str(), dir.path().c_str()), 0);
}

// The run's journal takes each entry's identity from the listing on these file systems instead
// of asking the folder once per entry: there the two must agree for every kind of entry.
TEST_F(FolderListingTest, ListedInodesAreTheEntriesIdentitiesWhereTheFileSystemSaysSo) {
    // A symlink has an inode of its own. The comparison below uses AT_SYMLINK_NOFOLLOW, since
    // following the link would give the inode of abc.001.
    ASSERT_EQ(symlink("abc.001", dir.path("link.001").c_str()), 0);
    const platform::UniqueFd fd(open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(fd);
    const platform::FolderListing listing =
        platform::listFolderAt(fd.get(), platform::WildcardPattern("*"), 0, true);
    // Names and inodes are parallel lists, matched by index. This holds on any file system, so it
    // is checked before the test may skip.
    ASSERT_EQ(listing.inodes.size(), listing.names.size());
    if (!platform::listedInodesAreIdentities(fd.get()))
        GTEST_SKIP() << "the temporary folder's file system lists numbers of its own";
    for (std::size_t i = 0; i < listing.names.size(); ++i) {
        struct stat st {};
        ASSERT_EQ(fstatat(fd.get(), listing.names[i].c_str(), &st, AT_SYMLINK_NOFOLLOW), 0);
        EXPECT_EQ(listing.inodes[i], st.st_ino) << listing.names[i];
    }
    EXPECT_TRUE(platform::listFolderAt(fd.get(), platform::WildcardPattern("*")).inodes.empty())
        << "kept only when asked for";
}

} // namespace
