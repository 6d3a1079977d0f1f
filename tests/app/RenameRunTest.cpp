/*
 * Checks what a rename run does to real folders and what it tells its host. A test fills a
 * temporary folder, calls extora::runRename() with the folder, the two extensions, the result
 * list's path and the unattended flag, then compares the returned counts, the folder's entries and
 * the events the host recorded. The order of events matters: a finished run clears the list box,
 * adds its lines, shows the closing message if attended and closes, while a run stopped by a check
 * leaves one warning. Listing order is the file system's, so comparisons sort first or look lines
 * up by content.
 */
#include "app/core/RenameRun.h"

#include "RecordingHost.h"
#include "SecondAccount.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "app/core/RenamePreview.h"
#include "app/core/Settings.h"

#include <algorithm>
#include <dirent.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using extora::RunOutcome;
using extora::RunResult;
using Names = std::vector<std::string>;

// Member order counts: `folder` is initialised from `dir`, so `dir` has to be declared first.
// `folder` is a copy that a test may change before run(), while touch(), makeDir() and entries()
// keep working on `dir`.
class RenameRunTest : public testing::Test {
protected:
    void touch(const std::string& name, const std::string& content = "x") {
        std::ofstream(dir.path(name), std::ios::binary) << content;
    }
    void makeDir(const std::string& name) { ASSERT_EQ(mkdir(dir.path(name).c_str(), 0755), 0); }

    Names entries() const { return ::entries(dir.path()); }
    Names lines() const { return host.lines(); }
    // The run's lines without their numbers, sorted: the listing order is the file system's.
    Names linesWithoutNumbers() const {
        Names result;
        for (const std::string& line : lines()) {
            // The search starts at 2 to pass over the two-character mark, which may itself be
            // blanks. In "  12 a.001 --> a001.hgl" it finds the blank at 4, and the mark plus what
            // follows that blank gives "  a.001 --> a001.hgl".
            const std::size_t blank = line.find(' ', 2);
            result.push_back(line.substr(0, 2) + line.substr(blank + 1));
        }
        std::sort(result.begin(), result.end());
        return result;
    }

    // Events add up in `host` over several runs, so a test that runs twice clears host.events in
    // between to see the second run alone.
    RunResult run(const std::string& oldExt, const std::string& newExt = "hgl") {
        return extora::runRename({folder, oldExt, newExt, settings.FileListFname, settings.AutoRun},
                                 host);
    }

    TempDir dir;
    std::string folder = dir.path();
    extora::Settings settings;
    RecordingHost host;
};

TEST_F(RenameRunTest, RenamesMatchingEntriesOfEveryKind) {
    for (const char* name : {"abc.001", "DEF.001", ".hidden.001", "x.002", "README", "caf\xe9.001"})
        touch(name);
    makeDir("sub.001");
    const RunResult result = run("001");
    EXPECT_EQ(result.outcome, RunOutcome::Completed);
    // Five of the seven entries end in .001, the folder sub.001 among them.
    EXPECT_EQ(result.entries, 5u);
    EXPECT_EQ(result.errors, 0u);
    // The old extension moves into the stem and the new one follows a dot: abc.001 gives
    // abc001.hgl. The literal is split after \xe9 because a hex escape takes in all hex digits
    // that follow, and 001 would be read as part of it.
    EXPECT_EQ(entries(), (Names{".hidden001.hgl", "DEF001.hgl", "README", "abc001.hgl",
                                "caf\xe9"
                                "001.hgl",
                                "sub001.hgl", "x.002"}));
    EXPECT_EQ(linesWithoutNumbers(), (Names{"  .hidden.001 --> .hidden001.hgl",
                                            "  DEF.001 --> DEF001.hgl", "  abc.001 --> abc001.hgl",
                                            "  caf\xe9.001 --> caf\xe9"
                                            "001.hgl",
                                            "  sub.001 --> sub001.hgl"}));
    EXPECT_EQ(host.events.front(), "clear");
    EXPECT_EQ(host.events[host.events.size() - 2], "confirm:Normal end");
    EXPECT_EQ(host.events.back(), "close");
}

TEST_F(RenameRunTest, PatternSelection) {
    struct Case {
        const char* name;
        const char* oldExt;
        Names after;
    };
    // The extension is what follows the last dot, even a leading or a final one. So .profile has
    // the extension "profile" and becomes profile.hgl under the star, while "name." has an empty
    // one and becomes name.hgl. The empty pattern therefore takes README, "name." and sub, but not
    // .profile.
    const Case cases[] = {
        {"star takes everything",
         "*",
         {"README.hgl", "a.bc.hgl", "abc001.hgl", "name.hgl", "profile.hgl", "sub.hgl"}},
        {"empty takes names without extension",
         "",
         {".profile", "README.hgl", "a.b.c", "abc.001", "name.hgl", "sub.hgl"}},
        {"other case", "C", {".profile", "README", "a.bc.hgl", "abc.001", "name.", "sub"}},
        {"nothing matches", "zzz", {".profile", "README", "a.b.c", "abc.001", "name.", "sub"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir d;
        for (const char* name : {".profile", "README", "a.b.c", "abc.001", "name."})
            std::ofstream(d.path(name)) << "x";
        ASSERT_EQ(mkdir(d.path("sub").c_str(), 0755), 0);
        RecordingHost h;
        const RunResult result = extora::runRename(
            {d.path(), c.oldExt, "hgl", settings.FileListFname, settings.AutoRun}, h);
        EXPECT_EQ(result.errors, 0u);
        Names after;
        DIR* dd = opendir(d.path().c_str());
        while (const dirent* e = readdir(dd))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                after.push_back(e->d_name);
        closedir(dd);
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, c.after);
    }
}

TEST_F(RenameRunTest, NeverOverwritesAndNumbersEveryEntry) {
    touch("a.001", "a");
    touch("b.001", "b");
    touch("c.001", "c");
    touch("b001.hgl", "keep");
    const RunResult result = run("001");
    EXPECT_EQ(result.errors, 1u);
    EXPECT_EQ(readFile(dir.path("b001.hgl")), "keep");
    EXPECT_EQ(readFile(dir.path("b.001")), "b");
    const Names got = lines();
    ASSERT_EQ(got.size(), 3u);
    // Whatever the listing order, lines are numbered 1..3 and only b's line is a failure line.
    for (std::size_t i = 0; i < got.size(); ++i) {
        // In a success line the number sits between the mark and a blank: for n = "2" the first 3
        // + 1 characters are "  2 ". The failure line holds the old name only, without an arrow.
        const std::string n = std::to_string(i + 1);
        if (got[i].find("b.001") != std::string::npos)
            EXPECT_EQ(got[i], "* " + n + " b.001");
        else
            EXPECT_EQ(got[i].substr(0, 3 + n.size()), "  " + n + " ");
    }
    EXPECT_EQ(host.events[host.events.size() - 2], "confirm:1 error generation");
}

// Each failed entry tells the host why, right after its line; the lines stay as they are.
TEST_F(RenameRunTest, FailedEntriesGiveTheirReason) {
    struct Case {
        const char* name;
        std::vector<const char*> files;
        const char* oldExt;
        std::string newExt;
        bool listInFolder;
        std::string reason;
    };
    // Each case yields one failing entry. The reason quotes the new name as put together: b.001
    // with x/y gives b001.x/y, which holds a slash. With 300 letters the new name is 305 bytes,
    // over the 255 that Linux file systems commonly take, so the reason is the system's own error
    // text.
    const Case cases[] = {
        {"new name taken",
         {"b.001", "b001.hgl"},
         "001",
         "hgl",
         false,
         "1 b.001: b001.hgl already exists"},
        {"new name not a name",
         {"b.001"},
         "001",
         "x/y",
         false,
         "1 b.001: b001.x/y is not a valid file name"},
        {"the result list",
         {"list.txt"},
         "txt",
         "old",
         true,
         "1 list.txt: the result list is written to it"},
        {"system error",
         {"b.001"},
         "001",
         std::string(300, 'x'),
         false,
         "1 b.001: File name too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir d;
        for (const char* file : c.files)
            std::ofstream(d.path(file)) << "x";
        RecordingHost h;
        const RunResult result = extora::runRename(
            {d.path(), c.oldExt, c.newExt, c.listInFolder ? d.path("list.txt") : "", true}, h);
        EXPECT_EQ(result.errors, 1u);
        ASSERT_EQ(h.reasons.size(), 1u);
        EXPECT_EQ(h.reasons[0], c.reason);
        EXPECT_EQ(h.lines().back().substr(0, 2), "* ");
    }
}

TEST_F(RenameRunTest, NewNameThatLeavesTheFolderFails) {
    makeDir("sub");
    touch("a.001");
    touch("b.001");
    // Taken as text, a001.x/../../escaped leads to a file "escaped" beside the test's folder. Both
    // entries must fail and keep their names.
    const RunResult result = run("001", "x/../../escaped");
    EXPECT_EQ(result.errors, 2u);
    EXPECT_EQ(entries(), (Names{"a.001", "b.001", "sub"}));
    EXPECT_EQ(linesWithoutNumbers(), (Names{"* a.001", "* b.001"}));
    EXPECT_EQ(host.events[host.events.size() - 2], "confirm:2 error generation");
}

TEST_F(RenameRunTest, ResultListFileBytes) {
    touch("caf\xe9.001");
    settings.FileListFname = dir.path("list.txt");
    run("001");
    EXPECT_EQ(readFile(dir.path("list.txt")), "  1 caf\xe9.001 --> caf\xe9"
                                              "001.hgl\r\n");
}

TEST_F(RenameRunTest, ResultListInsideTheFolderIsListedButStaysAtItsName) {
    touch("a.txt");
    touch("list.txt", "old lines");
    settings.FileListFname = dir.path("list.txt");
    // Both a.txt and list.txt match txt. The first becomes atxt.old, the second is refused because
    // the run is writing to it, and the refusal counts as an error.
    const RunResult result = run("txt", "old");
    EXPECT_EQ(result.entries, 2u);
    EXPECT_EQ(result.errors, 1u);
    EXPECT_EQ(entries(), (Names{"atxt.old", "list.txt"}));
    EXPECT_EQ(linesWithoutNumbers(), (Names{"  a.txt --> atxt.old", "* list.txt"}));
    // Guards the subtraction below: size() is unsigned, and size() - 2 would wrap round with fewer
    // than two events.
    ASSERT_GE(host.events.size(), 2u);
    EXPECT_EQ(host.events[host.events.size() - 2], "confirm:1 error generation");
    // The file holds every line of the run, its own failure line included.
    std::string expected;
    for (const std::string& line : lines())
        expected += line + "\r\n";
    EXPECT_EQ(readFile(dir.path("list.txt")), expected);

    // Named through a link in another folder: recognised by its file, not by its name.
    TempDir other;
    ASSERT_EQ(symlink(dir.path("list.txt").c_str(), other.path("outside.txt").c_str()), 0);
    host.events.clear();
    settings.FileListFname = other.path("outside.txt");
    run("txt", "x");
    EXPECT_EQ(linesWithoutNumbers(), (Names{"* list.txt"}));

    // A list with a second name (a hard link) is not written in place: the other name's file
    // would change with it.
    ASSERT_EQ(link(dir.path("list.txt").c_str(), dir.path("c.txt").c_str()), 0);
    host.events.clear();
    settings.FileListFname = dir.path("list.txt");
    run("txt", "x");
    // The refusal comes at the checks: the warning is the only event, the list box is not even
    // cleared, and c.txt, which also matches txt, keeps its name.
    EXPECT_EQ(host.events, (Names{"warning:" + dir.path("list.txt") + "File cannot be made!"}));
    EXPECT_EQ(entries(), (Names{"atxt.old", "c.txt", "list.txt"}));
}

TEST_F(RenameRunTest, EmptyFolderStillCreatesTheResultList) {
    TempDir other;
    std::ofstream(other.path("list.txt")) << "old lines";
    settings.FileListFname = other.path("list.txt");
    settings.AutoRun = true;
    const RunResult result = run("*");
    EXPECT_EQ(result.outcome, RunOutcome::Completed);
    EXPECT_EQ(readFile(other.path("list.txt")), "");
    EXPECT_EQ(host.events, (Names{"clear", "close"})); // no closing message when unattended
}

TEST_F(RenameRunTest, FolderWithTrailingSlashGetsNoSecond) {
    touch("a.001");
    folder += "/";
    run("001");
    EXPECT_EQ(entries(), Names{"a001.hgl"});
}

TEST_F(RenameRunTest, ChecksStopTheRunBeforeAnything) {
    touch("a.001");
    touch("list.txt", "keep");
    struct Case {
        const char* name;
        std::string folder;
        std::string listFile;
        std::string warning;
    };
    // The warning is the path with the text right behind it, no blank between. In the first case
    // the list file exists and must still hold "keep" afterwards, so the folder has to be checked
    // before the list is opened for writing.
    const Case cases[] = {
        {"missing folder", dir.path("absent"), dir.path("list.txt"),
         dir.path("absent") + "Folder does not exist!"},
        {"empty folder text", "", "", "Folder does not exist!"},
        {"a file is no folder", dir.path("a.001"), "",
         dir.path("a.001") + "Folder does not exist!"},
        {"result list not creatable", dir.path(), dir.path("absent/l.txt"),
         dir.path("absent/l.txt") + "File cannot be made!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost h;
        settings.FileListFname = c.listFile;
        settings.AutoRun = true; // warnings show in unattended runs too
        const RunResult result =
            extora::runRename({c.folder, "*", "hgl", settings.FileListFname, settings.AutoRun}, h);
        EXPECT_EQ(result.outcome, RunOutcome::StoppedAtCheck);
        EXPECT_EQ(h.events, Names{"warning:" + c.warning});
        EXPECT_EQ(entries(), (Names{"a.001", "list.txt"}));
        EXPECT_EQ(readFile(dir.path("list.txt")), "keep");
    }
}

TEST_F(RenameRunTest, SecondRunWithStarRenamesAgain) {
    touch("abc.001");
    // The first run gives abc001.hgl. The star takes that name again, and its hgl moves into the
    // stem as 001 did before: abc001hgl.hgl.
    run("*");
    host.events.clear();
    run("*");
    EXPECT_EQ(entries(), Names{"abc001hgl.hgl"});
    EXPECT_EQ(lines(), Names{"  1 abc001.hgl --> abc001hgl.hgl"});
}

} // namespace

// The folder to rename is reached only through links no other account could have put on the way;
// folders on the way may be anyone's. A refused link stops the run and its preview at the folder
// check, naming the link, before anything is read or renamed.
TEST_F(RenameRunTest, TheFolderIsReachedOnlyThroughLinksOthersCannotPlant) {
    struct Case {
        const char* name;
        const char* holder; // the folder that holds the link "in", made with `holderMode`
        mode_t holderMode;
        uid_t linkOwner;
        bool followed;
    };
    const uid_t me = geteuid();
    // A link is followed when it is the user's own and its folder does not let others replace it:
    // mode 0755, or a sticky folder, where an entry can be removed or renamed only by its owner,
    // the folder's owner or root. Mode 0775 without the sticky bit already lets the group swap the
    // link, so even the user's own link is refused there.
    const Case cases[] = {
        {"another member's link in a shared team folder", "team", 0777, SecondAccount::uid, false},
        {"the user's link in a team folder whose entries others can replace", "team", 0775, me,
         false},
        {"another account's link in the user's own folder", "own", 0755, SecondAccount::uid, false},
        {"the user's link in the user's own folder", "own", 0755, me, true},
        {"the user's link in a sticky shared folder", "tmp", 01777, me, true},
    };
    const std::string documents = dir.path("documents");
    makeDir("documents");
    touch("documents/mine.001");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string holder = dir.path(c.holder);
        ASSERT_EQ(mkdir(holder.c_str(), c.holderMode), 0);
        // mkdir() applies the umask: under 022 the mode 0777 would come out as 0755, and the
        // shared-folder cases would test a private one. chmod() sets the exact bits.
        ASSERT_EQ(chmod(holder.c_str(), c.holderMode), 0);
        const std::string link = holder + "/in";
        ASSERT_EQ(symlink(documents.c_str(), link.c_str()), 0);
        // lchown() changes the link itself, where chown() would follow it to `documents`. Giving
        // it to another account needs the right to change owners, as root has.
        ASSERT_EQ(lchown(link.c_str(), c.linkOwner, c.linkOwner == me ? getegid() : 0), 0);
        // The same link reached by a longer way, through a folder of someone else's.
        for (const std::string& path : {link, holder + "/../" + c.holder + "/in/."}) {
            RecordingHost previewHost;
            const extora::PreviewResult preview =
                extora::previewRename({path, "001", "hgl", "", true}, previewHost);
            RecordingHost runHost;
            const RunResult result = extora::runRename({path, "001", "hgl", "", true}, runHost);
            if (c.followed) {
                EXPECT_FALSE(preview.stopped);
                EXPECT_EQ(result.outcome, RunOutcome::Completed);
                EXPECT_EQ(::entries(documents), Names{"mine001.hgl"});
                // Back to the old name, since the second path and the later cases start from
                // mine.001 again.
                ASSERT_EQ(
                    rename((documents + "/mine001.hgl").c_str(), (documents + "/mine.001").c_str()),
                    0);
                continue;
            }
            // Named as the path reaches it.
            const std::string named = path == link ? link : path.substr(0, path.size() - 2);
            // For the longer path the final "/." is cut, so the link is named .../team/../team/in:
            // the spelling of the path, not a shortened form of it.
            const std::string warning =
                "warning:The link " + named + " on the way to " + path +
                " was not followed: it is another account's or lies in a folder others can "
                "change. Nothing was renamed";
            EXPECT_TRUE(preview.stopped);
            EXPECT_EQ(previewHost.events, Names{warning});
            EXPECT_EQ(result.outcome, RunOutcome::StoppedAtCheck);
            EXPECT_EQ(runHost.events, Names{warning});
            EXPECT_EQ(::entries(documents), Names{"mine.001"});
        }
        // The link goes first, as rmdir() takes only an empty folder. The holder must go too:
        // "team" and "own" are each used by two cases, and mkdir() fails on a name that exists.
        ASSERT_EQ(unlink(link.c_str()), 0);
        ASSERT_EQ(rmdir(holder.c_str()), 0);
    }
}

// Folders on the way, and the folder itself, may belong to anyone: the user chose them.
TEST_F(RenameRunTest, AFolderOfAnotherAccountIsRenamedIn) {
    makeDir("team");
    makeDir("team/in");
    touch("team/in/a.001");
    // Ownership is given away last, after the entries are made and after chmod(), which only the
    // owner or a privileged user may call. Mode 0777 still lets the user rename inside. The test
    // puts no link on this path, so the foreign owner alone must not stop the run.
    for (const char* path : {"team", "team/in"}) {
        ASSERT_EQ(chmod(dir.path(path).c_str(), 0777), 0);
        ASSERT_EQ(chown(dir.path(path).c_str(), SecondAccount::uid, SecondAccount::gid), 0);
    }
    folder = dir.path("team/in");
    EXPECT_EQ(run("001").outcome, RunOutcome::Completed);
    EXPECT_EQ(::entries(folder), Names{"a001.hgl"});
}
