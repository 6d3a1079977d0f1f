#include "platform/fs/FileBytes.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <cerrno>
#include <fcntl.h>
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
    // None of these blocks or reads without bound, and each says why.
    const std::pair<std::string, int> refused[] = {
        {dir.path("too big"), EFBIG}, {dir.path("fifo"), EINVAL}, {dir.path("link"), ELOOP},
        {dir.path("absent"), ENOENT}, {"/dev/zero", EINVAL},      {dir.path(), EISDIR},
    };
    for (const auto& [path, error] : refused) {
        SCOPED_TRACE(path);
        errno = 0;
        EXPECT_EQ(platform::readFileBytes(path, limit), std::nullopt);
        EXPECT_EQ(errno, error);
    }
    EXPECT_EQ(platform::readFileBytes("", limit), std::nullopt);
}

// A file whose reading fails is no shorter file: nothing is returned, with the read's errno.
TEST(FileBytes, AReadErrorIsNoEndOfTheFile) {
    TempDir dir;
    writeFile(dir.path("settings"), "/data\r\n001\r\n");
    // A regular file open for writing only: every read of it fails (EBADF), as a read from a
    // failing disk fails (EIO).
    const int fd = open(dir.path("settings").c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    errno = 0;
    EXPECT_EQ(platform::readFileBytes(fd, 1024), std::nullopt);
    EXPECT_EQ(errno, EBADF);
    close(fd);
}

} // namespace
