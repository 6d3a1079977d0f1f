#include "platform/fs/FolderListing.h"

#include "TempDir.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

class FolderListingTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"abc.001", "ABC.002", "Def.001", ".hidden.001", "README", "name.",
                                 "x.HGL", "caf\xe9.001"})
            std::ofstream(dir.path(name)) << "x";
        ASSERT_EQ(mkdir(dir.path("sub.001").c_str(), 0755), 0);
        ASSERT_EQ(mkdir(dir.path("folder").c_str(), 0755), 0);
        std::ofstream(dir.path("sub.001/inner.001")) << "x";
    }
    std::vector<std::string> list(const char* pattern) {
        platform::FolderListing listing =
            platform::listFolder(dir.path(), platform::WildcardPattern(pattern));
        EXPECT_TRUE(listing.ok);
        return sorted(listing.names);
    }
    TempDir dir;
};

TEST_F(FolderListingTest, MatchesEveryKindOfEntryWithoutRegardToCase) {
    EXPECT_EQ(list("*.001"),
              sorted({".hidden.001", "Def.001", "abc.001", "caf\xe9.001", "sub.001"}));
    EXPECT_EQ(list("*.hgl"), std::vector<std::string>{"x.HGL"});
    EXPECT_EQ(list("*."), sorted({".", "..", "README", "folder", "name."}));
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

} // namespace
