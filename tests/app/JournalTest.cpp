#include "RecordingHost.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "app/core/JournalStore.h"
#include "app/core/RenameJournal.h"
#include "app/core/RenameRules.h"
#include "app/core/RenameRun.h"
#include "app/core/UndoRun.h"

#include <climits>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using extora::JournalPair;
using Events = std::vector<std::string>;
using Names = std::vector<std::string>;

class JournalTest : public testing::Test {
protected:
    // A journal of the version 2 writer, or the same pairs in today's version 1 bytes, for
    // "/some/folder\nwith a line feed" (device 7, inode 42) with the new extension ".hgl".
    std::string writeJournal(int version, const std::vector<std::string>& oldNames,
                             const std::string& outcomes) {
        const std::string path = store.newJournalPath();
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
        EXPECT_TRUE(journal.create(path, folderPath, 7, 42, ".hgl"));
        for (const std::string& name : oldNames)
            journal.addPair(name);
        EXPECT_TRUE(journal.writeBlock());
        for (const char c : outcomes)
            journal.addOutcome(c == '+');
        EXPECT_TRUE(journal.writeOutcomes());
        return path;
    }
    extora::RunResult run(const std::string& oldExt = "001") {
        RecordingHost host;
        return extora::runRename({folder, oldExt, "hgl", "", true}, host, &store);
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
        {"version 1, torn pair", 1, "p 4 5 8 d.0"},        {"version 2, torn pair", 2, "p 5 d.0"},
        {"version 2, torn name length", 2, "p 1"},         {"version 2, torn outcomes", 2, "r +"},
        {"version 2, record of unknown kind", 2, "q 1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path =
            writeJournal(c.version, {"a b\n.001", "\xff\xfe.x", "c.001"}, "+-");
        const std::size_t complete = readFile(path).size();
        writeFile(path, readFile(path) + c.tail);
        const std::optional<extora::JournalContents> journal = extora::JournalStore::read(path);
        ASSERT_TRUE(journal);
        EXPECT_EQ(journal->version, c.version);
        EXPECT_EQ(journal->folder, "/some/folder\nwith a line feed");
        EXPECT_EQ(journal->device, 7u);
        EXPECT_EQ(journal->inode, 42u);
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

        EXPECT_TRUE(store.hasRunToUndo());
        ASSERT_TRUE(extora::RenameJournal::markUndone(*journal));
        EXPECT_FALSE(store.hasRunToUndo());
        const std::optional<extora::JournalContents> marked = extora::JournalStore::read(path);
        ASSERT_TRUE(marked);
        EXPECT_TRUE(marked->undone);
        EXPECT_EQ(marked->pairs.size(), 3u);
        std::remove(path.c_str());
    }
}

TEST_F(JournalTest, MalformedJournalsAreNotRead) {
    const std::string path = store.newJournalPath();
    for (const std::string bytes :
         {"", "extora-journal 3\nfolder 1 /\ndevice 1 2\n",
          "extora-journal 2\nfolder 1 /\ndevice 1 2\n", "extora-journal 2\nfolder 99999 /\n"}) {
        writeFile(path, bytes);
        EXPECT_FALSE(extora::JournalStore::read(path)) << bytes;
    }
}

// Fields after a pair's name are for later additions (an entry's identity): passed over. A torn
// record after the end record leaves the run finished.
TEST_F(JournalTest, FieldsAfterANameArePassedOver) {
    const std::string path = writeJournal(2, {}, "");
    writeFile(path, readFile(path) + "p 5 a.001 id=1:2 more=3\np 5 b.001\nr ++\nend 2 0\nend 2");
    const std::optional<extora::JournalContents> journal = extora::JournalStore::read(path);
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
    writeFile(store.newJournalPath(),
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
    EXPECT_EQ(extora::JournalStore::read(kept[0])->pairs[0].oldName, "r11.001");
    EXPECT_EQ(extora::JournalStore::read(kept[9])->pairs[0].oldName, "r2.001");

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

} // namespace
