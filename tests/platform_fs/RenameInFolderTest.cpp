/*
 * Checks one contract against real temporary folders: an entry gets its new name or keeps its old
 * one, and a name already taken is left alone. The parameterised tests run it through four entry
 * points. The others replace the process-wide table of system calls, or mount a faulty file
 * system, so that the no-replace flag is refused and single steps of the fallback fail or lose
 * their reply. Names and contents are compared besides the status, which alone could hide a lost
 * file or a leftover placeholder. A replaced table must be put back before the next test runs.
 */
#include "platform/fs/RenameInFolder.h"

#include "FaultFs.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "platform/fs/UniqueFd.h"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using platform::RenameResult;
using platform::RenameStatus;

namespace {

using RenameFn = RenameResult (*)(const std::string&, const std::string&, const std::string&);

// Both the kernel path and the fallback path must keep the same contract.
class RenameInFolderTest : public testing::TestWithParam<RenameFn> {
protected:
    // Hides the C library's rename inside the tests, so a plain call there goes to the function
    // under test, in the fixture's folder.
    RenameResult rename(const std::string& from, const std::string& to) {
        return GetParam()(dir.path(), from, to);
    }
    TempDir dir;
};

TEST_P(RenameInFolderTest, RenamesFileDirectoryAndSymlink) {
    writeFile(dir.path("abc.001"), "data");
    ASSERT_EQ(mkdir(dir.path("sub.002").c_str(), 0755), 0);
    writeFile(dir.path("sub.002/inner"), "x");
    // The link points at nothing, so renaming it works only if the link itself is moved and not
    // followed.
    ASSERT_EQ(symlink("nowhere", dir.path("link.003").c_str()), 0);

    EXPECT_TRUE(rename("abc.001", "abc001.hgl").ok());
    EXPECT_TRUE(rename("sub.002", "sub002.hgl").ok());
    EXPECT_TRUE(rename("link.003", "link003.hgl").ok());

    EXPECT_EQ(readFile(dir.path("abc001.hgl")), "data");
    EXPECT_EQ(readFile(dir.path("sub002.hgl/inner")), "x");
    // readlink writes no terminating zero. The zeroed buffer and the one byte held back supply it,
    // and 7 is the length of "nowhere".
    char target[32] = {};
    EXPECT_EQ(readlink(dir.path("link003.hgl").c_str(), target, sizeof target - 1), 7);
    EXPECT_STREQ(target, "nowhere");
    EXPECT_FALSE(exists(dir.path("abc.001")));
    EXPECT_FALSE(exists(dir.path("sub.002")));
    EXPECT_FALSE(exists(dir.path("link.003")));
}

TEST_P(RenameInFolderTest, NeverReplacesAnExistingEntry) {
    struct Case {
        const char* name;
        bool targetIsDir;
        bool sourceIsDir;
    };
    // A plain rename would replace the target for file onto file and for folder onto an empty
    // folder, and would fail with EISDIR or ENOTDIR for the mixed pairs. All four must give the
    // same answer, TargetExists.
    for (const Case& c :
         {Case{"file onto file", false, false}, Case{"dir onto dir", true, true},
          Case{"file onto empty dir", true, false}, Case{"dir onto file", false, true}}) {
        SCOPED_TRACE(c.name);
        // Each case needs "from" and "to" unused, hence a folder of its own and a direct call to
        // the parameter instead of the fixture's rename.
        TempDir d;
        const std::string from = d.path("from"), to = d.path("to");
        if (c.sourceIsDir)
            ASSERT_EQ(mkdir(from.c_str(), 0755), 0);
        else
            writeFile(from, "source");
        if (c.targetIsDir)
            ASSERT_EQ(mkdir(to.c_str(), 0755), 0);
        else
            writeFile(to, "target");

        const RenameResult r = GetParam()(d.path(), "from", "to");
        EXPECT_EQ(r.status, RenameStatus::TargetExists);
        EXPECT_TRUE(exists(from));
        if (!c.targetIsDir) {
            EXPECT_EQ(readFile(to), "target");
        }
    }
}

TEST_P(RenameInFolderTest, RefusesNamesThatLeaveTheFolder) {
    writeFile(dir.path("a.txt"), "a");
    ASSERT_EQ(mkdir(dir.path("sub").c_str(), 0755), 0);
    // The last name is built with its length, since a plain literal would end at the zero byte and
    // become "a", a valid name. A system call would cut it in the same way and rename to something
    // the caller did not ask for.
    for (const std::string& bad : std::initializer_list<std::string>{
             "sub/a.txt", "../a.txt", ".", "..", "", std::string("a\0b", 3)}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(rename("a.txt", bad).status, RenameStatus::InvalidName);
    }
    // The old name is held to the same rule. There is no sub/x, so InvalidName instead of Failed
    // shows that the names are judged before the folder is searched.
    EXPECT_EQ(rename("sub/x", "y").status, RenameStatus::InvalidName);
    EXPECT_TRUE(exists(dir.path("a.txt")));
    EXPECT_FALSE(exists(dir.path("sub/a.txt")));
}

// To the kernel's no-replace rename an entry's own name is a taken target, answered with EEXIST,
// so equal names need a case of their own.
TEST_P(RenameInFolderTest, SameNameSucceedsUntouched) {
    writeFile(dir.path("a."), "keep");
    EXPECT_TRUE(rename("a.", "a.").ok());
    EXPECT_EQ(readFile(dir.path("a.")), "keep");
}

// For two names of the same file, POSIX rename does nothing and reports success with both names
// still there. Such a success would be untrue, so the second name has to count as a taken target.
TEST_P(RenameInFolderTest, HardLinkIsAnotherEntry) {
    writeFile(dir.path("a"), "a");
    ASSERT_EQ(link(dir.path("a").c_str(), dir.path("b").c_str()), 0);
    EXPECT_EQ(rename("a", "b").status, RenameStatus::TargetExists);
    EXPECT_TRUE(exists(dir.path("a")));
}

TEST_P(RenameInFolderTest, MissingSourceAndFolderFail) {
    EXPECT_EQ(rename("absent", "x").status, RenameStatus::Failed);
    EXPECT_EQ(GetParam()(dir.path("absent"), "a", "b").status, RenameStatus::Failed);
    // Nor may a reserved placeholder stay behind when there was nothing to rename.
    EXPECT_FALSE(exists(dir.path("x")));
}

TEST_P(RenameInFolderTest, NonUtf8NamesAreKeptByteExact) {
    // The literal is split because a hex escape takes in all hex digits after it: unsplit, the 001
    // would become part of \xe9.
    const std::string oldName = "caf\xe9.001", newName = "caf\xe9"
                                                         "001.hgl";
    writeFile(dir.path(oldName), "bytes");
    EXPECT_TRUE(rename(oldName, newName).ok());
    EXPECT_EQ(readFile(dir.path(newName)), "bytes");
}

// Gives the descriptor variant the signature of the others. A folder that cannot be opened becomes
// Failed with open's errno, which the test with an absent folder relies on.
RenameResult renameThroughDescriptor(const std::string& dir, const std::string& oldName,
                                     const std::string& newName) {
    platform::UniqueFd fd(open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd)
        return {RenameStatus::Failed, errno};
    return platform::renameInFolderAt(fd.get(), oldName, newName);
}

// Stands for a file system that refuses RENAME_NOREPLACE, as FUSE and NFS may, for its life.
class RefusingKernel {
public:
    // Starts from the real calls and swaps only renameat2, so the fallback's own steps still act
    // on the disk. The counter is static and outlives the object, so it is reset here.
    RefusingKernel() {
        calls = 0;
        platform::RenameCalls replaced = platform::realRenameCalls();
        replaced.renameat2 = &refuse;
        platform::replaceRenameCallsForTesting(&replaced);
    }
    RefusingKernel(const RefusingKernel&) = delete;
    RefusingKernel& operator=(const RefusingKernel&) = delete;
    ~RefusingKernel() { platform::replaceRenameCallsForTesting(nullptr); }

    // Static because the table holds plain function pointers: refuse has no object in which to
    // count.
    static inline int calls = 0;

private:
    static int refuse(int, const char*, int, const char*, unsigned int) {
        ++calls;
        // EINVAL is what Linux answers where a file system does not support the flag.
        errno = EINVAL;
        return -1;
    }
};

// The refusal lasts for this one call. The real table is back when the function returns, before
// the test looks at the folder.
RenameResult renameOnRefusingKernel(const std::string& dir, const std::string& oldName,
                                    const std::string& newName) {
    RefusingKernel kernel;
    return platform::renameInFolder(dir, oldName, newName);
}

// The index is the position in the value list at the end, so both lists must keep the same order
// and length: a fifth value there without a name here would read past the array.
std::string pathName(std::size_t index) {
    static const char* const names[] = {"Kernel", "Fallback", "Descriptor", "KernelRefusesFlag"};
    return names[index];
}

// A move the kernel refuses (the entry is a mount point: EBUSY) fails as a whole; in particular
// the fallback takes back the placeholder it reserved under the new name.
TEST_P(RenameInFolderTest, AMoveThatFailsLeavesNoPlaceholder) {
    struct Case {
        const char* name;
        bool isDir;
    };
    for (const Case& c : {Case{"folder", true}, Case{"file", false}}) {
        SCOPED_TRACE(c.name);
        TempDir d;
        const std::string mountPoint = d.path("busy.002");
        if (c.isDir) {
            ASSERT_EQ(mkdir(mountPoint.c_str(), 0755), 0);
        } else {
            writeFile(mountPoint, "under");
            writeFile(d.path("over"), "over");
        }
        // A tmpfs can be mounted only on a folder. For the file case another file is bound over
        // it, which makes the file a mount point as well.
        const int mounted =
            c.isDir ? mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=16k")
                    : mount(d.path("over").c_str(), mountPoint.c_str(), nullptr, MS_BIND, nullptr);
        if (mounted != 0)
            GTEST_SKIP() << "mounting needs privileges";

        const RenameResult r = GetParam()(d.path(), "busy.002", "busy002.hgl");
        // Unmounted before the checks, so that a failing one leaves no mount behind and the
        // temporary folder can be removed. MNT_DETACH takes the mount out of the tree even if
        // something still uses it.
        umount2(mountPoint.c_str(), MNT_DETACH);

        EXPECT_EQ(r.status, RenameStatus::Failed);
        EXPECT_EQ(r.error, EBUSY);
        EXPECT_TRUE(exists(mountPoint));
        // The complete listing is compared, so a placeholder left as busy002.hgl would be seen.
        const std::vector<std::string> left = c.isDir
                                                  ? std::vector<std::string>{"busy.002"}
                                                  : std::vector<std::string>{"busy.002", "over"};
        EXPECT_EQ(entries(d.path()), left);
    }
}

// The real call answering EINVAL must lead into the fallback, which then does the whole job.
TEST(RenameInFolderOnRefusingKernel, FileAndFolderAreRenamedAndATargetIsKept) {
    TempDir dir;
    writeFile(dir.path("abc.001"), "data");
    ASSERT_EQ(mkdir(dir.path("sub.002").c_str(), 0755), 0);
    writeFile(dir.path("sub.002/inner"), "x");
    writeFile(dir.path("mine.003"), "mine");
    // Takes the name that mine.003 is to be given, so the third rename below must be turned down
    // by the fallback.
    writeFile(dir.path("mine003.hgl"), "theirs");

    RefusingKernel kernel;
    EXPECT_TRUE(platform::renameInFolder(dir.path(), "abc.001", "abc001.hgl").ok());
    EXPECT_TRUE(platform::renameInFolder(dir.path(), "sub.002", "sub002.hgl").ok());
    const RenameResult kept = platform::renameInFolder(dir.path(), "mine.003", "mine003.hgl");
    EXPECT_EQ(RefusingKernel::calls, 3) << "every rename asks the kernel first";

    EXPECT_EQ(kept.status, RenameStatus::TargetExists);
    EXPECT_EQ(kept.error, EEXIST);
    EXPECT_EQ(entries(dir.path()),
              (std::vector<std::string>{"abc001.hgl", "mine.003", "mine003.hgl", "sub002.hgl"}));
    EXPECT_EQ(readFile(dir.path("abc001.hgl")), "data");
    EXPECT_EQ(readFile(dir.path("sub002.hgl/inner")), "x");
    EXPECT_EQ(readFile(dir.path("mine.003")), "mine");
    EXPECT_EQ(readFile(dir.path("mine003.hgl")), "theirs");
}

// A move into another folder (the trash) takes the same road: the kernel's no-replace move, and
// where it refuses the flag the fallback, placeholders made in the folder moved into.
TEST(MoveBetweenFolders, FileAndFolderMoveAndATargetIsKeptWithOrWithoutTheKernel) {
    for (const bool refusing : {false, true}) {
        SCOPED_TRACE(refusing ? "kernel refuses the flag" : "kernel");
        TempDir dir;
        ASSERT_EQ(mkdir(dir.path("from").c_str(), 0755), 0);
        ASSERT_EQ(mkdir(dir.path("to").c_str(), 0755), 0);
        writeFile(dir.path("from/a.txt"), "data");
        ASSERT_EQ(mkdir(dir.path("from/sub").c_str(), 0755), 0);
        writeFile(dir.path("from/sub/inner"), "x");
        writeFile(dir.path("from/mine"), "mine");
        writeFile(dir.path("to/mine"), "theirs");
        platform::UniqueFd from(open(dir.path("from").c_str(), O_RDONLY | O_DIRECTORY));
        platform::UniqueFd to(open(dir.path("to").c_str(), O_RDONLY | O_DIRECTORY));
        ASSERT_TRUE(from && to);

        // Optional, so that the calls are replaced in the second pass only, and only for the four
        // moves.
        std::optional<RefusingKernel> kernel;
        if (refusing)
            kernel.emplace();
        EXPECT_TRUE(platform::moveBetweenFoldersAt(from.get(), "a.txt", to.get(), "a.txt").ok());
        // A move may give a new name at the same time. The folder arrives as sub.2 with its
        // contents.
        EXPECT_TRUE(platform::moveBetweenFoldersAt(from.get(), "sub", to.get(), "sub.2").ok());
        const RenameResult kept =
            platform::moveBetweenFoldersAt(from.get(), "mine", to.get(), "mine");
        // "../x" would put the file outside the folder that the descriptor stands for. The name is
        // judged by the same rule as in a rename.
        const RenameResult out =
            platform::moveBetweenFoldersAt(from.get(), "mine", to.get(), "../x");
        kernel.reset();

        EXPECT_EQ(kept.status, RenameStatus::TargetExists);
        EXPECT_EQ(out.status, RenameStatus::InvalidName);
        // Only "mine" stays: one of its moves met a taken name, the other an invalid one.
        EXPECT_EQ(entries(dir.path("from")), std::vector<std::string>{"mine"});
        EXPECT_EQ(entries(dir.path("to")), (std::vector<std::string>{"a.txt", "mine", "sub.2"}));
        EXPECT_EQ(readFile(dir.path("to/a.txt")), "data");
        EXPECT_EQ(readFile(dir.path("to/sub.2/inner")), "x");
        EXPECT_EQ(readFile(dir.path("from/mine")), "mine");
        EXPECT_EQ(readFile(dir.path("to/mine")), "theirs");
    }
}

// Another process creates the new names while the renames run, each with O_EXCL as a fair
// neighbour would. Whoever comes first keeps the name; no content is lost either way.
TEST_P(RenameInFolderTest, TargetCreatedConcurrentlyIsNeverReplaced) {
    constexpr int count = 300;
    const auto oldName = [](int i) { return "f" + std::to_string(i) + ".x"; };
    const auto newName = [](int i) { return "f" + std::to_string(i) + "x.hgl"; };
    for (int i = 0; i < count; ++i)
        writeFile(dir.path(oldName(i)), "mine " + std::to_string(i));

    // Written by the neighbour alone and read after the join. A vector of bool packs several
    // elements into one byte, so two threads must not write to it at the same time, even at
    // different indexes.
    std::vector<bool> theirs(count);
    std::thread neighbour([&] {
        // Runs from 299 down to 0 while the renames run from 0 up, so the two meet on the way and
        // either side can come first for some of the names.
        for (int i = count; i-- > 0;) {
            platform::UniqueFd fd(
                open(dir.path(newName(i)).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
            const std::string text = "theirs " + std::to_string(i);
            theirs[i] = fd && write(fd.get(), text.data(), text.size()) ==
                                  static_cast<ssize_t>(text.size());
        }
    });
    std::vector<RenameStatus> status(count);
    for (int i = 0; i < count; ++i)
        status[i] = rename(oldName(i), newName(i)).status;
    // Both lists are complete only from here on, and the join makes the neighbour's writes visible
    // to this thread.
    neighbour.join();

    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        const std::string mine = "mine " + std::to_string(i);
        // Exactly one side may win each name. If the rename succeeded, the neighbour's O_EXCL open
        // must have failed. Otherwise the neighbour's file must be there whole, and ours still
        // under its old name. Any other pair of answers means that a file was replaced or a
        // success reported wrongly.
        if (status[i] == RenameStatus::Ok) {
            EXPECT_FALSE(theirs[i]);
            EXPECT_FALSE(exists(dir.path(oldName(i))));
            EXPECT_EQ(readFile(dir.path(newName(i))), mine);
        } else {
            EXPECT_EQ(status[i], RenameStatus::TargetExists);
            EXPECT_TRUE(theirs[i]);
            EXPECT_EQ(readFile(dir.path(oldName(i))), mine);
            EXPECT_EQ(readFile(dir.path(newName(i))), "theirs " + std::to_string(i));
        }
    }
}

// How a faulty file system answers one kind of call of the fallback.
enum class Answer {
    Real,      // carried out, answered truly
    LostReply, // carried out, answered with EIO
    Error,     // not carried out, answered with EIO
    Refused,   // not carried out, answered with EPERM (no hard links here)
};

// A file system without RENAME_NOREPLACE whose link, move and unlink answer as a case says,
// for its life.
class FaultyKernel {
public:
    // The answers and the counter are static because the table takes plain function pointers. Each
    // case sets all of them afresh, and the counter must start at zero for the first unlink to be
    // recognised. Only one such object can be in force at a time.
    FaultyKernel(Answer link, Answer move, Answer unlink) {
        linkAnswer = link;
        moveAnswer = move;
        unlinkAnswer = unlink;
        unlinks = 0;
        platform::RenameCalls faulty{&refuseFlag, &move_, &link_, &unlink_};
        platform::replaceRenameCallsForTesting(&faulty);
    }
    FaultyKernel(const FaultyKernel&) = delete;
    FaultyKernel& operator=(const FaultyKernel&) = delete;
    ~FaultyKernel() { platform::replaceRenameCallsForTesting(nullptr); }

private:
    // Turns the result of a call into what the caller gets to see. A lost reply hides only a
    // success: a call that really failed keeps its own result and errno. For Error and Refused
    // nothing was called, and the result passed in is ignored.
    static int answer(Answer how, int result) {
        switch (how) {
        case Answer::Real:
            return result;
        case Answer::LostReply:
            if (result != 0)
                return result;
            errno = EIO;
            return -1;
        case Answer::Error:
            errno = EIO;
            return -1;
        case Answer::Refused:
            errno = EPERM;
            return -1;
        }
        return -1;
    }
    // Decides whether the real system call is made at all.
    static bool carriedOut(Answer how) { return how == Answer::Real || how == Answer::LostReply; }
    static int refuseFlag(int, const char*, int, const char*, unsigned int) {
        errno = EINVAL;
        return -1;
    }
    // The real call runs first, as an argument, and its answer is altered afterwards. With
    // LostReply the entry has therefore already moved when the caller reads EIO.
    static int move_(int a, const char* from, int b, const char* to) {
        return answer(moveAnswer, carriedOut(moveAnswer) ? ::renameat(a, from, b, to) : 0);
    }
    static int link_(int a, const char* from, int b, const char* to, int flags) {
        return answer(linkAnswer, carriedOut(linkAnswer) ? ::linkat(a, from, b, to, flags) : 0);
    }
    // Only the first unlink (of the old name) answers as the case says; taking back a second
    // name after it is a real call.
    static int unlink_(int dir, const char* name, int flags) {
        // In the case "old name cannot be unlinked" the new name is already linked when the first
        // unlink fails with EIO. The second call is real and removes that link, which leaves
        // report.001 alone in the folder.
        const Answer how = unlinks++ == 0 ? unlinkAnswer : Answer::Real;
        return answer(how, carriedOut(how) ? ::unlinkat(dir, name, flags) : 0);
    }

    static inline Answer linkAnswer = Answer::Real, moveAnswer = Answer::Real,
                         unlinkAnswer = Answer::Real;
    static inline int unlinks = 0;
};

// Each step of the fallback may be carried out and still answer with an error (a lost reply on
// FUSE or NFS), or fail. The rename reports what really happened, takes back only what it made
// itself, and never removes the entry it renamed.
TEST(RenameInFolderOnFaultyKernel, AnErrorOfAStepIsCheckedAgainstTheFolder) {
    // link, move and unlink say how each step answers, and left is the complete listing expected
    // afterwards, so a forgotten placeholder or second name fails the case. For a lost reply the
    // expected status is Ok, because the entry did get its new name.
    struct Case {
        const char* name;
        bool isDir;
        Answer link, move, unlink;
        RenameStatus expected;
        std::vector<std::string> left;
    };
    const std::vector<std::string> renamed{"report001.hgl"}, kept{"report.001"};
    for (const Case& c : {
             // linkat EPERM, the placeholder made, renameat carried out but EIO: the entry is
             // at its new name and stays there.
             Case{"move onto the placeholder, reply lost", false, Answer::Refused,
                  Answer::LostReply, Answer::Real, RenameStatus::Ok, renamed},
             Case{"move onto the placeholder fails", false, Answer::Refused, Answer::Error,
                  Answer::Real, RenameStatus::Failed, kept},
             Case{"move onto the reserved folder, reply lost", true, Answer::Refused,
                  Answer::LostReply, Answer::Real, RenameStatus::Ok, renamed},
             Case{"move onto the reserved folder fails", true, Answer::Refused, Answer::Error,
                  Answer::Real, RenameStatus::Failed, kept},
             Case{"link made, reply lost", false, Answer::LostReply, Answer::Real, Answer::Real,
                  RenameStatus::Ok, renamed},
             Case{"old name unlinked, reply lost", false, Answer::Real, Answer::Real,
                  Answer::LostReply, RenameStatus::Ok, renamed},
             Case{"old name cannot be unlinked", false, Answer::Real, Answer::Real, Answer::Error,
                  RenameStatus::Failed, kept},
         }) {
        SCOPED_TRACE(c.name);
        TempDir d;
        if (c.isDir) {
            ASSERT_EQ(mkdir(d.path("report.001").c_str(), 0755), 0);
            writeFile(d.path("report.001/inner"), "x");
        } else {
            writeFile(d.path("report.001"), "the user's data");
        }

        // Declared outside the block so that it outlives the faulty calls, whose destructor puts
        // the real ones back before anything is checked.
        RenameResult r;
        {
            FaultyKernel kernel(c.link, c.move, c.unlink);
            r = platform::renameInFolder(d.path(), "report.001", "report001.hgl");
        }

        EXPECT_EQ(r.status, c.expected);
        EXPECT_EQ(entries(d.path()), c.left);
        // Each case leaves a single entry, so the first one is the user's, under its old or its
        // new name.
        const std::string at = d.path(c.left[0]);
        EXPECT_EQ(readFile(c.isDir ? at + "/inner" : at), c.isDir ? "x" : "the user's data");
        if (r.ok()) {
            // The inode must be that of the file now at the new name. A result that described the
            // placeholder would carry another number.
            struct stat st {};
            ASSERT_EQ(lstat(at.c_str(), &st), 0);
            ASSERT_TRUE(r.entry.has_value()) << "the fallback knows the entry it renamed";
            EXPECT_EQ(r.entry->inode, st.st_ino);
        }
    }
}

// Another program replaces the placeholder with a file of its own while the move fails: that
// file is not the fallback's to remove.
TEST(RenameInFolderOnFaultyKernel, APlaceholderReplacedMeanwhileIsKept) {
    TempDir d;
    writeFile(d.path("report.001"), "mine");
    writeFile(d.path("theirs"), "theirs");
    // Static, since a lambda that is to become a plain function pointer cannot capture, but can
    // use a static variable.
    static std::string folder;
    folder = d.path();
    platform::RenameCalls calls = platform::realRenameCalls();
    calls.renameat2 = [](int, const char*, int, const char*, unsigned int) {
        errno = EINVAL;
        return -1;
    };
    // Without hard links the fallback has to reserve the new name with a placeholder and move onto
    // it, which is the step this test disturbs.
    calls.linkat = [](int, const char*, int, const char*, int) {
        errno = EPERM;
        return -1;
    };
    // Puts the other program's file over the placeholder with a real rename, then reports EIO
    // without having moved the user's file. "to" is a name within the folder, so the path is put
    // together here.
    calls.renameat = [](int, const char*, int, const char* to) {
        ::rename((folder + "/theirs").c_str(), (folder + "/" + to).c_str());
        errno = EIO;
        return -1;
    };
    platform::replaceRenameCallsForTesting(&calls);
    const RenameResult r = platform::renameInFolder(d.path(), "report.001", "report001.hgl");
    // Put back by hand, as no object does it here, and before the first check.
    platform::replaceRenameCallsForTesting(nullptr);

    EXPECT_EQ(r.status, RenameStatus::Failed);
    // Both names must remain: clearing the new name without looking at what stands there would
    // delete the other program's file.
    EXPECT_EQ(entries(d.path()), (std::vector<std::string>{"report.001", "report001.hgl"}));
    EXPECT_EQ(readFile(d.path("report.001")), "mine");
    EXPECT_EQ(readFile(d.path("report001.hgl")), "theirs");
}

// The fault as a FUSE file system gives it: renameat2 EINVAL, linkat EPERM, the placeholder made,
// the move onto it carried out but answered with EIO. The kernel's cache of names still shows the
// placeholder under the new name, which then holds the user's file: it must stay.
TEST(RenameInFolderOnFaultFs, ALostReplyOfTheMoveKeepsTheUsersFile) {
    FaultFs fs;
    if (!fs.skipReason().empty())
        GTEST_SKIP() << fs.skipReason();
    // Written to the folder behind the mount, which the faults set up below do not touch.
    writeFile(fs.source("report.001"), "the user's report");
    ASSERT_TRUE(fs.refuseRenameFlags(EINVAL));
    ASSERT_TRUE(fs.refuseLink(EPERM));
    ASSERT_TRUE(fs.loseRenameReply("report.001"));

    const RenameResult r = platform::renameInFolder(fs.mountPoint(), "report.001", "report001.hgl");

    EXPECT_EQ(r.status, RenameStatus::Ok);
    // Read behind the mount again, where the names are the true ones and not those in the kernel's
    // cache.
    EXPECT_EQ(entries(fs.source()), (std::vector<std::string>{"report001.hgl"}));
    EXPECT_EQ(readFile(fs.source("report001.hgl")), "the user's report");
}

// Runs each parameterised test once for each of the four functions. The order has to match the
// names in pathName, which is asked by index.
INSTANTIATE_TEST_SUITE_P(Paths, RenameInFolderTest,
                         testing::Values(&platform::renameInFolder,
                                         &platform::renameInFolderWithoutNoReplace,
                                         &renameThroughDescriptor, &renameOnRefusingKernel),
                         [](const auto& info) { return pathName(info.index); });

} // namespace
