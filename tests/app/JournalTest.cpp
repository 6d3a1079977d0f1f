#include "RecordingHost.h"
#include "SecondAccount.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "app/core/FolderIdentity.h"
#include "app/core/JournalLock.h"
#include "app/core/JournalReader.h"
#include "app/core/JournalStore.h"
#include "app/core/RenameEngine.h"
#include "app/core/RenameJournal.h"
#include "app/core/RenamePreview.h"
#include "app/core/RenameRules.h"
#include "app/core/RenameRun.h"
#include "app/core/UndoRun.h"
#include "platform/fs/RenameInFolder.h"
#include "platform/fs/TrustedPath.h"

#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <poll.h>
#include <set>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using extora::JournalPair;
using Events = std::vector<std::string>;
using Names = std::vector<std::string>;

class JournalTest : public testing::Test {
protected:
    // A journal of the writer (version 5: the folder born at 1700000000.5, pair k's entry inode
    // 100 + k on device 7 as its rename left it, for the pairs renamed), the same with each
    // identity ahead of its rename in versions 4 and 3, without identities in version 2, or in
    // version 1 bytes, for "/some/folder\nwith a line feed" (device 7, inode 42) with the new
    // extension
    // ".hgl".
    std::string writeJournal(int version, const std::vector<std::string>& oldNames,
                             const std::string& outcomes) {
        extora::NewJournalFile file = store.createJournal();
        const std::string path = file.path;
        const std::string folderPath = "/some/folder\nwith a line feed";
        if (version == 1) {
            std::string bytes = "extora-journal 1\nfolder " + std::to_string(folderPath.size()) +
                                " " + folderPath + "\ndevice 7 42\n";
            std::size_t n = 0;
            for (const std::string& name : oldNames) {
                const std::string newName = extora::newNameFor(name, ".hgl");
                bytes += "p " + std::to_string(++n) + " " + std::to_string(name.size()) + " " +
                         std::to_string(newName.size()) + " " + name + " " + newName + "\n";
            }
            writeFile(path, bytes + "r " + outcomes + "\n");
            return path;
        }
        extora::RenameJournal journal;
        const extora::FolderIdentity folderId =
            version >= 3 ? extora::FolderIdentity{{7, 42}, true, 1700000000, 5}
                         : extora::FolderIdentity{{7, 42}};
        EXPECT_TRUE(journal.create(std::move(file), folderPath, folderId, ".hgl"));
        ino_t inode = 100;
        for (const std::string& name : oldNames)
            journal.addPair(name, version == 3 || version == 4
                                      ? std::optional<extora::EntryId>({7, ++inode})
                                      : std::nullopt);
        EXPECT_TRUE(journal.writeBlock());
        inode = 100;
        for (const char c : outcomes) {
            journal.addOutcome(c == '+');
            ++inode;
            if (version == 5)
                journal.addRenamedIdentity(c == '+' ? std::optional<extora::EntryId>({7, inode})
                                                    : std::nullopt);
        }
        EXPECT_TRUE(journal.writeOutcomes());
        if (version < 5) {
            std::string bytes = readFile(path);
            bytes[std::string("extora-journal ").size()] = static_cast<char>('0' + version);
            writeFile(path, bytes);
        }
        return path;
    }
    extora::RunResult run(const std::string& oldExt = "001") {
        RecordingHost host;
        return extora::runRename({folder, oldExt, "hgl", "", true}, host, &store);
    }
    // The journal at `path` as the store opens it, or nothing when the store refuses it.
    std::optional<extora::JournalContents> readBack(const std::string& path) {
        platform::UniqueFd file =
            store.openJournal(path.substr(path.rfind('/') + 1), /*forMarking=*/true);
        if (!file)
            return std::nullopt;
        std::optional<extora::JournalContents> journal = extora::readJournal(file.get(), path);
        if (journal)
            journal->file = std::move(file);
        return journal;
    }
    Events undo(bool dryRun = false) {
        RecordingHost host;
        const std::optional<extora::JournalContents> journal = store.newestNotUndone();
        EXPECT_TRUE(journal);
        if (journal)
            extora::runUndo(*journal, host, dryRun);
        return host.events;
    }

    TempDir dir;
    std::string folder = dir.path("folder");
    extora::JournalStore store{dir.path("state/extora")};
};

TEST_F(JournalTest, BothVersionsReadNamesOfAnyBytesUpToATornTail) {
    struct Case {
        const char* name;
        int version;
        std::string tail; // what a killed run left after the last complete record
    };
    const Case cases[] = {
        {"version 1, torn pair", 1, "p 4 5 8 d.0"},
        {"version 2, torn pair", 2, "p 5 d.0"},
        {"version 2, torn name length", 2, "p 1"},
        {"version 2, torn outcomes", 2, "r +"},
        {"version 2, record of unknown kind", 2, "q 1\n"},
        {"version 3, torn pair", 3, "p 5 d.001 id=7:1"},
        {"version 4, torn pair", 4, "p 5 d.001 id=7:1"},
        {"version 5, torn pair", 5, "p 5 d.001"},
        {"version 5, torn identities", 5, "a 7:9 -"},
        {"version 5, identities for more pairs than have outcomes", 5, "a 7:9 7:9 7:9\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path =
            writeJournal(c.version, {"a b\n.001", "\xff\xfe.x", "c.001"}, "+-");
        const std::size_t complete = readFile(path).size();
        writeFile(path, readFile(path) + c.tail);
        const std::optional<extora::JournalContents> journal = readBack(path);
        ASSERT_TRUE(journal);
        EXPECT_EQ(journal->version, c.version);
        EXPECT_EQ(journal->folder, "/some/folder\nwith a line feed");
        EXPECT_EQ(journal->folderId.id.device, 7u);
        EXPECT_EQ(journal->folderId.id.inode, 42u);
        EXPECT_EQ(journal->validLength, complete);
        ASSERT_EQ(journal->pairs.size(), 3u);
        EXPECT_EQ(journal->pairs[0].oldName, "a b\n.001");
        EXPECT_EQ(journal->pairs[0].newName, "a b\n001.hgl");
        EXPECT_EQ(journal->pairs[1].newName, "\xff\xfex.hgl");
        EXPECT_EQ(journal->pairs[2].n, 3u);
        EXPECT_EQ(journal->pairs[0].outcome, JournalPair::Outcome::Renamed);
        EXPECT_EQ(journal->pairs[1].outcome, JournalPair::Outcome::Failed);
        EXPECT_EQ(journal->pairs[2].outcome, JournalPair::Outcome::Unknown);
        EXPECT_FALSE(journal->finished);
        EXPECT_EQ(journal->folderId.hasBirth, c.version >= 3);
        if (c.version >= 3) {
            EXPECT_EQ(journal->folderId.birthSeconds, 1700000000);
            EXPECT_EQ(journal->folderId.birthNanoseconds, 5u);
        }
        if (c.version == 3 || c.version == 4) {
            EXPECT_EQ(journal->pairs[2].id, (extora::EntryId{7, 103}));
        } else if (c.version == 5) {
            EXPECT_EQ(journal->pairs[0].id, (extora::EntryId{7, 101}));
            EXPECT_FALSE(journal->pairs[1].id) << "not renamed";
            EXPECT_FALSE(journal->pairs[2].id) << "no outcome";
        } else {
            EXPECT_FALSE(journal->pairs[2].id);
        }

        EXPECT_TRUE(store.hasRunToUndo());
        ASSERT_TRUE(extora::RenameJournal::markUndone(*journal));
        EXPECT_FALSE(store.hasRunToUndo());
        const std::optional<extora::JournalContents> marked = readBack(path);
        ASSERT_TRUE(marked);
        EXPECT_TRUE(marked->undone);
        EXPECT_EQ(marked->pairs.size(), 3u);
        std::remove(path.c_str());
    }
}

TEST_F(JournalTest, MalformedJournalsAreNotRead) {
    const std::string path = store.createJournal().path;
    for (const std::string bytes :
         {"", "extora-journal 3\nfolder 1 /\ndevice 1 2\n",
          "extora-journal 2\nfolder 1 /\ndevice 1 2\n", "extora-journal 2\nfolder 99999 /\n"}) {
        writeFile(path, bytes);
        EXPECT_FALSE(readBack(path)) << bytes;
    }
}

// Fields after a pair's name are for later additions (an entry's identity): passed over. A torn
// record after the end record leaves the run finished.
TEST_F(JournalTest, FieldsAfterANameArePassedOver) {
    const std::string path = writeJournal(2, {}, "");
    writeFile(path, readFile(path) + "p 5 a.001 id=1:2 more=3\np 5 b.001\nr ++\nend 2 0\nend 2");
    const std::optional<extora::JournalContents> journal = readBack(path);
    ASSERT_TRUE(journal);
    ASSERT_EQ(journal->pairs.size(), 2u);
    EXPECT_EQ(journal->pairs[0].oldName, "a.001");
    EXPECT_EQ(journal->pairs[1].newName, "b001.hgl");
    EXPECT_TRUE(journal->finished);
}

// A run journalled in today's format (version 1) still undoes.
TEST_F(JournalTest, AVersionOneJournalUndoes) {
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    writeFile(folder + "/a001.hgl", "a");
    writeFile(folder + "/b.001", "b");
    char resolved[PATH_MAX];
    ASSERT_TRUE(realpath(folder.c_str(), resolved));
    struct stat st {};
    ASSERT_EQ(stat(folder.c_str(), &st), 0);
    writeFile(store.createJournal().path,
              "extora-journal 1\nfolder " + std::to_string(strlen(resolved)) + " " + resolved +
                  "\ndevice " + std::to_string(st.st_dev) + " " + std::to_string(st.st_ino) +
                  "\np 1 5 8 a.001 a001.hgl\np 2 5 8 b.001 b001.hgl\nr +-\nend 2 1\n");
    EXPECT_EQ(undo(), (Events{"clear", "line:  1 a001.hgl --> a.001"}));
    EXPECT_EQ(entries(folder), (Names{"a.001", "b.001"}));
    EXPECT_FALSE(store.hasRunToUndo());
}

TEST_F(JournalTest, TheNewestTenRunsAreKeptAndUndoneOnesAreSkipped) {
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    for (int i = 0; i < 12; ++i) {
        writeFile(folder + "/r" + std::to_string(i) + ".001", "x");
        ASSERT_EQ(run().entries, 1u);
    }
    const Names kept = store.journals();
    ASSERT_EQ(kept.size(), extora::JournalStore::runsKept);
    // Newest first: the last run renamed r11.001.
    EXPECT_EQ(readBack(kept[0])->pairs[0].oldName, "r11.001");
    EXPECT_EQ(readBack(kept[9])->pairs[0].oldName, "r2.001");

    EXPECT_EQ(undo(), (Events{"clear", "line:  1 r11001.hgl --> r11.001"}));
    EXPECT_EQ(undo(), (Events{"clear", "line:  1 r10001.hgl --> r10.001"}));
    EXPECT_EQ(store.journals().size(), 10u);
}

TEST_F(JournalTest, AFailedUndoIsRetriedOnTheSameRun) {
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    writeFile(folder + "/a.001", "a");
    writeFile(folder + "/b.001", "b");
    ASSERT_EQ(run().errors, 0u);
    writeFile(folder + "/a.001", "someone else's");

    const Events first = undo();
    EXPECT_TRUE(first == (Events{"clear", "line:  2 b001.hgl --> b.001", "line:* 1 a001.hgl"}) ||
                first == (Events{"clear", "line:* 2 a001.hgl", "line:  1 b001.hgl --> b.001"}))
        << "listing order decides the numbers";
    EXPECT_EQ(entries(folder), (Names{"a.001", "a001.hgl", "b.001"}));
    ASSERT_TRUE(store.hasRunToUndo());

    std::remove((folder + "/a.001").c_str());
    const Events second = undo();
    EXPECT_EQ(second.size(), 2u) << "only the entry left over gets a line";
    EXPECT_EQ(entries(folder), (Names{"a.001", "b.001"}));
    EXPECT_EQ(readFile(folder + "/a.001"), "a");
    EXPECT_FALSE(store.hasRunToUndo());
}

TEST_F(JournalTest, UndoNeverRenamesInAnotherFolderOfTheSamePath) {
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    writeFile(folder + "/a.001", "a");
    ASSERT_EQ(run().entries, 1u);
    ASSERT_EQ(rename(folder.c_str(), dir.path("moved").c_str()), 0);
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    writeFile(folder + "/a001.hgl", "another");

    char resolved[PATH_MAX];
    ASSERT_TRUE(realpath(folder.c_str(), resolved));
    EXPECT_EQ(undo(), Events{"warning:" + std::string(resolved) + "Folder does not exist!"});
    EXPECT_EQ(entries(folder), Names{"a001.hgl"});
    EXPECT_TRUE(store.hasRunToUndo());
}

// Runs `body` in a child process that is stopped after ten seconds: a reader that waits on a
// FIFO or dies on a huge file fails the test instead of hanging or ending it.
bool finishesWell(const std::function<bool()>& body) {
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        alarm(10);
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Two accounts in one group. The other account plants a journal that would have the user's
// undo rename keep/.bashrc to keep/bashrc.off; the user's store must not take it.
TEST(JournalAttack, JournalsInFoldersOthersControlAreNotUsed) {
    struct Case {
        const char* name;
        // Prepares the state folder `state` (the store is state/extora) and returns the folder
        // in which the attacker then makes extora/ and the journal, "" to use state itself.
        std::function<std::string(const TempDir&, const std::string& state)> prepare;
    };
    const Case cases[] = {
        {"the state folder made 0777",
         [](const TempDir&, const std::string& state) {
             EXPECT_EQ(mkdir(state.c_str(), 0777), 0);
             EXPECT_EQ(chmod(state.c_str(), 0777), 0);
             return std::string();
         }},
        {"the state folder a shared folder, extora/ made by the attacker",
         [](const TempDir&, const std::string& state) {
             EXPECT_EQ(mkdir(state.c_str(), 0775), 0);
             EXPECT_EQ(chown(state.c_str(), 0, SecondAccount::gid), 0);
             EXPECT_EQ(chmod(state.c_str(), 0775), 0);
             return std::string();
         }},
        {"the state folder a link to a folder of the attacker's",
         [](const TempDir& dir, const std::string& state) {
             const std::string theirs = dir.path("theirs");
             EXPECT_EQ(mkdir(theirs.c_str(), 0755), 0);
             EXPECT_EQ(chown(theirs.c_str(), SecondAccount::uid, SecondAccount::gid), 0);
             EXPECT_EQ(symlink(theirs.c_str(), state.c_str()), 0);
             return theirs;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
        const std::string keep = dir.path("keep");
        ASSERT_EQ(mkdir(keep.c_str(), 0755), 0);
        writeFile(keep + "/.bashrc", "user's shell settings\n");
        struct stat keepStat {};
        ASSERT_EQ(stat(keep.c_str(), &keepStat), 0);
        const std::string state = dir.path("state");
        std::string planted = c.prepare(dir, state);
        planted = (planted.empty() ? state : planted) + "/extora";
        ASSERT_TRUE(SecondAccount::run([&] {
            if (mkdir(planted.c_str(), 0777) != 0)
                return false;
            // Version 1 names both names: the undo would rename .bashrc to bashrc.off.
            writeFile(planted + "/run-00000000000000000001-1.journal",
                      "extora-journal 1\nfolder " + std::to_string(keep.size()) + " " + keep +
                          "\ndevice " + std::to_string(keepStat.st_dev) + " " +
                          std::to_string(keepStat.st_ino) +
                          "\np 1 10 7 bashrc.off .bashrc\nr +\nend 1 0\n");
            return exists(planted + "/run-00000000000000000001-1.journal");
        }));

        std::vector<std::string> notes;
        const extora::JournalStore store(state + "/extora",
                                         [&](const std::string& line) { notes.push_back(line); });
        EXPECT_FALSE(store.hasRunToUndo());
        const std::optional<extora::JournalContents> journal = store.newestNotUndone();
        EXPECT_FALSE(journal);
        if (journal) {
            RecordingHost host;
            extora::runUndo(*journal, host, false);
        }
        EXPECT_EQ(entries(keep), Names{".bashrc"});
        ASSERT_EQ(notes.size(), 2u);
        EXPECT_NE(notes[0].find("is not used"), std::string::npos) << notes[0];
        // Nor does a run write its journal there.
        EXPECT_FALSE(store.createJournal().fd);
    }
}

TEST_F(JournalTest, JournalsThatAreNoPlainFilesOfTheUsersAreSkippedWithANote) {
    struct Case {
        const char* name;
        std::function<bool(const std::string& path)> make;
        std::string reason;
    };
    const Case cases[] = {
        {"a FIFO", [](const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; },
         "it is not a regular file"},
        {"a sparse 100 GB file",
         [](const std::string& path) {
             writeFile(path, "extora-journal 1\n");
             return truncate(path.c_str(), 100LL << 30) == 0;
         },
         "it is larger than 1 GiB"},
        {"another account's file",
         [](const std::string& path) {
             writeFile(path, "extora-journal 1\n");
             return chown(path.c_str(), SecondAccount::uid, SecondAccount::gid) == 0;
         },
         "it is not a file of yours that only you can write"},
        {"a second name of another file",
         [&](const std::string& path) {
             writeFile(dir.path("other"), "extora-journal 1\n");
             return link(dir.path("other").c_str(), path.c_str()) == 0;
         },
         "it has more than one name (a hard link)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(platform::openPrivateFolder(store.folder(), true));
        const std::string path = dir.path("state/extora/run-99999999999999999999-1.journal");
        ASSERT_TRUE(c.make(path));
        EXPECT_TRUE(finishesWell([&] {
            std::vector<std::string> notes;
            const extora::JournalStore watched(
                store.folder(), [&](const std::string& line) { notes.push_back(line); });
            const bool none = !watched.hasRunToUndo() && !watched.newestNotUndone();
            return none && notes.size() == 2 && notes[0] == notes[1] &&
                   notes[0] == "extora: skipping the journal " + path + ": " + c.reason;
        }));
        std::remove(path.c_str());
    }
}

// The store checks its folder at its first use and keeps it: the folder's path swapped after
// that (for another folder of the user's, or a link to another account's folder) has the run's
// journal made, the old ones pruned, listed and read in the folder that was checked.
TEST_F(JournalTest, AFolderSwappedAfterTheCheckGetsNoJournal) {
    struct Case {
        const char* name;
        std::function<bool(const std::string& at, const std::string& other)> swapIn;
    };
    const Case cases[] = {
        {"another folder of the user's",
         [](const std::string& at, const std::string& other) {
             return rename(other.c_str(), at.c_str()) == 0;
         }},
        {"a link to another account's folder",
         [](const std::string& at, const std::string& other) {
             return chown(other.c_str(), SecondAccount::uid, SecondAccount::gid) == 0 &&
                    symlink(other.c_str(), at.c_str()) == 0 &&
                    lchown(at.c_str(), SecondAccount::uid, SecondAccount::gid) == 0;
         }},
    };
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    const auto tenOld = [](const std::string& in) {
        for (int i = 0; i < 10; ++i)
            writeFile(in + "/run-0000000000000000000" + std::to_string(i) + "-1.journal", "");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir state;
        const std::string path = state.path("extora");
        const std::string checked = state.path("checked");
        const std::string other = state.path("other");
        ASSERT_TRUE(platform::openPrivateFolder(path, true));
        ASSERT_EQ(mkdir(other.c_str(), 0700), 0);
        tenOld(path);
        tenOld(other);
        extora::JournalStore journals(path);
        ASSERT_EQ(journals.journals().size(), 10u);

        ASSERT_EQ(rename(path.c_str(), checked.c_str()), 0);
        ASSERT_TRUE(c.swapIn(path, other));
        writeFile(folder + "/a.001", "a");
        RecordingHost host;
        const extora::RunResult result =
            extora::runRename({folder, "001", "hgl", "", true}, host, &journals);
        EXPECT_EQ(result.journalError, "");

        const Names inChecked = entries(checked);
        ASSERT_EQ(inChecked.size(), 10u) << "the oldest one pruned";
        EXPECT_EQ(inChecked[0], "run-00000000000000000001-1.journal");
        EXPECT_NE(inChecked[9].find(std::to_string(getpid())), std::string::npos);
        EXPECT_EQ(entries(path).size(), 10u) << "what is at the path now is left alone";
        EXPECT_EQ(journals.journals().front(), path + "/" + inChecked[9]);
        const std::optional<extora::JournalContents> journal = journals.newestNotUndone();
        ASSERT_TRUE(journal);
        ASSERT_EQ(journal->pairs.size(), 1u);
        EXPECT_EQ(journal->pairs[0].oldName, "a.001");
        std::remove((folder + "/a001.hgl").c_str());
    }
}

// What a store notes on stderr, which is a terminal (a pty) meanwhile, the terminal's CR LF line
// ends made LF.
std::string notedOnTerminal(const extora::JournalStore& store) {
    const platform::UniqueFd master(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!master || grantpt(master.get()) != 0 || unlockpt(master.get()) != 0)
        return "no pty";
    const platform::UniqueFd terminal(open(ptsname(master.get()), O_RDWR | O_NOCTTY | O_CLOEXEC));
    const platform::UniqueFd saved(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0));
    if (!terminal || !saved || dup2(terminal.get(), STDERR_FILENO) < 0)
        return "no pty";
    store.hasRunToUndo();
    dup2(saved.get(), STDERR_FILENO);
    std::string shown;
    char buffer[4096];
    pollfd ready{master.get(), POLLIN, 0};
    while (poll(&ready, 1, 50) > 0) {
        const ssize_t n = read(master.get(), buffer, sizeof buffer);
        if (n <= 0)
            break;
        shown.append(buffer, static_cast<std::size_t>(n));
    }
    for (std::size_t at; (at = shown.find("\r\n")) != std::string::npos;)
        shown.erase(at, 1);
    return shown;
}

// A folder or journal name that would set the terminal's title reaches it escaped.
TEST_F(JournalTest, NotesReachATerminalEscaped) {
    const std::string title = "\x1b]0;owned\x07";
    const std::string shared = dir.path(title + "shared");
    ASSERT_EQ(mkdir(shared.c_str(), 0777), 0);
    ASSERT_EQ(chmod(shared.c_str(), 0777), 0);
    EXPECT_EQ(notedOnTerminal(extora::JournalStore(shared + "/extora")),
              "extora: the journal folder " + dir.path("\\x1B]0;owned\\x07shared/extora") +
                  " is not used: it must be a folder of yours, not a link, that only you can "
                  "write (Permission denied)\n");

    ASSERT_TRUE(platform::openPrivateFolder(store.folder(), true));
    const std::string name = "run-99999999999999999999-" + title + ".journal";
    ASSERT_EQ(mkfifo((store.folder() + "/" + name).c_str(), 0600), 0);
    EXPECT_EQ(notedOnTerminal(store), "extora: skipping the journal " + store.folder() +
                                          "/run-99999999999999999999-\\x1B]0;owned\\x07"
                                          ".journal: it is not a regular file\n");
}

// A journal swapped for a hard link of another file while its run is being undone: the
// "undone" record goes to the journal that was read, not to the file now at its name.
TEST_F(JournalTest, TheUndoneRecordGoesToTheJournalThatWasRead) {
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    writeFile(folder + "/a.001", "a");
    ASSERT_EQ(run().entries, 1u);
    const std::string path = store.journals().at(0);
    const std::string original = readFile(path);
    std::optional<extora::JournalContents> journal = store.newestNotUndone();
    ASSERT_TRUE(journal);

    const std::string other = dir.path("other");
    writeFile(other, "another file of the user's\n");
    ASSERT_EQ(link(other.c_str(), (path + ".tmp").c_str()), 0);
    ASSERT_EQ(rename((path + ".tmp").c_str(), path.c_str()), 0);
    RecordingHost host;
    EXPECT_TRUE(extora::runUndo(*journal, host, false).markedUndone);

    EXPECT_EQ(readFile(other), "another file of the user's\n");
    struct stat st {};
    ASSERT_EQ(fstat(journal->file.get(), &st), 0);
    std::string marked(static_cast<std::size_t>(st.st_size), '\0');
    ASSERT_EQ(pread(journal->file.get(), marked.data(), marked.size(), 0),
              static_cast<ssize_t>(marked.size()));
    EXPECT_EQ(marked, original + "undone\n");
    EXPECT_EQ(entries(folder), Names{"a.001"});
}

} // namespace

namespace {

// The entry at a run's new name decides, not the name: an entry put there by someone else stays,
// an entry back at its old name is done, and an undo of a run already undone does nothing and
// says so.
TEST_F(JournalTest, UndoRenamesBackOnlyTheEntryTheRunRenamed) {
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    writeFile(folder + "/a.001", "a");
    writeFile(folder + "/b.001", "b");
    ASSERT_EQ(run().errors, 0u);
    // Another program replaces a001.hgl by a file of its own (made first: another inode).
    writeFile(folder + "/other", "someone else's");
    ASSERT_EQ(rename((folder + "/other").c_str(), (folder + "/a001.hgl").c_str()), 0);

    RecordingHost host;
    std::optional<extora::JournalContents> journal = store.newestNotUndone();
    ASSERT_TRUE(journal);
    const extora::UndoResult first = extora::runUndo(*journal, host, false);
    EXPECT_EQ(first.errors, 1u);
    ASSERT_EQ(host.reasons.size(), 1u);
    EXPECT_EQ(host.reasons[0].substr(1),
              " a001.hgl: a001.hgl is no longer the entry the run renamed");
    EXPECT_EQ(entries(folder), (Names{"a001.hgl", "b.001"}));
    EXPECT_EQ(readFile(folder + "/a001.hgl"), "someone else's");

    // Once that file is gone, the run is undone with b.001 counted done, silently.
    std::remove((folder + "/a001.hgl").c_str());
    journal = store.newestNotUndone();
    ASSERT_TRUE(journal);
    RecordingHost second;
    EXPECT_EQ(extora::runUndo(*journal, second, false).errors, 1u) << "a.001 is gone for good";

    // A run undone in full (b.001 and c.001), undone again from the same journal: nothing
    // renamed, told once.
    writeFile(folder + "/c.001", "c");
    ASSERT_EQ(run().errors, 0u);
    journal = store.newestNotUndone();
    ASSERT_TRUE(journal);
    RecordingHost once;
    EXPECT_TRUE(extora::runUndo(*journal, once, false).markedUndone);
    RecordingHost twice;
    const extora::UndoResult again = extora::runUndo(*journal, twice, false);
    EXPECT_EQ(again.entries, 0u);
    EXPECT_EQ(again.errors, 0u);
    EXPECT_EQ(twice.events,
              (Events{"clear", "warning:Nothing to undo: the 2 entries of the run have their old "
                               "names already"}));
}

// On a FUSE file system that numbers nodes itself (libfuse without use_ino), the fallback's hard
// link gives the entry a new number: the journal holds that number, so the undo takes the entry
// for the run's and puts every name back.
TEST_F(JournalTest, AnEntryGivenAnotherNumberByItsRenameIsUndone) {
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    writeFile(folder + "/a.001", "a");
    writeFile(folder + "/b.001", "b");
    platform::RenameCalls ownNumbers = platform::realRenameCalls();
    ownNumbers.renameat2 = [](int, const char*, int, const char*, unsigned int) {
        errno = EINVAL;
        return -1;
    };
    // A "link" that shows as another node: a copy of the file under the new name.
    ownNumbers.linkat = [](int from, const char* oldName, int to, const char* newName, int) {
        const platform::UniqueFd in(openat(from, oldName, O_RDONLY | O_CLOEXEC));
        const platform::UniqueFd out(
            openat(to, newName, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
        if (!in || !out)
            return -1;
        char bytes[64];
        const ssize_t got = read(in.get(), bytes, sizeof bytes);
        return got >= 0 && write(out.get(), bytes, static_cast<std::size_t>(got)) == got ? 0 : -1;
    };
    platform::replaceRenameCallsForTesting(&ownNumbers);
    const extora::RunResult renamed = run();
    platform::replaceRenameCallsForTesting(nullptr);
    ASSERT_EQ(renamed.errors, 0u);
    ASSERT_EQ(entries(folder), (Names{"a001.hgl", "b001.hgl"}));

    RecordingHost host;
    const std::optional<extora::JournalContents> journal = store.newestNotUndone();
    ASSERT_TRUE(journal);
    const extora::UndoResult undone = extora::runUndo(*journal, host, false);
    EXPECT_EQ(undone.errors, 0u);
    EXPECT_TRUE(host.reasons.empty()) << host.reasons[0];
    EXPECT_TRUE(undone.markedUndone);
    EXPECT_EQ(entries(folder), (Names{"a.001", "b.001"}));
    EXPECT_EQ(readFile(folder + "/b.001"), "b");
}

// A file system without RENAME_NOREPLACE, with or without hard links, that kills the process
// between two steps of the fallback of its `killAt`-th rename (0: never): right after the hard
// link, or right after the placeholder was made, before the move onto it. It tells itself a FUSE
// file system.
class KillingKernel {
public:
    KillingKernel(bool links, int killAt) {
        links_ = links;
        killAt_ = killAt;
        renames_ = 0;
        platform::RenameCalls calls = platform::realRenameCalls();
        calls.renameat2 = [](int, const char*, int, const char*, unsigned int) {
            ++renames_;
            errno = EINVAL;
            return -1;
        };
        calls.fstatfs = [](int fd, struct statfs* buffer) {
            const int got = ::fstatfs(fd, buffer);
            buffer->f_type = 0x65735546; // FUSE
            return got;
        };
        calls.linkat = [](int from, const char* oldName, int to, const char* newName, int flags) {
            if (!links_) {
                errno = EPERM;
                return -1;
            }
            const int linked = ::linkat(from, oldName, to, newName, flags);
            if (renames_ == killAt_)
                raise(SIGKILL);
            return linked;
        };
        calls.renameat = [](int from, const char* oldName, int to, const char* newName) {
            if (renames_ == killAt_)
                raise(SIGKILL);
            return ::renameat(from, oldName, to, newName);
        };
        platform::replaceRenameCallsForTesting(&calls);
    }
    KillingKernel(const KillingKernel&) = delete;
    KillingKernel& operator=(const KillingKernel&) = delete;
    ~KillingKernel() { platform::replaceRenameCallsForTesting(nullptr); }

private:
    static inline bool links_ = false;
    static inline int killAt_ = 0, renames_ = 0;
};

// Runs `body` in a child process and tells whether SIGKILL ended it.
bool killedIn(const std::function<void()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        body();
        _exit(0);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

// A run or an undo killed between two steps of the rename fallback leaves a second name or an
// empty placeholder of its own. The journal holds each step before it is taken, so the next
// undo removes them and puts every name back; it never jams on them.
TEST_F(JournalTest, AKillBetweenTheFallbacksStepsLeavesNothingInTheUndosWay) {
    struct Case {
        const char* name;
        bool links;
        bool killTheUndo;
    };
    const Case cases[] = {
        {"run killed after its hard link", true, false},
        {"run killed after its placeholder", false, false},
        {"undo killed after its hard link", true, true},
        {"undo killed after its placeholder", false, true},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string here = dir.path("case" + std::to_string(++round));
        ASSERT_EQ(mkdir(here.c_str(), 0755), 0);
        for (const char* name : {"a.001", "b.001", "c.001"})
            writeFile(here + "/" + name, name);
        const auto runHere = [&] {
            RecordingHost host;
            return extora::runRename({here, "001", "hgl", "", true}, host, &store);
        };
        if (c.killTheUndo) {
            {
                KillingKernel kernel(c.links, 0);
                ASSERT_EQ(runHere().errors, 0u);
            }
            ASSERT_TRUE(killedIn([&] {
                KillingKernel kernel(c.links, 2);
                undo();
            }));
        } else {
            ASSERT_TRUE(killedIn([&] {
                KillingKernel kernel(c.links, 2);
                runHere();
            }));
        }
        ASSERT_EQ(entries(here).size(), 4u) << "both names of the entry of the killed step";

        // The dry run first: it gives the lines of the undo that follows, leftovers and all.
        RecordingHost dry;
        std::optional<extora::JournalContents> journal = store.newestNotUndone();
        ASSERT_TRUE(journal);
        extora::runUndo(*journal, dry, true);
        ASSERT_EQ(entries(here).size(), 4u) << "the dry run changes nothing";
        RecordingHost host;
        journal = store.newestNotUndone();
        ASSERT_TRUE(journal);
        const extora::UndoResult undone = extora::runUndo(*journal, host, false);
        EXPECT_EQ(dry.lines(), host.lines());
        EXPECT_EQ(undone.errors, 0u);
        EXPECT_TRUE(host.reasons.empty()) << host.reasons[0];
        EXPECT_EQ(entries(here), (Names{"a.001", "b.001", "c.001"}));
        for (const char* name : {"a.001", "b.001", "c.001"})
            EXPECT_EQ(readFile(here + "/" + name), name);
        // Marked undone, or, after a killed run, kept as one short of its run: either way no
        // later undo stops at it.
        if (!undone.markedUndone && (journal = store.newestNotUndone())) {
            EXPECT_EQ(extora::runUndo(*journal, host, false).errors, 0u);
        }
    }
}

// The next run on the folder removes what a run or undo killed in a step of the fallback left,
// before it lists the folder: its lines are those of a folder without them, and its preview gives
// them too. A journal whose run still holds it is passed over.
TEST_F(JournalTest, TheNextRunRemovesWhatAKilledStepLeftAndItsPreviewForeseesIt) {
    struct Case {
        const char* name;
        bool links;
        bool killTheUndo;
        bool held; // the killed journal is still locked, as by a run going on
        const char* oldExt;
        Names after; // nothing: any names, four of them
    };
    // Killed in the first rename's step: which entry that is, is the listing's to say.
    const Case cases[] = {
        {"run killed after its hard link",
         true,
         false,
         false,
         "001",
         {"a001.hgl", "b001.hgl", "c001.hgl"}},
        {"run killed after its placeholder",
         false,
         false,
         false,
         "*",
         {"a001.hgl", "b001.hgl", "c001.hgl"}},
        {"undo killed after its hard link",
         true,
         true,
         false,
         "*",
         {"a001hgl.hgl", "b001hgl.hgl", "c001hgl.hgl"}},
        {"undo killed after its placeholder",
         false,
         true,
         false,
         "*",
         {"a001hgl.hgl", "b001hgl.hgl", "c001hgl.hgl"}},
        {"journal of a killed run still held", true, false, true, "001", {}},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string here = dir.path("next" + std::to_string(++round));
        ASSERT_EQ(mkdir(here.c_str(), 0755), 0);
        for (const char* name : {"a", "b", "c"})
            writeFile(here + "/" + name + ".001", name);
        const auto runHere = [&](const char* oldExt) {
            RecordingHost host;
            return extora::runRename({here, oldExt, "hgl", "", true}, host, &store);
        };
        if (c.killTheUndo) {
            {
                KillingKernel kernel(c.links, 0);
                ASSERT_EQ(runHere("001").errors, 0u);
            }
            ASSERT_TRUE(killedIn([&] {
                KillingKernel kernel(c.links, 1);
                undo();
            }));
        } else {
            ASSERT_TRUE(killedIn([&] {
                KillingKernel kernel(c.links, 1);
                runHere("001");
            }));
        }
        ASSERT_EQ(entries(here).size(), 4u) << "both names of the entry of the killed step";
        platform::UniqueFd holder;
        if (c.held) {
            holder.reset(open(store.journals().front().c_str(), O_RDWR | O_CLOEXEC));
            ASSERT_TRUE(holder && extora::lockJournal(holder.get()));
        }

        // The next run and its preview on the same file system, which takes no fallback here.
        const KillingKernel sameKernel(c.links, 0);
        RecordingHost preview;
        ASSERT_FALSE(
            extora::previewRename({here, c.oldExt, "hgl", "", true, store.folder()}, preview)
                .stopped);
        ASSERT_EQ(entries(here).size(), 4u) << "the preview changes nothing";
        RecordingHost host;
        const extora::RunResult ran =
            extora::runRename({here, c.oldExt, "hgl", "", true}, host, &store);
        EXPECT_EQ(preview.lines(), host.lines());
        EXPECT_EQ(ran.entries, 3u);
        if (c.held) {
            EXPECT_EQ(ran.errors, 1u) << "the second name stays in the run's way";
            EXPECT_EQ(entries(here).size(), 4u);
            continue;
        }
        EXPECT_EQ(ran.errors, 0u);
        EXPECT_TRUE(host.reasons.empty()) << host.reasons[0];
        EXPECT_EQ(entries(here), c.after);
        for (const std::string& name : c.after)
            EXPECT_EQ(readFile(here + "/" + name), name.substr(0, 1)) << name;
    }
}

// A journal's last bytes tell a run or undo killed in a step of the fallback: its last record is
// that step, whole, and nothing follows it.
TEST_F(JournalTest, ItsLastBytesTellAJournalKilledInAStep) {
    struct Case {
        const char* name;
        std::string tail;
        bool killed;
    };
    const std::string link = "s link 5 b.001 8 b001.hgl 7:102\n";
    const std::string hold = "s hold 8 b001.hgl 7:205\n";
    const std::string oddOld = "b\ns h\n.001", oddNew = "b\ns h\n001.hgl";
    const std::string oddLink = "s link " + std::to_string(oddOld.size()) + " " + oddOld + " " +
                                std::to_string(oddNew.size()) + " " + oddNew + " 7:102\n";
    const Case cases[] = {
        {"after a hard link", "r +\na 7:101\n" + link, true},
        {"after a placeholder", "p 2 5 b.001 id=7:102\n" + hold, true},
        {"after the step of names with line feeds", "end 1 0\n" + oddLink, true},
        {"the step done, its block's outcomes written", link + "r ++\n", false},
        {"the step done, the next one's record torn", link + "s hold 8 c00", false},
        {"its own record torn", "r +\ns link 5 b.001 8 b00", false},
        {"after the run's end", link + "r ++\nend 2 0\n", false},
        {"undone", link + "undone\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(extora::endsInStep("\n" + c.tail), c.killed);
    }
}

// A model of a folder for the undo alone: each name's entry, and entries another program puts
// under a name right before that name is renamed (the race between the undo's check and its
// rename).
class RacedFolder : public extora::RenameFolder {
public:
    platform::RenameResult rename(const std::string& from, const std::string& to) override {
        if (const auto swap = swapped.find(from); swap != swapped.end()) {
            at.insert_or_assign(from, swap->second);
            swapped.erase(swap);
        }
        const auto entry = at.find(from);
        if (entry == at.end())
            return {platform::RenameStatus::Failed, ENOENT};
        if (at.count(to))
            return {platform::RenameStatus::TargetExists, EEXIST};
        at.insert_or_assign(to, entry->second);
        at.erase(from);
        return {platform::RenameStatus::Ok, 0};
    }
    bool exists(const std::string& name) override { return at.count(name) > 0; }
    std::optional<extora::EntryId> identity(const std::string& name) override {
        const auto entry = at.find(name);
        return entry == at.end() ? std::nullopt : std::optional<extora::EntryId>(entry->second);
    }
    std::optional<extora::EntryId> renamedIdentity(const std::string& name,
                                                   const platform::RenameResult&) override {
        return identity(name);
    }
    bool othersMayReplace() override { return true; } // a folder the group can write

    std::map<std::string, extora::EntryId> at, swapped;
};

// The undo takes an entry for the run's only where its birth time agrees: the one recorded, or
// for a number the listing gave, one no later than the run's listing (ext4 gives a freed number
// to the next file made). And after each rename back it checks the old name: a file put under
// the new name between the check and the rename goes back there and the pair fails.
TEST(UndoIdentity, ABirthTimeOrASwapAtTheRenameTellsAnotherFile) {
    using extora::EntryBirth;
    using extora::EntryId;
    extora::JournalContents journal;
    journal.version = 4;
    journal.started = EntryBirth{1000, 0};
    const auto pair = [&](const char* oldName, EntryId id, bool after) {
        extora::JournalPair p;
        p.n = journal.pairs.size() + 1;
        p.oldName = oldName;
        p.newName = extora::newNameFor(oldName, ".hgl");
        p.outcome = JournalPair::Outcome::Renamed;
        p.id = id;
        p.idAfterRename = after;
        journal.pairs.push_back(p);
    };
    pair("a.001", EntryId{7, 101}, false);
    pair("b.001", EntryId{7, 102, EntryBirth{500, 0}}, true);
    pair("c.001", EntryId{7, 103}, false);
    pair("d.001", EntryId{7, 104}, false);
    RacedFolder folder;
    folder.at = {{"a001.hgl", EntryId{7, 101, EntryBirth{2000, 0}}},
                 {"b001.hgl", EntryId{7, 102, EntryBirth{600, 0}}},
                 {"c001.hgl", EntryId{7, 103, EntryBirth{900, 0}}},
                 {"d001.hgl", EntryId{7, 104, EntryBirth{1000, 0}}}};
    folder.swapped = {{"c001.hgl", EntryId{7, 999}}};

    RecordingHost host;
    extora::ResultLines lines(host, nullptr);
    const extora::ApplyCounts counts = extora::applyUndo(journal, folder, lines);

    EXPECT_EQ(host.lines(),
              (Names{"  4 d001.hgl --> d.001", "* 3 c001.hgl", "* 2 b001.hgl", "* 1 a001.hgl"}));
    EXPECT_EQ(counts.errors, 3u);
    EXPECT_EQ(host.reasons[0], "3 c001.hgl: c001.hgl is no longer the entry the run renamed");
    EXPECT_EQ(folder.at.count("c.001"), 0u) << "the other file went back";
    EXPECT_EQ(folder.at.at("c001.hgl"), (EntryId{7, 999}));
    EXPECT_EQ(folder.at.count("a.001") + folder.at.count("b.001"), 0u);
}

// A folder deleted and made again at the run's path can get the same inode number (ext4 reuses
// them); its birth time tells it apart where the file system keeps one.
TEST_F(JournalTest, AFolderMadeAgainWithTheSameInodeIsNotTheRunsFolder) {
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    writeFile(folder + "/a001.hgl", "another");
    const platform::UniqueFd fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::optional<extora::FolderIdentity> now = extora::folderIdentity(fd.get());
    ASSERT_TRUE(now);
    if (!now->hasBirth)
        GTEST_SKIP() << "this file system keeps no birth time";
    char resolved[PATH_MAX];
    ASSERT_TRUE(realpath(folder.c_str(), resolved));
    // The journal of a run in a folder that had this device and inode but was born earlier.
    extora::FolderIdentity before = *now;
    before.birthSeconds -= 60;
    extora::RenameJournal journal;
    ASSERT_TRUE(journal.create(store.createJournal(), resolved, before, ".hgl"));
    journal.addPair("a.001", extora::entryIdAt(fd.get(), "a001.hgl"));
    journal.addOutcome(true);
    ASSERT_TRUE(journal.writeBlock() && journal.finish(1, 0));

    EXPECT_EQ(undo(), Events{"warning:" + std::string(resolved) + "Folder does not exist!"});
    EXPECT_EQ(entries(folder), Names{"a001.hgl"});
}

// A journal that does not hold the whole run is undone as far as it goes, and says so.
TEST_F(JournalTest, AnUndoOfAJournalShortOfItsRunSaysHowManyEntriesItMisses) {
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    writeFile(folder + "/a.001", "a");
    ASSERT_EQ(run().errors, 0u);
    const std::string path = store.journals().front();
    std::string bytes = readFile(path);
    bytes.replace(bytes.rfind("end 1 0"), 7, "end 5 0");
    writeFile(path, bytes);

    RecordingHost host;
    const std::optional<extora::JournalContents> journal = store.newestNotUndone();
    ASSERT_TRUE(journal);
    const extora::UndoResult result = extora::runUndo(*journal, host, false);
    EXPECT_TRUE(result.incomplete);
    EXPECT_EQ(result.notCovered, 4u);
    EXPECT_EQ(host.events, (Events{"clear", "line:  1 a001.hgl --> a.001",
                                   "warning:The journal could not cover 4 entries of the run: "
                                   "they were not put back"}));
    EXPECT_TRUE(result.markedUndone) << "everything it holds went back";
}

// A run holds its journal from its making to its "end" record: no undo takes it meanwhile, it
// counts for no undo button, and no pruning removes it, however many runs came after it.
TEST_F(JournalTest, AJournalItsRunStillHoldsIsPassedOverAndKept) {
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    writeFile(folder + "/a.001", "a");
    ASSERT_EQ(run().errors, 0u); // the run before, in the same folder
    writeFile(folder + "/b.001", "b");

    const platform::UniqueFd folderFd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    extora::RenameJournal going;
    ASSERT_TRUE(going.create(store.createJournal(), folder, *extora::folderIdentity(folderFd.get()),
                             ".hgl"));
    going.addPair("b.001", std::nullopt);
    ASSERT_TRUE(going.writeBlock());
    const std::string goingPath = store.journals().front();

    Names passedOver;
    const std::optional<extora::JournalContents> taken =
        store.newestNotUndone({}, [&](const std::string& path) { passedOver.push_back(path); });
    ASSERT_TRUE(taken);
    EXPECT_NE(taken->path, goingPath);
    EXPECT_EQ(taken->pairs[0].oldName, "a.001");
    EXPECT_EQ(passedOver, Names{goingPath});
    EXPECT_TRUE(store.stillGoing(goingPath.substr(goingPath.rfind('/') + 1)));

    for (int i = 0; i < 11; ++i) { // newer runs, each renaming one entry
        writeFile(folder + "/r" + std::to_string(i) + ".001", "x");
        ASSERT_EQ(run("001").errors, 0u) << i;
    }
    const Names kept = store.journals();
    EXPECT_EQ(kept.size(), extora::JournalStore::runsKept + 1);
    EXPECT_EQ(kept.back(), goingPath) << "the oldest, kept while its run goes on";

    EXPECT_TRUE(going.finish(1, 0));
    EXPECT_FALSE(store.stillGoing(goingPath.substr(goingPath.rfind('/') + 1)));
    store.prune();
    EXPECT_EQ(store.journals().size(), extora::JournalStore::runsKept);
}

// A run whose renames all fail keeps no journal, and a journal that holds no rename (an older
// version's) is passed over by the undo.
TEST_F(JournalTest, JournalsWithoutARenameArePassedOver) {
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    writeFile(folder + "/a.001", "a");
    ASSERT_EQ(run().errors, 0u);
    writeFile(folder + "/b.001", "b");
    writeFile(folder + "/b001.hgl", "in the way");
    EXPECT_EQ(run().errors, 1u);
    EXPECT_EQ(store.journals().size(), 1u);

    const std::string failedOnly = writeJournal(3, {"c.001"}, "-");
    writeFile(failedOnly, readFile(failedOnly) + "end 1 1\n");
    const std::optional<extora::JournalContents> journal = store.newestNotUndone();
    ASSERT_TRUE(journal);
    EXPECT_NE(journal->path, failedOnly);
    EXPECT_EQ(journal->pairs[0].oldName, "a.001");
}

// The first block of pairs goes to the disk with the header and the blocks after it follow on:
// a run past the first block's size holds each pair once, numbered as its line, all renamed.
TEST_F(JournalTest, ARunPastItsFirstBlockJournalsEachPairOnce) {
    constexpr std::size_t count = 4100;
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    for (std::size_t i = 0; i < count; ++i)
        writeFile(folder + "/f" + std::to_string(i) + ".001", "");
    ASSERT_EQ(run().errors, 0u);
    const std::optional<extora::JournalContents> journal = store.newestNotUndone();
    ASSERT_TRUE(journal);
    ASSERT_EQ(journal->pairs.size(), count);
    std::set<std::string> names;
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(journal->pairs[i].n, i + 1);
        EXPECT_EQ(journal->pairs[i].outcome, JournalPair::Outcome::Renamed) << i;
        names.insert(journal->pairs[i].oldName);
    }
    EXPECT_EQ(names.size(), count);
    EXPECT_TRUE(names.contains("f0.001") && names.contains("f4099.001"));
}

// A read that fails is no end: the reader stops with the error, and the undo renames nothing from
// that journal, marks and cuts nothing, and says why.
TEST_F(JournalTest, AReadErrorIsNeverTakenForTheEnd) {
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    for (const char* name : {"a.001", "b.001", "c.001"})
        writeFile(folder + "/" + name, name);
    ASSERT_EQ(run().errors, 0u);
    const std::string path = store.journals().front();
    const std::string bytes = readFile(path);
    const std::size_t headerEnd = bytes.find("\np ") + 1;

    struct Case {
        const char* name;
        std::size_t failAt; // the read that fails, from 0; earlier reads give 16 bytes each
        bool header;        // the failure comes before the header is whole
    };
    const Case cases[] = {
        {"the first read", 0, true},
        {"a read inside the header", 2, true},
        {"a read among the pairs", headerEnd / 16 + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t calls = 0, at = 0;
        const extora::JournalRead failing = [&](char* buffer, std::size_t size) -> ssize_t {
            if (calls++ == c.failAt) {
                errno = EIO;
                return -1;
            }
            const std::size_t n = std::min({size, std::size_t{16}, bytes.size() - at});
            std::memcpy(buffer, bytes.data() + at, n);
            at += n;
            return static_cast<ssize_t>(n);
        };
        errno = 0;
        const std::optional<extora::JournalContents> journal =
            extora::readJournalFrom(failing, path);
        if (c.header) {
            EXPECT_FALSE(journal);
            EXPECT_EQ(errno, EIO);
            continue;
        }
        ASSERT_TRUE(journal);
        EXPECT_EQ(journal->readError, EIO);
        EXPECT_LT(journal->pairs.size(), 3u);

        RecordingHost host;
        const extora::UndoResult result = extora::runUndo(*journal, host, false);
        EXPECT_TRUE(result.stopped);
        EXPECT_FALSE(result.markedUndone);
        EXPECT_EQ(host.events, Events{"warning:The journal " + path +
                                      " cannot be read (Input/output error): nothing was undone"});
        EXPECT_EQ(entries(folder), (Names{"a001.hgl", "b001.hgl", "c001.hgl"}));
        EXPECT_EQ(readFile(path), bytes);
    }
}

// The undo of a killed run counts what the run renamed, not the pairs its journal announced: of
// the pairs without an outcome, those whose entry is at its new name. It puts them back and says
// nothing of entries not put back.
TEST_F(JournalTest, TheUndoOfAKilledRunCountsWhatTheRunRenamed) {
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    for (const char* name : {"a.001", "b.001", "c.001"})
        writeFile(folder + "/" + name, name);
    ASSERT_EQ(run().errors, 0u);
    const std::string path = store.journals().front();
    std::string bytes = readFile(path);
    bytes.erase(bytes.find("\nr ") + 1);  // killed before its outcomes: all pairs in doubt
    const Names listed = entries(folder); // the run reached two of its three entries
    const std::string notReached = listed.back();
    ASSERT_EQ(std::rename((folder + "/" + notReached).c_str(),
                          (folder + "/" + notReached.substr(0, 1) + ".001").c_str()),
              0);
    writeFile(path, bytes);

    const std::optional<extora::JournalContents> journal = store.newestNotUndone();
    ASSERT_TRUE(journal);
    EXPECT_EQ(extora::pairsToUndo(*journal), 3u);
    EXPECT_EQ(extora::entriesToPutBack(*journal), 2u);
    RecordingHost host;
    const extora::UndoResult result = extora::runUndo(*journal, host, false);
    EXPECT_EQ(result.entries, 2u);
    EXPECT_EQ(result.errors, 0u);
    EXPECT_FALSE(result.incomplete);
    EXPECT_TRUE(result.markedUndone);
    EXPECT_EQ(host.lines().size(), 2u);
    EXPECT_EQ(entries(folder), (Names{"a.001", "b.001", "c.001"}));
}

} // namespace
