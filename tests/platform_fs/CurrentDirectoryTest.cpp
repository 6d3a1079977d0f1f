/*
 * Takes the process into temporary folders and reads its current directory back, once with a path
 * of more than 1000 bytes and once after the folder is gone.
 */
#include "platform/fs/CurrentDirectory.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class CurrentDirectoryTest : public testing::Test {
protected:
    // The current directory belongs to the whole process, so it is put back before the next test
    // starts.
    void TearDown() override { EXPECT_TRUE(saved.restore()); }
    platform::SavedCurrentDirectory saved;
    TempDir dir;
};

TEST_F(CurrentDirectoryTest, IsReadWholeHoweverLong) {
    std::string path = dir.path();
    while (path.size() <= 1000) {
        path += "/" + std::string(60, 'd');
        ASSERT_EQ(mkdir(path.c_str(), 0755), 0) << path;
    }
    ASSERT_TRUE(platform::setCurrentDirectory(path));
    EXPECT_EQ(platform::currentDirectory(), path);
}

TEST_F(CurrentDirectoryTest, IsEmptyOnceRemoved) {
    const std::string path = dir.path("gone");
    ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    ASSERT_TRUE(platform::setCurrentDirectory(path));
    ASSERT_EQ(rmdir(path.c_str()), 0);
    EXPECT_EQ(platform::currentDirectory(), "");
}

} // namespace
