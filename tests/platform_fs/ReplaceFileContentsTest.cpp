/*
 * Saves files through platform::replaceFileContents and then looks at the disk as well as at the
 * returned result: the bytes the file holds, its owner and mode, and the names left in its folder.
 * Most tests build a fresh TempDir, arrange owners, modes or links, save, and compare; the listing
 * from `entries` is what reveals a new file left behind. Several tests hand files to SecondAccount
 * with chown, so they need root's rights, and saves that must meet ordinary permission checks go
 * through SecondAccount::run. Tests that need a special file system or attribute skip when it
 * cannot be set up.
 */
#include "platform/fs/ReplaceFileContents.h"

#include "FaultFs.h"
#include "ImmutableFolder.h"
#include "SecondAccount.h"
#include "SmallTmpfs.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <algorithm>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

namespace {

// Masks off the file type, so the result compares directly with a value such as 0640. When stat
// fails, the zeroed struct gives 0, which matches no mode expected here.
mode_t permissions(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

TEST(ReplaceFileContents, ReplacesWholeKeepingModeAndLinks) {
    TempDir dir;
    const std::string path = dir.path("Extora.par");

    // The file does not exist yet, so the first call covers creation and the later ones
    // replacement.
    ASSERT_TRUE(platform::replaceFileContents(path, "first\r\n").ok);
    EXPECT_EQ(readFile(path), "first\r\n");

    // With the common umask of 022 a new file would get 0644, so 0640 shows whether the mode was
    // carried over from the old file.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(platform::replaceFileContents(path, "second, longer\r\n").ok);
    EXPECT_EQ(readFile(path), "second, longer\r\n");
    EXPECT_EQ(permissions(path), 0640u);
    // The whole listing is compared, so a new file left beside the parameter file fails here even
    // though the content is right.
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"Extora.par"});

    // A parameter file kept elsewhere through a link: the link stays, the file behind it changes.
    ASSERT_EQ(symlink(path.c_str(), dir.path("link.par").c_str()), 0);
    ASSERT_TRUE(platform::replaceFileContents(dir.path("link.par"), "third\r\n").ok);
    struct stat st {};
    // lstat describes the link itself. stat would follow it to Extora.par and S_ISLNK would be
    // false even with the link intact.
    ASSERT_EQ(lstat(dir.path("link.par").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(readFile(path), "third\r\n");
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"Extora.par", "link.par"}));
}

// A directory stands where the file should go, so the save cannot succeed. It sits in a folder of
// its own so that the listing shows whatever the failed save left beside it.
TEST(ReplaceFileContents, FailureKeepsTheOldContentAndLeavesNothingBehind) {
    TempDir dir;
    ASSERT_EQ(mkdir(dir.path("folder").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(dir.path("folder/a directory").c_str(), 0755), 0);
    const auto result = platform::replaceFileContents(dir.path("folder/a directory"), "x");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, EISDIR);
    EXPECT_EQ(entries(dir.path("folder")), std::vector<std::string>{"a directory"});

    EXPECT_FALSE(platform::replaceFileContents(dir.path("absent/Extora.par"), "x").ok);
    EXPECT_FALSE(platform::replaceFileContents("", "x").ok);
}

TEST(ReplaceFileContents, FullFileSystemKeepsTheOldContent) {
    SmallTmpfs fs;
    if (!fs.mounted())
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    const std::string path = fs.path("Extora.par");
    // The old file has to be written before `fill` uses up the space.
    writeFile(path, "/old folder\r\n*\r\nhgl\r\n\r\n");
    ASSERT_TRUE(fs.fill("filler"));

    // With pages of 4096 bytes, 5000 bytes need two of them, so a little room left in a partly
    // used page is not enough.
    const auto result = platform::replaceFileContents(path, std::string(5000, 'n'));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, ENOSPC);
    EXPECT_EQ(readFile(path), "/old folder\r\n*\r\nhgl\r\n\r\n");
    EXPECT_EQ(entries(fs.path()), (std::vector<std::string>{"Extora.par", "filler"}));
}

TEST(ReplaceFileContents, FolderRefusingNewFilesRewritesAnExistingFileInPlace) {
    TempDir dir;
    const std::string path = dir.path("Extora.par");
    writeFile(path, "old\r\n");
    // Locals are destroyed in reverse order, so `lock` goes before `dir`. Keep that order: nothing
    // can be removed from a folder while it is immutable.
    ImmutableFolder lock;
    if (!lock.set(dir.path()))
        GTEST_SKIP() << "the immutable attribute cannot be set here";

    // An immutable folder refuses new names and renames, but the files already in it can still be
    // written. With the default options the save may therefore succeed by rewriting the file.
    EXPECT_TRUE(platform::replaceFileContents(path, "new\r\n").ok);
    EXPECT_EQ(readFile(path), "new\r\n");
    // No old file exists here to rewrite, so the refusal to make a new one has to reach the
    // caller. The immutable attribute answers EPERM, even to root.
    const auto result = platform::replaceFileContents(dir.path("other.par"), "x");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, EPERM);
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"Extora.par"});
}

} // namespace

namespace {

// The three properties a replacement must carry over. The defaulted comparison covers them all, so
// a single EXPECT_EQ checks them together.
struct Owner {
    uid_t uid;
    gid_t gid;
    mode_t mode;
    bool operator==(const Owner&) const = default;
};

// Uses lstat, so a link put in the file's place would be reported as itself. If the file is
// missing, the result is all zeros, and its mode 0 differs from every mode the tests expect.
Owner ownerOf(const std::string& path) {
    struct stat st {};
    lstat(path.c_str(), &st);
    return {st.st_uid, st.st_gid, st.st_mode & 07777};
}

TEST(ReplaceFileContents, KeepsTheOwnerGroupAndModeOfTheFileItReplaces) {
    TempDir dir;
    const std::string path = dir.path("Extora.par");
    writeFile(path, "old\r\n");
    ASSERT_EQ(chown(path.c_str(), SecondAccount::uid, SecondAccount::gid), 0);
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    // Run as root, the save must not hand the user's file to root.
    ASSERT_TRUE(platform::replaceFileContents(path, "new\r\n").ok);
    EXPECT_EQ(readFile(path), "new\r\n");
    EXPECT_EQ(ownerOf(path), (Owner{SecondAccount::uid, SecondAccount::gid, 0640}));
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"Extora.par"});
}

// The second account owns the folder, so the system would let it rename a new file over any of
// these, whatever their owner or mode. A refusal must therefore come from the save's own check of
// the old file. The last row shows that write permission through 0666 is not enough when the file
// belongs to somebody else.
TEST(ReplaceFileContents, AFileTheUserMayNotWriteIsNotReplaced) {
    struct Case {
        const char* name;
        bool ownedByUser;
        mode_t mode;
        bool saved;
    };
    const Case cases[] = {
        {"own file, read-only", true, 0444, false},
        {"another account's file", false, 0644, false},
        {"another account's file the user may write", false, 0666, false},
    };
    TempDir dir;
    // The second account needs search permission on the outer folder to reach `shared`.
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    const std::string folder = dir.path("shared");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(chown(folder.c_str(), SecondAccount::uid, SecondAccount::gid), 0);
    const std::string path = folder + "/Extora.par";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts from a newly made file, so owner and mode do not carry over from the
        // row before. In the first round there is nothing to remove, and that failure is ignored.
        std::remove(path.c_str());
        writeFile(path, "old\r\n");
        // The second row, for example, gives {0, 0, 0644}: a root file that others may read but
        // not write.
        const Owner owner{c.ownedByUser ? SecondAccount::uid : 0,
                          c.ownedByUser ? SecondAccount::gid : 0, c.mode};
        ASSERT_EQ(chown(path.c_str(), owner.uid, owner.gid), 0);
        ASSERT_EQ(chmod(path.c_str(), c.mode), 0);

        const bool saved =
            SecondAccount::run([&] { return platform::replaceFileContents(path, "new\r\n").ok; });
        EXPECT_EQ(saved, c.saved);
        EXPECT_EQ(readFile(path), c.saved ? "new\r\n" : "old\r\n");
        // An unchanged owner and mode show that the file was neither swapped for a new one nor
        // altered on the way to the refusal.
        EXPECT_EQ(ownerOf(path), owner);
        EXPECT_EQ(entries(folder), std::vector<std::string>{"Extora.par"});
    }
}

// The rows pin two conditions that must both hold: the link belongs to the saving user, here uid
// 0, and neither group nor others can write its folder. Modes 0777 and 0775 each break the second
// condition, and the last row breaks the first.
TEST(ReplaceFileContents, FollowsOnlyLinksNobodyElseCouldHavePlanted) {
    struct Case {
        const char* name;
        mode_t folderMode;
        uid_t linkOwner;
        bool targetExists;
        bool followed;
    };
    const Case cases[] = {
        {"own link, folder of its owner", 0755, 0, true, true},
        {"own link to a file not yet made", 0755, 0, false, true},
        {"link in a folder others can write", 0777, 0, true, false},
        {"link in a folder its group can write", 0775, 0, true, false},
        {"another account's link", 0755, SecondAccount::uid, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string folder = dir.path("settings");
        ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
        // mkdir applies the umask, so with 022 a request for 0777 would end as 0755. chmod sets
        // the exact bits the case depends on.
        ASSERT_EQ(chmod(folder.c_str(), c.folderMode), 0);
        const std::string target = dir.path("profile");
        if (c.targetExists)
            writeFile(target, "user's own file\n");
        const std::string link = folder + "/Extora.par";
        ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
        // lchown changes the link's own owner. Plain chown would follow the link and change the
        // target, or fail where the target does not exist.
        ASSERT_EQ(lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);

        const auto result = platform::replaceFileContents(link, "settings\r\n");
        EXPECT_EQ(result.ok, c.followed);
        if (!c.followed) {
            EXPECT_EQ(result.error, EACCES);
        }
        // For the link to a file not yet made, this shows that the save created the target through
        // the link.
        EXPECT_EQ(readFile(target),
                  c.followed ? "settings\r\n" : (c.targetExists ? "user's own file\n" : ""));
        struct stat st {};
        ASSERT_EQ(lstat(link.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        EXPECT_EQ(entries(folder), std::vector<std::string>{"Extora.par"});
    }
}

} // namespace

namespace {

// A second name planted at the parameter file's place (a hard link to another file of the user's,
// where fs.protected_hardlinks=0 lets another account make one): the save replaces the name and
// leaves the other file alone, as it is never written in place.
TEST(ReplaceFileContents, AFileWithASecondNameIsReplacedNotWrittenThrough) {
    TempDir dir;
    const std::string bashrc = dir.path(".bashrc");
    writeFile(bashrc, "user's shell settings\n");
    const std::string path = dir.path("Extora.par");
    ASSERT_EQ(link(bashrc.c_str(), path.c_str()), 0);

    ASSERT_TRUE(platform::replaceFileContents(path, "settings\r\n").ok);
    EXPECT_EQ(readFile(path), "settings\r\n");
    // Both names began as one inode, so this text survives only if the save gave Extora.par a
    // different one.
    EXPECT_EQ(readFile(bashrc), "user's shell settings\n");
}

} // namespace

namespace {

// The hook receives only the step just finished, so the step to die at reaches it through this
// variable. Each case sets it before forking, and the child reads its own copy.
platform::ReplaceStep killAt = platform::ReplaceStep::NewFileMade;

// SIGKILL cannot be caught, so no destructor or cleanup code runs, just as in a sudden death. At
// other steps the hook returns and the save goes on.
void killAtTheStep(platform::ReplaceStep step) {
    if (step == killAt)
        raise(SIGKILL);
}

// A save killed after any of its steps leaves the old content or the new one, whole, and the
// next save takes away the new file it left.
TEST(ReplaceFileContents, AKilledSaveLeavesOneWholeContentAndTheNextSaveCleansUp) {
    struct Case {
        const char* name;
        platform::ReplaceStep step;
        // True only for the step after the rename, which is the moment the name switches from the
        // old file to the new one.
        bool newContent;
    };
    const Case cases[] = {
        {"new file made", platform::ReplaceStep::NewFileMade, false},
        {"new file written", platform::ReplaceStep::NewFileWritten, false},
        {"new file flushed", platform::ReplaceStep::NewFileFlushed, false},
        {"renamed", platform::ReplaceStep::Renamed, true},
    };
    // The two texts differ in length and bytes, so a cut or mixed file equals neither of them.
    const std::string oldText = "/old\r\n*\r\nhgl\r\n\r\n";
    const std::string newText = "/new folder\r\n001\r\nhgl\r\n/l.txt\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.path("Extora.par");
        writeFile(path, oldText);
        killAt = c.step;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            platform::replaceFileContents(path, newText, {.afterStep = killAtTheStep});
            // Reached only if the hook did not fire; the parent then sees a normal exit and the
            // signal check fails. _exit also keeps the child from running the test program's exit
            // handlers.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        EXPECT_EQ(readFile(path), c.newContent ? newText : oldText);

        // Runs in the parent without the hook, so it completes and has to clear whatever the
        // killed child left.
        ASSERT_TRUE(platform::replaceFileContents(path, "next\r\n").ok);
        EXPECT_EQ(readFile(path), "next\r\n");
        EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"Extora.par"});
    }
}

// Only what a killed save of this file left is taken away: a new file of the pattern that is a
// regular file of the user's with one name and that no save still writes.
TEST(ReplaceFileContents, TheNextSaveRemovesOnlyLeftoversOfItsOwn) {
    TempDir dir;
    const std::string path = dir.path("Extora.par");
    writeFile(path, "old\r\n");
    // Two of these must go: new-4242-1 and new-1-99, which have exactly two numbers after `.new-`.
    // The names new-12, new-1-2-3, new-x-1 and new-7-held miss that form by a missing, an extra or
    // a non-numeric part. new-7-8 fits it but is given to another account below.
    for (const char* name : {"Extora.par.new-4242-1", "Extora.par.new-1-99", "Extora.par.new-x-1",
                             "Extora.par.new-12", "Extora.par.new-1-2-3", "Extora.par.old",
                             "Other.par.new-1-1", "Extora.par.new-7-held", "Extora.par.new-7-8"})
        writeFile(dir.path(name), "part");
    // Another save still writing its new file holds it.
    const std::string held = dir.path("Extora.par.new-77-1");
    writeFile(held, "being written");
    // A flock lock belongs to the open file, not to the process, so a second open in this same
    // process conflicts with it. That lets the test play the other save without a fork.
    const int holder = open(held.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    // Not the user's, with a second name, a link (to a file of the user's): never removed.
    ASSERT_EQ(chown(dir.path("Extora.par.new-7-8").c_str(), SecondAccount::uid, SecondAccount::gid),
              0);
    writeFile(dir.path("keep"), "user's file");
    ASSERT_EQ(link(dir.path("keep").c_str(), dir.path("Extora.par.new-5-5").c_str()), 0);
    ASSERT_EQ(symlink(dir.path("keep").c_str(), dir.path("Extora.par.new-6-6").c_str()), 0);

    ASSERT_TRUE(platform::replaceFileContents(path, "new\r\n").ok);
    // Closing releases the lock, so it must wait until the save is over; otherwise the held file
    // would look abandoned.
    close(holder);
    EXPECT_EQ(readFile(path), "new\r\n");
    EXPECT_EQ(readFile(held), "being written");
    EXPECT_EQ(readFile(dir.path("keep")), "user's file");
    // The names stand in byte order: '-' sorts before digits, which puts new-1-2-3 before new-12,
    // and capitals before small letters, which puts keep last.
    EXPECT_EQ(entries(dir.path()),
              (std::vector<std::string>{"Extora.par", "Extora.par.new-1-2-3", "Extora.par.new-12",
                                        "Extora.par.new-5-5", "Extora.par.new-6-6",
                                        "Extora.par.new-7-8", "Extora.par.new-7-held",
                                        "Extora.par.new-77-1", "Extora.par.new-x-1",
                                        "Extora.par.old", "Other.par.new-1-1", "keep"}));
}

// A file of the user's in a folder the user may not write cannot be replaced: rewritten in place
// only when the caller allows it, else left whole.
TEST(ReplaceFileContents, InPlaceOnlyWhenAllowed) {
    TempDir dir;
    // The folder stays root's, so 0755 lets the second account reach the file but not add a name
    // beside it.
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    const std::string path = dir.path("Extora.par");
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "allowed" : "refused");
        writeFile(path, "old\r\n");
        ASSERT_EQ(chown(path.c_str(), SecondAccount::uid, SecondAccount::gid), 0);
        // The save has to run as the second account, since root would pass the folder's permission
        // check.
        const bool saved = SecondAccount::run([&] {
            const auto result =
                platform::replaceFileContents(path, "new\r\n", {.rewriteInPlace = allowed});
            // A refused save that wrote anyway would also return true here; the content check
            // below catches it.
            return result.ok || (!allowed && result.error == EACCES);
        });
        EXPECT_TRUE(saved);
        EXPECT_EQ(readFile(path), allowed ? "new\r\n" : "old\r\n");
        EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"Extora.par"});
    }
}

} // namespace

namespace {

// A write or a flush that fails, on a file system that answers EIO: the replacement fails with
// that errno; before the rename the old content stays whole and the new file goes.
TEST(ReplaceFileContents, AFailingWriteOrFlushFailsTheReplacement) {
    struct Case {
        const char* name;
        std::function<bool(FaultFs&)> fault;
        // True for the failed folder flush: the call reports an error although the new content
        // already stands under the name, so a failure does not by itself mean that the old content
        // is still there.
        bool renamed; // the new content is in place all the same
    };
    const Case cases[] = {
        {"writing the new file", [](FaultFs& fs) { return fs.failWrites("*", 0); }, false},
        {"flushing the new file", [](FaultFs& fs) { return fs.failFsync("*"); }, false},
        {"flushing the folder after the rename",
         [](FaultFs& fs) { return fs.failFsync("settings"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets its own file system, so a fault set for one row cannot reach the next.
        FaultFs fs;
        if (!fs.skipReason().empty())
            GTEST_SKIP() << fs.skipReason();
        // Setup and checks go through `source`, while the save alone goes through `path`.
        ASSERT_EQ(mkdir(fs.source("settings").c_str(), 0755), 0);
        writeFile(fs.source("settings/Extora.par"), "old\r\n");
        ASSERT_TRUE(c.fault(fs));

        const auto result =
            platform::replaceFileContents(fs.path("settings/Extora.par"), "new content\r\n");
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, EIO);
        EXPECT_EQ(readFile(fs.source("settings/Extora.par")),
                  c.renamed ? "new content\r\n" : "old\r\n");
        EXPECT_EQ(entries(fs.source("settings")), std::vector<std::string>{"Extora.par"});
    }
}

} // namespace
