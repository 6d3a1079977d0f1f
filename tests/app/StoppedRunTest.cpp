/*
 * Stops a rename of 5000 files partway, stops its undo partway as well, and checks that a second
 * undo restores the starting names exactly. The journal in the store is what links the run to its
 * undo, so the test fetches it from there before each undo.
 */
#include "RecordingHost.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "app/core/JournalStore.h"
#include "app/core/RenameRun.h"
#include "app/core/UndoRun.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Stops the run (or undo) once it has given `after` lines.
struct StoppingHost : RecordingHost {
    explicit StoppingHost(std::size_t after) : after(after) {}
    // The stop depends on the lines recorded so far and not on time, which makes the exact counts
    // below repeatable: with 4500 the answer turns true at the 4500th line.
    bool stopRequested() override { return lines().size() >= after; }
    std::size_t after;
};

class StoppedRun : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
        // More than one journal block, so that the stop falls inside the second.
        for (int i = 0; i < 5000; ++i)
            writeFile(folder + "/f" + std::to_string(i) + ".001", "");
        before = entries(folder);
    }
    // Must stay the first member: folder and store are built from its paths, and it is destroyed
    // after them.
    TempDir dir;
    std::string folder = dir.path("work");
    extora::JournalStore store{dir.path("state/extora")};
    std::vector<std::string> before;
};

TEST_F(StoppedRun, StopsBetweenTwoRenamesAndIsUndoneExactly) {
    StoppingHost host(4500);
    const extora::RunResult result =
        extora::runRename({folder, "001", "hgl", "", true}, host, &store);
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.entries, 4500u);
    EXPECT_EQ(host.lines().size(), 4500u);
    ASSERT_GE(host.events.size(), 2u);
    // The last event is "close", so the warning is the one before it.
    EXPECT_EQ(host.events[host.events.size() - 2],
              "warning:Stopped after 4500 of 5000 entries; what was renamed can be undone")
        << "the end says how far it got, also in an unattended run";
    EXPECT_EQ(host.events.back(), "close");
    std::size_t renamed = 0;
    for (const std::string& name : entries(folder))
        renamed += name.ends_with(".hgl");
    EXPECT_EQ(renamed, 4500u);

    std::optional<extora::JournalContents> journal = store.newestNotUndone();
    ASSERT_TRUE(journal);
    EXPECT_TRUE(journal->finished) << "the end record is written";
    EXPECT_EQ(journal->endEntries, 4500u);

    // A stopped undo is not marked undone; the next one goes on with the same run.
    StoppingHost stopsUndo(1000);
    const extora::UndoResult partly = extora::runUndo(*journal, stopsUndo, false);
    EXPECT_TRUE(partly.cancelled);
    EXPECT_EQ(partly.entries, 1000u);
    EXPECT_FALSE(partly.markedUndone);
    // Fetching the journal again proves that the run is still on offer after 1000 of its 4500
    // entries were handled.
    journal = store.newestNotUndone();
    ASSERT_TRUE(journal);
    RecordingHost all;
    const extora::UndoResult rest = extora::runUndo(*journal, all, false);
    EXPECT_EQ(rest.errors, 0u);
    EXPECT_TRUE(rest.markedUndone);
    EXPECT_EQ(entries(folder), before);
}

} // namespace
