#include "app/core/ParameterFile.h"

#include "FaultFs.h"
#include "SecondAccount.h"
#include "SmallTmpfs.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "app/core/JournalStore.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using extora::ParameterValues;

TEST(ParameterFile, Reading) {
    struct Case {
        const char* name;
        std::string bytes;
        ParameterValues values;
    };
    const Case cases[] = {
        {"CR LF lines",
         "/data\r\n001\r\nhgl\r\n/tmp/l.txt\r\n",
         {"/data", "001", "hgl", "/tmp/l.txt"}},
        {"last line without end", "/d\r\n*\r\nhgl\r\nlist", {"/d", "*", "hgl", "list"}},
        {"CR alone ends a line", "/d\r*\rhgl\rlist\r", {"/d", "*", "hgl", "list"}},
        {"LF alone stays in the value", "/d\n*\nhgl\nlist\n", {"/d\n*\nhgl\nlist\n", "", "", ""}},
        {"LF after LF line end", "/d\r\n\n*\r\n", {"/d", "\n*", "", ""}},
        {"Ctrl-Z ends the text", "/d\r\n*\x1a\r\nhgl\r\nlist\r\n", {"/d", "*", "", ""}},
        {"Ctrl-Z at a line start", "/d\r\n\x1ahgl\r\n", {"/d", "", "", ""}},
        {"only the first Ctrl-Z counts", "/d\r\n*\x1a\r\nhgl\x1a\r\nlist\r\n", {"/d", "*", "", ""}},
        {"two lines", "/d\r\n*\r\n", {"/d", "*", "", ""}},
        {"empty file", "", {"", "", "", ""}},
        {"empty lines", "\r\n\r\n\r\n\r\n", {"", "", "", ""}},
        {"blanks kept", " /d \r\n * \r\n\thgl\r\nl \r\n", {" /d ", " * ", "\thgl", "l "}},
        {"more than four lines", "a\r\nb\r\nc\r\nd\r\ne\r\n", {"a", "b", "c", "d"}},
        {"raw bytes", "/caf\xe9\r\n\xff\r\n\r\n\r\n", {"/caf\xe9", "\xff", "", ""}},
        {"NUL inside a value", std::string("a\0b\r\n", 5), {std::string("a\0b", 3), "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(extora::parseParameterText(c.bytes), c.values);
    }
}

TEST(ParameterFile, SaveAndLoadKeepEveryValue) {
    TempDir dir;
    const std::string path = dir.path("Extora.par");
    std::ofstream(path) << "longer old content\r\nthat must go\r\n\r\n\r\n\r\n";
    const ParameterValues values{" /my dir ", "*", "hgl", ""};
    ASSERT_TRUE(extora::saveParameterFile(path, values).ok);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), " /my dir \r\n*\r\nhgl\r\n\r\n");
    EXPECT_EQ(extora::loadParameterFile(path).values, values);
}

TEST(ParameterFile, MissingOrUnwritable) {
    TempDir dir;
    EXPECT_EQ(extora::loadParameterFile(dir.path("Extora.par")).values, std::nullopt);
    EXPECT_EQ(extora::loadParameterFile(dir.path()).values, std::nullopt);
    writeFile(dir.path("a file"), "x");
    EXPECT_FALSE(extora::saveParameterFile(dir.path("a file/absent/Extora.par"), {}).ok);
    EXPECT_FALSE(extora::saveParameterFile(dir.path(), {}).ok);
}

TEST(ParameterFile, FailedSaveKeepsThePreviousSettings) {
    SmallTmpfs fs;
    if (!fs.mounted())
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    const std::string path = fs.path("Extora.par");
    const ParameterValues previous{"/data", "001", "hgl", "/data/list.txt"};
    ASSERT_TRUE(extora::saveParameterFile(path, previous).ok);
    ASSERT_TRUE(fs.fill("filler"));

    EXPECT_FALSE(extora::saveParameterFile(path, {std::string(8000, 'f'), "*", "x", ""}).ok);
    EXPECT_EQ(extora::loadParameterFile(path).values, previous);
}

} // namespace

namespace {

TEST(ParameterFile, SavingMakesTheSettingsFolder) {
    TempDir dir;
    const std::string path = dir.path("config/extora/Extora.par");
    const ParameterValues values{"/data", "001", "hgl", ""};
    ASSERT_TRUE(extora::saveParameterFile(path, values).ok);
    EXPECT_EQ(extora::loadParameterFile(path).values, values);
    struct stat st {};
    ASSERT_EQ(stat(dir.path("config/extora").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(ParameterFile, WhatIsNoParameterFileCannotBeOpened) {
    TempDir dir;
    const std::string shared = dir.path("shared");
    ASSERT_EQ(mkdir(shared.c_str(), 0777), 0);
    ASSERT_EQ(chmod(shared.c_str(), 0777), 0);
    writeFile(dir.path("real.par"), "/data\r\n");
    ASSERT_EQ(mkfifo(dir.path("fifo.par").c_str(), 0600), 0);
    writeFile(dir.path("big.par"), std::string(extora::maxParameterFileBytes + 1, 'x'));
    ASSERT_EQ(symlink("/dev/zero", dir.path("zero.par").c_str()), 0);
    ASSERT_EQ(symlink(dir.path("real.par").c_str(), dir.path("own.par").c_str()), 0);
    ASSERT_EQ(symlink(dir.path("real.par").c_str(), dir.path("planted.par").c_str()), 0);
    ASSERT_EQ(lchown(dir.path("planted.par").c_str(), SecondAccount::uid, SecondAccount::gid), 0);
    ASSERT_EQ(symlink(dir.path("real.par").c_str(), (shared + "/Extora.par").c_str()), 0);

    EXPECT_EQ(extora::loadParameterFile(dir.path("own.par")).values->folder, "/data");
    for (const std::string& path : {dir.path("fifo.par"), dir.path("big.par"), dir.path("zero.par"),
                                    dir.path("planted.par"), shared + "/Extora.par"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(extora::loadParameterFile(path).values, std::nullopt);
    }
    // The planted links are not written through either.
    EXPECT_FALSE(extora::saveParameterFile(dir.path("planted.par"), {}).ok);
    EXPECT_FALSE(extora::saveParameterFile(shared + "/Extora.par", {}).ok);
    EXPECT_EQ(readFile(dir.path("real.par")), "/data\r\n");
}

} // namespace

namespace {

// Two accounts in one group and a shared folder holding a shared copy of the program: settings
// another account could have written are not the user's, so they are not read (the same as a
// file that cannot be opened: the caller warns and keeps the defaults).
TEST(ParameterFile, SettingsOthersCouldHaveWrittenAreNotRead) {
    using Problem = extora::ParameterFileProblem;
    struct Case {
        const char* name;
        bool byAttacker; // written by the other account, else by the user
        mode_t mode;
        bool inAttackersFolder;
        bool secondName; // another name in the shared folder (a hard link) leads to the file
        Problem problem;
    };
    const Case cases[] = {
        {"the user's own file", false, 0644, false, false, Problem::None},
        {"another account's file anyone can write", true, 0666, false, false, Problem::NotOwn},
        {"another account's file", true, 0644, false, false, Problem::NotOwn},
        {"the user's file anyone can write", false, 0666, false, false, Problem::OthersCanWrite},
        {"the user's file its group can write", false, 0664, false, false, Problem::OthersCanWrite},
        {"the user's file in a folder another account made", false, 0644, true, false,
         Problem::Unreadable},
        {"the user's file with a second name", false, 0644, false, true, Problem::MoreThanOneName},
    };
    const ParameterValues planted{"/home/user", "*", "hgl", ".bashrc"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
        const std::string team = dir.path("team");
        ASSERT_EQ(mkdir(team.c_str(), 0775), 0);
        ASSERT_EQ(chown(team.c_str(), 0, SecondAccount::gid), 0);
        ASSERT_EQ(chmod(team.c_str(), 0775), 0);
        std::string folder = team;
        if (c.inAttackersFolder) {
            folder = team + "/extora";
            ASSERT_TRUE(SecondAccount::run([&] { return mkdir(folder.c_str(), 0777) == 0; }));
        }
        const std::string path = folder + "/Extora.par";
        const std::string text = extora::formatParameterText(planted);
        const auto write = [&] {
            writeFile(path, text);
            return chmod(path.c_str(), c.mode) == 0;
        };
        if (c.byAttacker)
            ASSERT_TRUE(SecondAccount::run(write));
        else
            ASSERT_TRUE(write());
        if (c.secondName) {
            ASSERT_EQ(link(path.c_str(), (team + "/planted").c_str()), 0);
        }

        const extora::ParameterFileLoad loaded = extora::loadParameterFile(path);
        EXPECT_EQ(loaded.problem, c.problem);
        EXPECT_EQ(loaded.values.has_value(), c.problem == Problem::None);
        if (c.problem == Problem::None) {
            EXPECT_EQ(loaded.values, planted);
        }
    }
}

// Saved settings are read back whatever the umask: the file is never made writable by group
// or others, and a save takes those bits away from an older file.
TEST(ParameterFile, SavedFilesAreNeverWritableByOthers) {
    TempDir dir;
    const std::string path = dir.path("Extora.par");
    const mode_t old = umask(0);
    const bool saved = extora::saveParameterFile(path, {"/a", "*", "hgl", ""}).ok;
    umask(old);
    ASSERT_TRUE(saved);
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    ASSERT_EQ(chmod(path.c_str(), 0664), 0);
    EXPECT_EQ(extora::loadParameterFile(path).values, std::nullopt);
    ASSERT_TRUE(extora::saveParameterFile(path, {"/b", "*", "hgl", ""}).ok);
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    EXPECT_EQ(extora::loadParameterFile(path).values->folder, "/b");
}

} // namespace

namespace {

// Two accounts in one group and a shared folder `team` on the way to the settings or the state
// folder (XDG_CONFIG_HOME, XDG_STATE_HOME): the missing levels are made only through links the
// rule follows, so another account's link leads to no new folder at its target.
TEST(FolderMakingAttack, NoFolderIsMadeThroughALinkTheRuleDoesNotFollow) {
    struct Case {
        const char* name;
        const char* linkIn; // "team" or "home"
        bool byAttacker;
        bool made;
    };
    const Case cases[] = {
        {"another account's link in the shared folder", "team", true, false},
        {"the user's link in the shared folder", "team", false, false},
        {"the user's link in the user's folder", "home", false, true},
    };
    for (const Case& c : cases) {
        for (const bool settings : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (settings ? ", settings" : ", journals"));
            TempDir dir;
            ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
            const std::string home = dir.path("home");
            const std::string target = dir.path("target");
            ASSERT_EQ(mkdir(home.c_str(), 0755), 0);
            ASSERT_EQ(mkdir(target.c_str(), 0755), 0);
            const std::string team = dir.path("team");
            ASSERT_EQ(mkdir(team.c_str(), 0775), 0);
            ASSERT_EQ(chown(team.c_str(), 0, SecondAccount::gid), 0);
            ASSERT_EQ(chmod(team.c_str(), 0775), 0);
            const std::string link = dir.path(c.linkIn) + "/link";
            const auto makeLink = [&] { return symlink(target.c_str(), link.c_str()) == 0; };
            if (c.byAttacker)
                ASSERT_TRUE(SecondAccount::run(makeLink));
            else
                ASSERT_TRUE(makeLink());

            bool saved = false;
            if (settings) {
                saved = extora::saveParameterFile(link + "/config/extora/Extora.par", {}).ok;
            } else {
                const extora::JournalStore store(link + "/state/extora", [](const std::string&) {});
                saved = store.createJournal().fd.valid();
            }
            EXPECT_EQ(saved, c.made);
            EXPECT_EQ(entries(target).empty(), !c.made);
        }
    }
}

} // namespace

namespace {

// Where the folder takes no new file (the user's file in a folder of root's), the save is not
// made in place, which a kill or a full disk would leave empty or cut: the old settings stay.
TEST(ParameterFile, ASaveThatCannotReplaceTheFileLeavesItWhole) {
    for (const bool fullDisk : {false, true}) {
        SCOPED_TRACE(fullDisk ? "full disk" : "room left");
        SmallTmpfs fs;
        if (!fs.mounted())
            GTEST_SKIP() << "mounting a tmpfs is not permitted here";
        ASSERT_EQ(chmod(fs.path().c_str(), 0755), 0);
        const std::string path = fs.path("Extora.par");
        const ParameterValues previous{"/data", "001", "hgl", "/data/list.txt"};
        writeFile(path, extora::formatParameterText(previous));
        ASSERT_EQ(chown(path.c_str(), SecondAccount::uid, SecondAccount::gid), 0);
        if (fullDisk) {
            ASSERT_TRUE(fs.fill("filler"));
        }

        EXPECT_FALSE(SecondAccount::run([&] {
            return extora::saveParameterFile(path, {std::string(6000, 'f'), "*", "x", ""}).ok;
        }));
        EXPECT_EQ(readFile(path), extora::formatParameterText(previous));
    }
}

} // namespace

namespace {

// A read that fails (EIO from a failing disk), at the first read or a later one, is no shorter
// file: nothing is read, and the errno says why.
TEST(ParameterFile, AReadErrorIsReportedNotTakenForAShortFile) {
    for (const long goodReads : {0L, 1L}) {
        SCOPED_TRACE(goodReads);
        FaultFs fs;
        if (!fs.skipReason().empty())
            GTEST_SKIP() << fs.skipReason();
        // Larger than one read, so that a later read can fail after a first part came.
        writeFile(fs.source("Extora.par"), "/data\r\n001\r\nhgl\r\n" + std::string(200000, 'x'));
        ASSERT_TRUE(fs.failReads("Extora.par", goodReads));
        const extora::ParameterFileLoad load = extora::loadParameterFile(fs.path("Extora.par"));
        EXPECT_EQ(load.values, std::nullopt);
        EXPECT_EQ(load.problem, extora::ParameterFileProblem::Unreadable);
        EXPECT_EQ(load.error, EIO);
    }
}

} // namespace
