/*
 * Drives platform::TextFileWriter through create, writeLine and close, then compares the bytes
 * that reached the file, pipe or device. The result of writeLine is not looked at, so a failed
 * write has to show in close and stay readable through error. The two tests that compare longer
 * output run the writer in a limited child process through runBounded, and the parent reads the
 * file afterwards. The others use the writer directly, on missing folders, pipes, a full device,
 * and links or files of another account.
 */
#include "platform/fs/TextFileWriter.h"

#include "SecondAccount.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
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
        // The first number in statm is the size of the whole address space in pages. RLIMIT_AS
        // counts that space too, so the allowance must be added to it: 10000 pages of 4096 bytes
        // plus 64 MiB gives a limit of 108068864 bytes.
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t mapped = static_cast<rlim_t>(pages) * static_cast<rlim_t>(getpagesize());
        const rlimit as{mapped + memory, mapped + memory}, fsize{fileSize, fileSize}, cpu{10, 10};
        // Past the file limit a write fails with EFBIG instead of killing the child.
        signal(SIGXFSZ, SIG_IGN);
        // If statm could not be read, `pages` is not positive and the memory limit would be wrong,
        // so the body is not run at all. Exit code 2 sets a failed setup apart from a body that
        // returned false, though the parent reports both as false.
        if (pages <= 0 || setrlimit(RLIMIT_AS, &as) != 0 || setrlimit(RLIMIT_FSIZE, &fsize) != 0 ||
            setrlimit(RLIMIT_CPU, &cpu) != 0)
            _exit(2);
        // _exit skips the exit handlers and stream buffers copied from the parent, which would
        // otherwise run or be flushed twice.
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    // A child ended by a signal, as when it exceeds its CPU limit, does not count as exited and so
    // gives false.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(TextFileWriter, WritesLinesWithCrLfByteExact) {
    TempDir dir;
    const std::string path = dir.path("list.txt");
    std::ofstream(path) << "old content that must go";
    // The literal is split after \xe9 because a hex escape takes every hex digit that follows, and
    // the zeros and the 1 of 001 would become part of it. The bare \n inside the third line must
    // stay as it is; only line ends become \r\n.
    const std::string expected = "  1 caf\xe9.001 --> caf\xe9"
                                 "001.hgl\r\n\r\n* 3 x\ny\r\n";
    const bool written = runBounded(
        [&] {
            platform::TextFileWriter writer;
            if (!writer.create(path))
                return false;
            writer.writeLine("  1 caf\xe9.001 --> caf\xe9"
                             "001.hgl");
            // An empty line still yields its two end bytes.
            writer.writeLine("");
            writer.writeLine("* 3 x\ny");
            return writer.close();
        },
        64 << 20, 4 * expected.size());
    // The expected text is 41 bytes, so the child could write up to offset 164: room for a wrong
    // result to be seen, but not for an endless one.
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
    // Sizes are compared first and the contents as a plain bool, so a failure does not print two
    // texts of 131881 bytes.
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

namespace {

TEST(TextFileWriter, AFifoIsWrittenOnlyWhileSomebodyReadsIt) {
    TempDir dir;
    const std::string path = dir.path("fifo");
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    platform::TextFileWriter writer;
    // Nobody reads: the file cannot be made, at once rather than after a reader came.
    EXPECT_FALSE(writer.create(path));
    EXPECT_EQ(writer.error(), ENXIO);

    // O_NONBLOCK lets the read end open although no writer exists yet; without it this open would
    // wait forever. The same writer is then used again after its failed create.
    const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    ASSERT_TRUE(writer.create(path));
    writer.writeLine("  1 a.001 --> a001.hgl");
    EXPECT_TRUE(writer.close());
    char buffer[64] = {};
    // The line has 22 characters, and \r\n makes 24. The bytes wait in the pipe after the writer
    // closes because the read end is still open.
    EXPECT_EQ(read(reader, buffer, sizeof buffer), 24);
    EXPECT_EQ(std::string(buffer), "  1 a.001 --> a001.hgl\r\n");
    close(reader);

    // A shell's process substitution names a pipe as /dev/fd/N.
    int pipeFds[2];
    ASSERT_EQ(pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK), 0);
    ASSERT_TRUE(writer.create("/dev/fd/" + std::to_string(pipeFds[1])));
    // The path names this descriptor, so it may be closed only after create has opened the pipe
    // through it.
    close(pipeFds[1]);
    writer.writeLine("  2 b.001 --> b001.hgl");
    EXPECT_TRUE(writer.close());
    char piped[64] = {};
    EXPECT_EQ(read(pipeFds[0], piped, sizeof piped), 24);
    EXPECT_EQ(std::string(piped), "  2 b.001 --> b001.hgl\r\n");
    close(pipeFds[0]);
}

TEST(TextFileWriter, ADeviceThatTakesNoBytesMakesTheListIncomplete) {
    platform::TextFileWriter writer;
    // /dev/full opens normally and answers every write with ENOSPC, so create succeeds and the
    // loss must be reported by close.
    ASSERT_TRUE(writer.create("/dev/full"));
    writer.writeLine("  1 a.001 --> a001.hgl");
    EXPECT_FALSE(writer.close());
    EXPECT_EQ(writer.error(), ENOSPC);
}

// Ownership decides here, not the folder's mode: root's own link is followed even in a 0777
// folder, where replaceFileContents refuses it. Root may write any of these files as far as the
// system is concerned, so the refusals have to come from the writer.
TEST(TextFileWriter, NeitherFollowsPlantedLinksNorEmptiesOthersFiles) {
    struct Case {
        const char* name;
        mode_t folderMode;
        uid_t linkOwner; // no link when 1
        uid_t fileOwner;
        bool created;
    };
    constexpr uid_t noLink = 1;
    const Case cases[] = {
        {"another account's link in a folder others can write", 0777, SecondAccount::uid, 0, false},
        {"another account's link in an unshared folder", 0755, SecondAccount::uid, 0, false},
        {"own link in a folder others can write", 0777, 0, 0, true},
        {"another account's file", 0777, noLink, SecondAccount::uid, false},
        {"own file", 0777, noLink, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string folder = dir.path("shared");
        ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
        ASSERT_EQ(chmod(folder.c_str(), c.folderMode), 0);
        // Without a link the file is the list itself; with one it lies outside the shared folder,
        // and the list's name leads to it.
        const std::string file = c.linkOwner == noLink ? folder + "/list.txt" : dir.path("mine");
        writeFile(file, "keep me");
        ASSERT_EQ(chown(file.c_str(), c.fileOwner, c.fileOwner), 0);
        if (c.linkOwner != noLink) {
            ASSERT_EQ(symlink(file.c_str(), (folder + "/list.txt").c_str()), 0);
            ASSERT_EQ(lchown((folder + "/list.txt").c_str(), c.linkOwner, c.linkOwner), 0);
        }

        platform::TextFileWriter writer;
        EXPECT_EQ(writer.create(folder + "/list.txt"), c.created);
        if (!c.created) {
            EXPECT_EQ(writer.error(), EACCES);
        }
        // Also called after a refused create, to show that a writer without a file leaves the
        // existing content alone.
        writer.writeLine("line");
        writer.close();
        EXPECT_EQ(readFile(file), c.created ? "line\r\n" : "keep me");
    }
}

} // namespace
