#include "RecordingHost.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "app/core/JournalStore.h"
#include "app/core/RenameJournal.h"
#include "app/core/RenameRun.h"
#include "app/core/UndoRun.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using extora::JournalPair;
using Events = std::vector<std::string>;
using Names = std::vector<std::string>;

class JournalTest : public testing::Test {
protected:
    std::string writeJournal(const std::vector<std::pair<std::string, std::string>>& pairs,
                             const std::string& outcomes) {
        const std::string path = store.newJournalPath();
        extora::RenameJournal journal;
        EXPECT_TRUE(journal.create(path, "/some/folder\nwith a line feed", 7, 42));
        std::size_t n = 0;
        for (const auto& [oldName, newName] : pairs)
            journal.addPair(++n, oldName, newName);
        EXPECT_TRUE(journal.writeBlock());
        for (const char c : outcomes)
            journal.addOutcome(c == '+');
        EXPECT_TRUE(journal.writeOutcomes());
        return path;
    }
    extora::RunResult run(const std::string& oldExt = "001") {
        RecordingHost host;
        extora::Settings settings;
        settings.AutoRun = true;
        return extora::runRename(settings, {folder, oldExt, "hgl"}, host, &store);
    }
    // The journal at `path` as the store opens it, or nothing when the store refuses it.
    std::optional<extora::JournalContents> readBack(const std::string& path) {
        platform::UniqueFd file =
            store.openJournal(path.substr(path.rfind('/') + 1), /*forMarking=*/true);
        if (!file)
            return std::nullopt;
        return extora::readJournal(std::move(file), path);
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

TEST_F(JournalTest, NamesOfAnyBytesAndATornTail) {
    const std::string path = writeJournal(
        {{"a b\n.001", "a b\n001.hgl"}, {"\xff\xfe.x", "\xff\xfex.hgl"}, {"c.001", "c001.hgl"}},
        "+-");
    writeFile(path, readFile(path) + "p 4 5 8 d.0"); // killed while writing a record
    const std::optional<extora::JournalContents> journal = readBack(path);
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->folder, "/some/folder\nwith a line feed");
    EXPECT_EQ(journal->device, 7u);
    EXPECT_EQ(journal->inode, 42u);
    ASSERT_EQ(journal->pairs.size(), 3u);
    EXPECT_EQ(journal->pairs[0].oldName, "a b\n.001");
    EXPECT_EQ(journal->pairs[0].newName, "a b\n001.hgl");
    EXPECT_EQ(journal->pairs[1].newName, "\xff\xfex.hgl");
    EXPECT_EQ(journal->pairs[0].outcome, JournalPair::Outcome::Renamed);
    EXPECT_EQ(journal->pairs[1].outcome, JournalPair::Outcome::Failed);
    EXPECT_EQ(journal->pairs[2].outcome, JournalPair::Outcome::Unknown);
    EXPECT_FALSE(journal->finished);

    EXPECT_TRUE(store.hasRunToUndo());
    ASSERT_TRUE(extora::markJournalUndone(*journal));
    EXPECT_FALSE(store.hasRunToUndo());
    const std::optional<extora::JournalContents> marked = readBack(path);
    ASSERT_TRUE(marked);
    EXPECT_TRUE(marked->undone);
    EXPECT_EQ(marked->pairs.size(), 3u);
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

} // namespace
