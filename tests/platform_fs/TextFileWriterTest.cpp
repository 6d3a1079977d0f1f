#include "platform/fs/TextFileWriter.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <csignal>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs `body` in a child process that may map at most `memory` bytes beyond what it starts
// with, write no file past `fileSize` bytes and use ten seconds of CPU. Every test here that
// writes goes through it: a writer that loops or never empties its buffer then fails fast
// instead of filling memory and disk. True when `body` returned true.
bool runBounded(const std::function<bool()>& body, rlim_t memory, rlim_t fileSize) {
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t mapped = static_cast<rlim_t>(pages) * static_cast<rlim_t>(getpagesize());
        const rlimit as{mapped + memory, mapped + memory}, fsize{fileSize, fileSize}, cpu{10, 10};
        // Past the file limit a write fails with EFBIG instead of killing the child.
        signal(SIGXFSZ, SIG_IGN);
        if (pages <= 0 || setrlimit(RLIMIT_AS, &as) != 0 || setrlimit(RLIMIT_FSIZE, &fsize) != 0 ||
            setrlimit(RLIMIT_CPU, &cpu) != 0)
            _exit(2);
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(TextFileWriter, WritesLinesWithCrLfByteExact) {
    TempDir dir;
    const std::string path = dir.path("list.txt");
    std::ofstream(path) << "old content that must go";
    const std::string expected = "  1 caf\xe9.001 --> caf\xe9"
                                 "001.hgl\r\n\r\n* 3 x\ny\r\n";
    const bool written = runBounded(
        [&] {
            platform::TextFileWriter writer;
            if (!writer.create(path))
                return false;
            writer.writeLine("  1 caf\xe9.001 --> caf\xe9"
                             "001.hgl");
            writer.writeLine("");
            writer.writeLine("* 3 x\ny");
            return writer.close();
        },
        64 << 20, 4 * expected.size());
    EXPECT_TRUE(written) << "the writer failed or ran past its bounds";
    const std::string text = readFile(path);
    ASSERT_EQ(text.size(), expected.size());
    EXPECT_TRUE(text == expected) << "same size, other bytes";
}

TEST(TextFileWriter, LinesBeyondTheBufferArriveInOrder) {
    TempDir dir;
    const std::string path = dir.path("big.txt");
    const std::string longLine(100000, 'L');
    const auto line = [&](int i) { return i == 1500 ? longLine : "line " + std::to_string(i); };
    std::string expected;
    for (int i = 0; i < 3000; ++i)
        expected += line(i) + "\r\n";

    const bool written = runBounded(
        [&] {
            platform::TextFileWriter writer;
            if (!writer.create(path))
                return false;
            for (int i = 0; i < 3000; ++i)
                writer.writeLine(line(i));
            return writer.close();
        },
        64 << 20, 4 * expected.size());
    EXPECT_TRUE(written) << "the writer failed or ran past its bounds";
    const std::string text = readFile(path);
    ASSERT_EQ(text.size(), expected.size());
    EXPECT_TRUE(text == expected) << "same size, other bytes";
}

TEST(TextFileWriter, CreateFailsInAMissingFolder) {
    TempDir dir;
    platform::TextFileWriter writer;
    EXPECT_FALSE(writer.create(dir.path("absent/list.txt")));
    EXPECT_FALSE(writer.isOpen());
    EXPECT_NE(writer.error(), 0);
}

} // namespace
