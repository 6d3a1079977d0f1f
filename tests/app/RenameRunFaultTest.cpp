// The rename run under faults on real folders: the folder or its entries change while the run is
// under way (made to happen at the first result line, through the host), the folder stops taking
// renames, the result list's file system is full. Each run must end with a line per listed entry,
// a count that matches, and nothing lost.
#include "ImmutableFolder.h"
#include "RecordingHost.h"
#include "SecondAccount.h"
#include "SmallTmpfs.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "app/core/RenameRun.h"
#include "app/core/Settings.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using extora::RunOutcome;
using extora::RunResult;
using Names = std::vector<std::string>;

// Calls `atClear` when the run clears the list box (after its listing, before its first rename)
// and `atFirstLine` with the name the first result line is about, before recording the line.
class InterleavingHost : public RecordingHost {
public:
    void clearListBox() override {
        if (atClear)
            atClear();
        RecordingHost::clearListBox();
    }
    void addListBoxLine(std::string_view line) override {
        if (atFirstLine && !called) {
            called = true;
            const std::size_t start = line.find(' ', 2) + 1;
            atFirstLine(std::string(line.substr(start, line.find(" --> ") - start)));
        }
        RecordingHost::addListBoxLine(line);
    }

    std::function<void()> atClear;
    std::function<void(const std::string& firstName)> atFirstLine;
    bool called = false;
};

class RenameRunFaultTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(mkdir(folder.c_str(), 0755), 0); }

    // Files "<letter>.x" holding their own names.
    void populate(const std::string& letters) {
        for (char c : letters)
            writeFile(folder + "/" + c + ".x", std::string(1, c) + ".x");
    }
    RunResult run() {
        settings.FileListFname = listFile;
        return extora::runRename({folder, "x", "hgl", settings.FileListFname, settings.AutoRun},
                                 host);
    }
    Names lines() const { return host.lines(); }
    std::string lineOf(const std::string& name) const {
        for (const std::string& line : lines())
            if (line.find(" " + name) != std::string::npos)
                return line;
        return "";
    }
    // The result list holds exactly the lines of the list box, and they are numbered 1..n.
    void expectListMatchesLines() const {
        std::string expected;
        const Names got = lines();
        for (std::size_t i = 0; i < got.size(); ++i) {
            expected += got[i] + "\r\n";
            EXPECT_EQ(got[i].substr(2, std::to_string(i + 1).size() + 1),
                      std::to_string(i + 1) + " ");
        }
        EXPECT_EQ(readFile(listFile), expected);
    }
    // The entries, still unrenamed, that the run had listed and not yet reached.
    static Names others(const std::string& first, const std::string& letters) {
        Names names;
        for (char c : letters)
            if (std::string(1, c) + ".x" != first)
                names.push_back(std::string(1, c) + ".x");
        return names;
    }
    std::string closingMessage() const { return host.events[host.events.size() - 2]; }

    TempDir home;
    std::string folder = home.path("work");
    std::string listFile = home.path("list.txt");
    extora::Settings settings;
    InterleavingHost host;
};

TEST_F(RenameRunFaultTest, EntriesVanishOrAppearAfterTheListing) {
    populate("abcd");
    Names rest;
    host.atFirstLine = [&](const std::string& first) {
        rest = others(first, "abcd");
        ASSERT_EQ(unlink((folder + "/" + rest[0]).c_str()), 0); // vanishes
        const std::string taken = rest[1].substr(0, 1) + "x.hgl";
        writeFile(folder + "/" + taken, "theirs"); // its new name is taken
        writeFile(folder + "/e.x", "e.x");         // appears: not listed, left alone
    };
    const RunResult result = run();
    ASSERT_EQ(rest.size(), 3u);

    EXPECT_EQ(result.outcome, RunOutcome::Completed);
    EXPECT_EQ(result.entries, 4u);
    EXPECT_EQ(result.errors, 2u);
    EXPECT_EQ(lineOf(rest[0]).substr(0, 2), "* ");
    EXPECT_EQ(lineOf(rest[1]).substr(0, 2), "* ");
    EXPECT_EQ(lineOf(rest[2]).substr(0, 2), "  ");
    EXPECT_EQ(readFile(folder + "/" + rest[1]), rest[1]);
    EXPECT_EQ(readFile(folder + "/" + rest[1].substr(0, 1) + "x.hgl"), "theirs");
    EXPECT_EQ(readFile(folder + "/e.x"), "e.x");
    EXPECT_EQ(entries(folder).size(), 5u); // 4 listed - 1 vanished + 1 taken name + e.x
    EXPECT_EQ(closingMessage(), "confirm:2 error generation");
    expectListMatchesLines();
}

// The run keeps to the folder it checked and listed: when its path is moved away and a new folder
// with entries of the same names takes its place, the listed entries are renamed where their
// folder went and the new folder is not touched.
TEST_F(RenameRunFaultTest, FolderMovedAndReplacedDuringTheRun) {
    struct Case {
        const char* name;
        bool afterFirstRename;
    };
    for (const Case c :
         {Case{"between listing and renames", false}, Case{"after the first rename", true}}) {
        SCOPED_TRACE(c.name);
        TempDir place;
        const std::string moved = home.path("moved"), work = place.path("work");
        ASSERT_EQ(mkdir(work.c_str(), 0755), 0);
        for (const char* name : {"a.x", "b.x", "c.x"})
            writeFile(work + "/" + name, name);
        const auto replace = [&](const std::string& first) {
            ASSERT_EQ(rename(work.c_str(), moved.c_str()), 0);
            ASSERT_EQ(mkdir(work.c_str(), 0755), 0);
            for (const std::string& name : others(first, "abc"))
                writeFile(work + "/" + name, "decoy");
        };
        InterleavingHost h;
        if (c.afterFirstRename)
            h.atFirstLine = replace;
        else
            h.atClear = [&] { replace(""); };
        settings.FileListFname.clear();
        const RunResult result =
            extora::runRename({work, "x", "hgl", settings.FileListFname, settings.AutoRun}, h);

        EXPECT_EQ(result.errors, 0u);
        EXPECT_EQ(entries(moved), (Names{"ax.hgl", "bx.hgl", "cx.hgl"}));
        EXPECT_EQ(readFile(moved + "/bx.hgl"), "b.x");
        const Names decoys = entries(work);
        EXPECT_EQ(decoys.size(), c.afterFirstRename ? 2u : 3u);
        for (const std::string& name : decoys)
            EXPECT_EQ(readFile(work + "/" + name), "decoy");
        ASSERT_EQ(rename(moved.c_str(), place.path("gone").c_str()), 0); // removed with `place`
    }
}

TEST_F(RenameRunFaultTest, FolderRemovedDuringTheRun) {
    populate("abc");
    host.atFirstLine = [&](const std::string& first) {
        ASSERT_EQ(unlink((folder + "/" + first.substr(0, 1) + "x.hgl").c_str()), 0);
        for (const std::string& name : others(first, "abc"))
            ASSERT_EQ(unlink((folder + "/" + name).c_str()), 0);
        ASSERT_EQ(rmdir(folder.c_str()), 0);
    };
    const RunResult result = run();

    EXPECT_EQ(result.outcome, RunOutcome::Completed);
    EXPECT_EQ(result.entries, 3u);
    EXPECT_EQ(result.errors, 2u);
    EXPECT_EQ(closingMessage(), "confirm:2 error generation");
    expectListMatchesLines();
}

TEST_F(RenameRunFaultTest, FolderStopsTakingRenamesDuringTheRun) {
    populate("abc");
    ImmutableFolder lock;
    bool locked = false;
    host.atFirstLine = [&](const std::string&) { locked = lock.set(folder); };
    const RunResult result = run();
    if (!locked)
        GTEST_SKIP() << "the immutable attribute cannot be set here";

    EXPECT_EQ(result.outcome, RunOutcome::Completed);
    EXPECT_EQ(result.errors, 2u);
    const Names now = entries(folder);
    EXPECT_EQ(now.size(), 3u);
    for (const std::string& name : now)
        EXPECT_EQ(readFile(folder + "/" + name).substr(0, 1), name.substr(0, 1));
    EXPECT_EQ(closingMessage(), "confirm:2 error generation");
    expectListMatchesLines();
}

// Errors while writing the result list are not reported: the renames all happen, the list box
// holds every line, and the file keeps what fitted, a leading part of the lines.
TEST_F(RenameRunFaultTest, ResultListOnAFullFileSystem) {
    SmallTmpfs fs;
    if (!fs.mounted())
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    struct Case {
        const char* name;
        bool fullFromTheStart;
    };
    for (const Case c : {Case{"full before the run", true}, Case{"fills during the run", false}}) {
        SCOPED_TRACE(c.name);
        TempDir work;
        constexpr int count = 3000; // about 100 KB of lines, more than the 64 KB file system
        for (int i = 0; i < count; ++i)
            writeFile(work.path("entry-with-a-longer-name-" + std::to_string(i) + ".x"), "");
        unlink(fs.path("filler").c_str());
        if (c.fullFromTheStart) {
            ASSERT_TRUE(fs.fill("filler"));
        }

        InterleavingHost h;
        settings.FileListFname = fs.path("list.txt");
        const RunResult result = extora::runRename(
            {work.path(), "x", "hgl", settings.FileListFname, settings.AutoRun}, h);
        EXPECT_EQ(result.outcome, RunOutcome::Completed);
        EXPECT_EQ(result.errors, 0u);
        EXPECT_FALSE(result.resultListComplete);
        const Names renamed = entries(work.path());
        EXPECT_EQ(renamed.size(), std::size_t(count));
        EXPECT_TRUE(std::all_of(renamed.begin(), renamed.end(),
                                [](const std::string& name) { return name.ends_with("x.hgl"); }));
        EXPECT_EQ(h.events.back(), "close");
        EXPECT_EQ(h.events[h.events.size() - 2], "confirm:Normal end");

        std::string all;
        for (const std::string& e : h.events)
            if (e.rfind("line:", 0) == 0)
                all += e.substr(5) + "\r\n";
        const std::string kept = readFile(fs.path("list.txt"));
        EXPECT_LT(kept.size(), all.size());
        EXPECT_EQ(all.substr(0, kept.size()), kept);
        if (c.fullFromTheStart) {
            EXPECT_EQ(kept, "");
        }
    }
}

// Uses up every descriptor the process may hold for the object's life.
class NoDescriptorsLeft {
public:
    NoDescriptorsLeft() {
        getrlimit(RLIMIT_NOFILE, &old_);
        struct rlimit low = old_;
        low.rlim_cur = std::min<rlim_t>(old_.rlim_cur, 256);
        setrlimit(RLIMIT_NOFILE, &low);
        for (int fd; (fd = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            held_.push_back(fd);
    }
    ~NoDescriptorsLeft() {
        for (int fd : held_)
            close(fd);
        setrlimit(RLIMIT_NOFILE, &old_);
    }

private:
    struct rlimit old_ {};
    std::vector<int> held_;
};

TEST_F(RenameRunFaultTest, FolderThatCannotBeReadStopsTheRun) {
    populate("ab");
    const std::string expected =
        "warning:" + folder + "Folder cannot be read! (Too many open files)";
    // Under the sanitizers, the first virtual call on a host checks its type with the help of a
    // pipe: a first run (on a folder that is not there) makes that call while descriptors are left.
    extora::runRename({home.path("missing"), "x", "hgl", "", settings.AutoRun}, host);
    host.events.clear();
    {
        const NoDescriptorsLeft exhausted;
        const RunResult result = run();
        EXPECT_EQ(result.outcome, RunOutcome::StoppedAtCheck);
    }
    EXPECT_EQ(host.events, Names{expected});

    // A folder the user may not list, seen by a user other than root.
    ASSERT_EQ(chmod(home.path().c_str(), 0755), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0300), 0);
    EXPECT_TRUE(SecondAccount::run([&] {
        RecordingHost other;
        settings.FileListFname.clear();
        const RunResult result = extora::runRename(
            {folder, "x", "hgl", settings.FileListFname, settings.AutoRun}, other);
        return result.outcome == RunOutcome::StoppedAtCheck &&
               other.events ==
                   Names{"warning:" + folder + "Folder cannot be read! (Permission denied)"};
    }));
    EXPECT_EQ(entries(folder), (Names{"a.x", "b.x"}));
    EXPECT_FALSE(std::ifstream(listFile).good());
}

} // namespace
