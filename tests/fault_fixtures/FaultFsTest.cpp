/*
 * Checks that the faults, counters, inode numbers and account options of FaultFs show in plain
 * system calls on its mount. The tests use two views of one folder: path() goes through the mount
 * and meets the faults, while source() reaches the files behind it, to prepare them or to see what
 * really happened. Each test makes its own mount and is skipped when skipReason() is not empty.
 * The faults run from a table whose rows first arm a fault and then observe it.
 */
#include "FaultFs.h"

#include "SecondAccount.h"
#include "TestFiles.h"

#include <QElapsedTimer>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The errno of a call that returned -1, or 0 when it succeeded.
int errorOf(long result) {
    // The call is made while the argument is evaluated, so errno is still its own here. Nothing
    // may come between the call and this test.
    return result < 0 ? errno : 0;
}

// Makes `blocks` reads of up to 4096 bytes and appends one errno, or 0, for each; a failed read
// does not stop the rest. Returns the errno of open, in which case `errors` is left as it was.
// With the third read failing, `errors` gets {0, 0, EIO}.
int readBlocks(const std::string& path, int blocks, std::vector<int>& errors) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    char buffer[4096];
    for (int i = 0; i < blocks; ++i)
        errors.push_back(errorOf(read(fd, buffer, sizeof buffer)));
    close(fd);
    return 0;
}

// `set` arms the fault on a fresh mount and returns whether that worked; `observe` then makes the
// calls and holds the expectations.
struct FaultRow {
    const char* name;
    std::function<bool(FaultFs&)> set;
    std::function<void(FaultFs&)> observe;
};

class FaultFsFaults : public testing::TestWithParam<FaultRow> {};

TEST_P(FaultFsFaults, AreSeenThroughPlainCalls) {
    FaultFs fs;
    if (!fs.skipReason().empty())
        GTEST_SKIP() << fs.skipReason();
    // Written behind the mount, so these writes use up none of the counted calls. Three blocks
    // give readBlocks three full reads.
    writeFileOfSize(fs.source("f"), 3 * 4096);
    writeFileOfSize(fs.source("g"), 3 * 4096);
    ASSERT_TRUE(GetParam().set(fs));
    GetParam().observe(fs);
}

// The number given to failReads and failWrites is how many calls still succeed: 2 lets two reads
// pass and fails the third. Without an errno argument the reads fail with EIO.
const FaultRow faultRows[] = {
    {"ThirdReadFails", [](FaultFs& fs) { return fs.failReads("f", 2); },
     [](FaultFs& fs) {
         std::vector<int> f, g;
         ASSERT_EQ(readBlocks(fs.path("f"), 3, f), 0);
         EXPECT_EQ(f, (std::vector<int>{0, 0, EIO}));
         ASSERT_EQ(readBlocks(fs.path("g"), 3, g), 0);
         EXPECT_EQ(g, (std::vector<int>{0, 0, 0})) << "another name keeps reading";
     }},
    {"ReadsCountAcrossOpensAndTakeTheErrno",
     [](FaultFs& fs) { return fs.failReads("f", 1, ENXIO); },
     [](FaultFs& fs) {
         // The count belongs to the name, not to the descriptor: each open reads once, and the
         // second read overall is the one that fails.
         std::vector<int> first, second;
         ASSERT_EQ(readBlocks(fs.path("f"), 1, first), 0);
         ASSERT_EQ(readBlocks(fs.path("f"), 1, second), 0);
         EXPECT_EQ(first, std::vector<int>{0});
         EXPECT_EQ(second, std::vector<int>{ENXIO});
     }},
    {"OpenForReadingFails", [](FaultFs& fs) { return fs.failReads("f", 0, EIO, true); },
     [](FaultFs& fs) {
         EXPECT_EQ(errorOf(open(fs.path("f").c_str(), O_RDONLY | O_CLOEXEC)), EIO);
         const int fd = open(fs.path("f").c_str(), O_WRONLY | O_CLOEXEC);
         EXPECT_GE(fd, 0) << "opening to write still works";
         close(fd);
     }},
    {"AnyNameWithAStar", [](FaultFs& fs) { return fs.failReads("*", 0); },
     [](FaultFs& fs) {
         std::vector<int> f, g;
         ASSERT_EQ(readBlocks(fs.path("f"), 1, f), 0);
         ASSERT_EQ(readBlocks(fs.path("g"), 1, g), 0);
         EXPECT_EQ(f, std::vector<int>{EIO});
         EXPECT_EQ(g, std::vector<int>{EIO});
     }},
    {"SecondWriteFails", [](FaultFs& fs) { return fs.failWrites("new", 1, ENOSPC); },
     [](FaultFs& fs) {
         const int fd = open(fs.path("new").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
         ASSERT_GE(fd, 0);
         EXPECT_EQ(errorOf(write(fd, "abc", 3)), 0);
         EXPECT_EQ(errorOf(write(fd, "def", 3)), ENOSPC);
         close(fd);
         // The refused write left nothing behind: only the first three bytes reached the file.
         EXPECT_EQ(readFile(fs.source("new")), "abc");
     }},
    {"FsyncAndFdatasyncFail", [](FaultFs& fs) { return fs.failFsync("f", EIO); },
     [](FaultFs& fs) {
         const int fd = open(fs.path("f").c_str(), O_WRONLY | O_CLOEXEC);
         ASSERT_GE(fd, 0);
         EXPECT_EQ(errorOf(write(fd, "abc", 3)), 0);
         // One setting covers both calls, and the write before them still succeeds, so a caller
         // learns of the trouble only when it syncs.
         EXPECT_EQ(errorOf(fsync(fd)), EIO);
         EXPECT_EQ(errorOf(fdatasync(fd)), EIO);
         close(fd);
         const int other = open(fs.path("g").c_str(), O_WRONLY | O_CLOEXEC);
         EXPECT_EQ(errorOf(fsync(other)), 0);
         close(other);
     }},
    {"FolderFsyncFails",
     [](FaultFs& fs) {
         // The folder is made behind the mount first, and the fault is armed only if that worked.
         return mkdir(fs.source("d").c_str(), 0755) == 0 && fs.failFsync("d", EROFS);
     },
     [](FaultFs& fs) {
         const int fd = open(fs.path("d").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
         ASSERT_GE(fd, 0);
         EXPECT_EQ(errorOf(fsync(fd)), EROFS);
         close(fd);
     }},
    {"RenameFlagsRefused", [](FaultFs& fs) { return fs.refuseRenameFlags(); },
     [](FaultFs& fs) {
         // "h" is free, so EINVAL can only come from the refused flags; a taken name would give
         // EEXIST.
         EXPECT_EQ(errorOf(renameat2(AT_FDCWD, fs.path("f").c_str(), AT_FDCWD, fs.path("h").c_str(),
                                     RENAME_NOREPLACE)),
                   EINVAL);
         EXPECT_TRUE(exists(fs.source("f")));
         EXPECT_FALSE(exists(fs.source("h")));
         EXPECT_EQ(errorOf(rename(fs.path("f").c_str(), fs.path("h").c_str())), 0)
             << "a plain rename still works";
         EXPECT_TRUE(exists(fs.source("h")));
     }},
    {"LinkRefused", [](FaultFs& fs) { return fs.refuseLink(); },
     [](FaultFs& fs) {
         EXPECT_EQ(errorOf(link(fs.path("f").c_str(), fs.path("h").c_str())), EPERM);
         EXPECT_FALSE(exists(fs.source("h")));
     }},
    {"LostRenameReply", [](FaultFs& fs) { return fs.loseRenameReply("f"); },
     [](FaultFs& fs) {
         // The caller sees EIO although the source folder shows the new name, so an error from
         // rename does not prove that nothing moved.
         EXPECT_EQ(errorOf(rename(fs.path("f").c_str(), fs.path("h").c_str())), EIO);
         EXPECT_FALSE(exists(fs.source("f"))) << "the rename was carried out";
         EXPECT_TRUE(exists(fs.source("h")));
         EXPECT_EQ(errorOf(rename(fs.path("g").c_str(), fs.path("i").c_str())), 0);
     }},
    {"ClearedFaultsAreGone",
     [](FaultFs& fs) {
         return fs.failReads("f", 0) && fs.refuseLink() && fs.refuseRenameFlags() &&
                fs.clearFaults();
     },
     [](FaultFs& fs) {
         std::vector<int> f;
         ASSERT_EQ(readBlocks(fs.path("f"), 1, f), 0);
         EXPECT_EQ(f, std::vector<int>{0});
         EXPECT_EQ(errorOf(link(fs.path("f").c_str(), fs.path("h").c_str())), 0);
         // The link just above made "h", so the flag now reaches its normal meaning and reports a
         // taken name. A fault still in force would give EINVAL instead.
         EXPECT_EQ(errorOf(renameat2(AT_FDCWD, fs.path("g").c_str(), AT_FDCWD, fs.path("h").c_str(),
                                     RENAME_NOREPLACE)),
                   EEXIST);
     }},
};

INSTANTIATE_TEST_SUITE_P(Rules, FaultFsFaults, testing::ValuesIn(faultRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FaultFsCounts, CountLookupsAsTheKernelSendsThem) {
    FaultFs::Options options;
    // High timeouts let the kernel answer repeated lookups from its cache; with short ones the
    // second stat could send a lookup of its own.
    options.entryTimeout = 60;
    options.attrTimeout = 60;
    FaultFs fs(options);
    if (!fs.skipReason().empty())
        GTEST_SKIP() << fs.skipReason();
    writeFile(fs.source("a.001"), "a");
    ASSERT_TRUE(fs.resetCounters());
    // Counted as differences: a program of the desktop that looks into new mounts may add lookups
    // of its own before the first stat.
    struct stat st {};
    ASSERT_EQ(stat(fs.path("a.001").c_str(), &st), 0);
    const unsigned long first = fs.lookups();
    EXPECT_GE(first, 1u);
    ASSERT_EQ(stat(fs.path("a.001").c_str(), &st), 0);
    EXPECT_EQ(fs.lookups(), first) << "the second stat is answered from the kernel's cache";
    // The old name is cached and the new one is unknown, so exactly one lookup is added: a count
    // of 1 becomes 2.
    ASSERT_EQ(rename(fs.path("a.001").c_str(), fs.path("a001.hgl").c_str()), 0);
    EXPECT_EQ(fs.renames(), 1u);
    EXPECT_EQ(fs.lookups(), first + 1) << "the rename looked the free new name up";
    ASSERT_TRUE(fs.resetCounters());
    EXPECT_EQ(fs.lookups(), 0u);
    EXPECT_EQ(fs.renames(), 0u);
}

TEST(FaultFsCounts, LatencyDelaysEveryRequest) {
    FaultFs fs;
    if (!fs.skipReason().empty())
        GTEST_SKIP() << fs.skipReason();
    ASSERT_TRUE(fs.latency(40));
    QElapsedTimer timer;
    timer.start();
    struct stat st {};
    // The name was never looked up, so the kernel has to ask the server. The result is ignored, as
    // only the time taken matters; elapsed() is in milliseconds.
    stat(fs.path("absent").c_str(), &st); // one lookup
    EXPECT_GE(timer.elapsed(), 40);
}

// The listing's d_ino of `name` in `dir`, or 0 when not listed.
ino_t listedIno(const std::string& dir, const std::string& name) {
    // Stays 0 when the folder cannot be opened as well. This is the number the directory listing
    // reports, which can differ from the one stat gives.
    ino_t ino = 0;
    if (DIR* d = opendir(dir.c_str())) {
        while (const dirent* e = readdir(d))
            if (name == e->d_name)
                ino = e->d_ino;
        closedir(d);
    }
    return ino;
}

// Uses lstat, so a symbolic link gives its own number and not its target's. Returns 0 when the
// call fails.
ino_t inoOf(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(FaultFsNumbers, AreTheSourcesByDefault) {
    FaultFs fs;
    if (!fs.skipReason().empty())
        GTEST_SKIP() << fs.skipReason();
    writeFile(fs.source("a"), "a");
    EXPECT_EQ(inoOf(fs.path("a")), inoOf(fs.source("a")));
    EXPECT_EQ(listedIno(fs.mountPoint(), "a"), inoOf(fs.source("a")));
    // Both names lead to one file, so they must share a number, as on an ordinary file system.
    ASSERT_EQ(link(fs.path("a").c_str(), fs.path("b").c_str()), 0);
    EXPECT_EQ(inoOf(fs.path("b")), inoOf(fs.path("a")));
}

TEST(FaultFsNumbers, OwnNumbersGiveAHardLinkANewNumber) {
    FaultFs::Options options;
    options.ownNumbers = true;
    FaultFs fs(options);
    if (!fs.skipReason().empty())
        GTEST_SKIP() << fs.skipReason();
    writeFile(fs.source("a"), "a");
    // This lookup has to come before the listing below, which is expected to repeat the number it
    // gave.
    const ino_t a = inoOf(fs.path("a"));
    EXPECT_NE(a, inoOf(fs.source("a")));
    EXPECT_EQ(listedIno(fs.mountPoint(), "a"), a) << "a looked-up name lists its own number";
    ASSERT_EQ(link(fs.path("a").c_str(), fs.path("b").c_str()), 0);
    // Two names of one file now look like two files to code that compares inode numbers.
    EXPECT_NE(inoOf(fs.path("b")), a);
    ASSERT_EQ(rename(fs.path("a").c_str(), fs.path("c").c_str()), 0);
    EXPECT_EQ(inoOf(fs.path("c")), a) << "a rename keeps the number";
}

TEST(FaultFsNumbers, ConstantDirInoListsOneNumberForAll) {
    FaultFs::Options options;
    options.constantDirIno = true;
    FaultFs fs(options);
    if (!fs.skipReason().empty())
        GTEST_SKIP() << fs.skipReason();
    writeFile(fs.source("a"), "a");
    writeFile(fs.source("b"), "b");
    // The largest unsigned 32-bit value. Both names list it, so a listing alone cannot tell the
    // files apart.
    EXPECT_EQ(listedIno(fs.mountPoint(), "a"), 4294967295u);
    EXPECT_EQ(listedIno(fs.mountPoint(), "b"), 4294967295u);
    EXPECT_EQ(inoOf(fs.path("a")), inoOf(fs.source("a"))) << "stat keeps the real number";
}

// The mountinfo line of the mount at `path`.
std::string mountInfoOf(const std::string& path) {
    // The spaces around the path keep "/tmp/x" from matching "/tmp/xy". The path must hold no
    // space itself, since mountinfo writes one as an escape. The result is empty when nothing is
    // mounted there.
    std::ifstream in("/proc/self/mountinfo");
    for (std::string line; std::getline(in, line);)
        if (line.find(" " + path + " ") != std::string::npos)
            return line;
    return {};
}

TEST(FaultFsAccounts, ServerAsAnotherAccountOwnsTheMount) {
    FaultFs::Options options;
    options.serverUid = SecondAccount::uid;
    options.serverGid = SecondAccount::gid;
    // FUSE otherwise admits only the mounting account, and the test itself runs as another one.
    options.allowOther = true;
    FaultFs fs(options);
    if (!fs.skipReason().empty())
        GTEST_SKIP() << fs.skipReason();
    const std::string info = mountInfoOf(fs.mountPoint());
    EXPECT_NE(info.find("fuse.faultfs"), std::string::npos) << info;
    // This text repeats SecondAccount::uid and has to change along with it.
    EXPECT_NE(info.find("user_id=65534"), std::string::npos) << info;
    EXPECT_NE(info.find("allow_other"), std::string::npos) << info;
    // The server makes entries as its account, not as the root that asked.
    writeFile(fs.path("made"), "x");
    struct stat st {};
    ASSERT_EQ(stat(fs.source("made").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, SecondAccount::uid);
}

TEST(FaultFsAccounts, WithoutAllowOtherOnlyTheMountingAccountGetsIn) {
    FaultFs fs;
    if (!fs.skipReason().empty())
        GTEST_SKIP() << fs.skipReason();
    writeFile(fs.source("a"), "a");
    EXPECT_TRUE(exists(fs.path("a")));
    // The file exists, as the line above shows, so false here means that the other account was
    // kept out.
    EXPECT_FALSE(SecondAccount::run([&] { return exists(fs.path("a")); }));

    FaultFs::Options options;
    options.allowOther = true;
    FaultFs open(options);
    // Asserted, not skipped: the first mount worked, so mounting is possible here.
    ASSERT_EQ(open.skipReason(), "");
    // Opens the source folder to other accounts, so that its own permission bits cannot refuse the
    // second account and hide the effect of allowOther.
    chmod(open.source().c_str(), 0755);
    writeFile(open.source("a"), "a");
    EXPECT_TRUE(SecondAccount::run([&] { return exists(open.path("a")); }));
}

} // namespace
