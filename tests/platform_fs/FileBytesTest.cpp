#include "platform/fs/FileBytes.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(FileBytes, ReadsOnlyRegularFilesOfBoundedSize) {
    TempDir dir;
    constexpr std::size_t limit = 1024 * 1024;
    writeFile(dir.path("exactly"), std::string(limit, 'x'));
    writeFile(dir.path("too big"), std::string(limit + 1, 'x'));
    ASSERT_EQ(mkfifo(dir.path("fifo").c_str(), 0600), 0);
    ASSERT_EQ(symlink(dir.path("exactly").c_str(), dir.path("link").c_str()), 0);

    EXPECT_EQ(platform::readFileBytes(dir.path("exactly"), limit)->size(), limit);
    // None of these blocks or reads without bound.
    for (const char* name : {"too big", "fifo", "link", "absent", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(platform::readFileBytes(dir.path(name), limit), std::nullopt);
    }
    EXPECT_EQ(platform::readFileBytes("/dev/zero", limit), std::nullopt);
    EXPECT_EQ(platform::readFileBytes(dir.path(), limit), std::nullopt);
}

} // namespace
