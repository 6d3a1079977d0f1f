/*
 * Creates nested folders in a temporary folder and checks which levels appear, with which mode,
 * and what stops the work.
 */
#include "platform/fs/MakeFolders.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A path that cannot be read gives 0, which differs from the modes expected below, so a missing
// folder fails the comparison.
mode_t modeOf(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(MakeFolders, MakesOnlyTheMissingLevelsWithTheMode) {
    TempDir dir;
    ASSERT_EQ(mkdir(dir.path("old").c_str(), 0755), 0);
    // The umask would take bits from the mode asked for. It belongs to the process, so it is put
    // back before an assertion can return.
    const mode_t mask = umask(0);
    const bool made = platform::makeFolders(dir.path("old/new/newer"), 0700);
    umask(mask);
    ASSERT_TRUE(made);
    EXPECT_EQ(modeOf(dir.path("old")), 0755u) << "an existing level is left as it is";
    EXPECT_EQ(modeOf(dir.path("old/new")), 0700u);
    EXPECT_EQ(modeOf(dir.path("old/new/newer")), 0700u);
    EXPECT_TRUE(platform::makeFolders(dir.path("old/new"), 0700)) << "a folder that exists";
}

TEST(MakeFolders, FailsWhereAFileStandsInTheWay) {
    TempDir dir;
    writeFile(dir.path("file"), "x");
    errno = 0;
    EXPECT_FALSE(platform::makeFolders(dir.path("file"), 0700));
    EXPECT_EQ(errno, ENOTDIR);
    EXPECT_FALSE(platform::makeFolders(dir.path("file/below"), 0700));
    EXPECT_FALSE(platform::makeFolders("", 0700));
}

} // namespace
