// Runs and undos on a FUSE passthrough of the tests' own (FaultFs): a file system that numbers
// its nodes itself, one that refuses RENAME_NOREPLACE, and the lookups a run costs.
#include "FaultFs.h"
#include "RecordingHost.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "app/core/JournalStore.h"
#include "app/core/RenameRun.h"
#include "app/core/UndoRun.h"
#include "platform/fs/UniqueFd.h"

#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using Names = std::vector<std::string>;

// Without use_ino, libfuse numbers nodes itself and a hard link is a node of its own: every
// entry the fallback renamed by link and unlink has another number afterwards. The journal holds
// that number, so the undo puts every name back.
TEST(FallbackOnFaultFs, AnUndoOnAFileSystemOfItsOwnNumbersIsExact) {
    FaultFs::Options options;
    options.ownNumbers = true;
    FaultFs fs(options);
    if (!fs.skipReason().empty())
        GTEST_SKIP() << fs.skipReason();
    TempDir state;
    extora::JournalStore store(state.path("extora"));
    const Names names{"a.001", "b.001", "c.001", "d.002"};
    for (const std::string& name : names)
        writeFile(fs.source(name), name);
    ASSERT_TRUE(fs.refuseRenameFlags(EINVAL));

    RecordingHost runHost;
    const extora::RunResult run =
        extora::runRename({fs.mountPoint(), "001", "hgl", "", true}, runHost, &store);
    ASSERT_EQ(run.errors, 0u);
    ASSERT_EQ(entries(fs.source()), (Names{"a001.hgl", "b001.hgl", "c001.hgl", "d.002"}));
    ASSERT_GE(fs.count("link"), 3u) << "renamed by the fallback's hard link";

    RecordingHost undoHost;
    const std::optional<extora::JournalContents> journal = store.newestNotUndone();
    ASSERT_TRUE(journal);
    const extora::UndoResult undone = extora::runUndo(*journal, undoHost, false);
    EXPECT_TRUE(undoHost.reasons.empty()) << undoHost.reasons[0];
    EXPECT_EQ(undone.errors, 0u);
    EXPECT_TRUE(undone.markedUndone);
    EXPECT_EQ(entries(fs.source()), names);
    for (const std::string& name : names)
        EXPECT_EQ(readFile(fs.source(name)), name);
}

// A run looks each old name up once, in its rename, as a bare loop of renames does: the entry's
// identity for the journal is taken from what that lookup left, not asked ahead of the block
// (whose answers would have expired by the renames on a slow mount).
TEST(FallbackOnFaultFs, ARunLooksEachNameUpNoMoreThanABareLoop) {
    constexpr int count = 2000;
    FaultFs::Options options;
    options.entryTimeout = 0.001; // every answer expired by the next request for the name
    options.attrTimeout = 0.001;
    FaultFs fs(options);
    if (!fs.skipReason().empty())
        GTEST_SKIP() << fs.skipReason();
    ASSERT_EQ(mkdir(fs.source("run").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(fs.source("loop").c_str(), 0755), 0);
    for (int i = 0; i < count; ++i) {
        const std::string name = "f" + std::to_string(i) + ".001";
        writeFile(fs.source("run/" + name), "");
        writeFile(fs.source("loop/" + name), "");
    }

    ASSERT_TRUE(fs.resetCounters());
    {
        const platform::UniqueFd folder(open(fs.path("loop").c_str(), O_RDONLY | O_DIRECTORY));
        ASSERT_TRUE(folder);
        for (int i = 0; i < count; ++i) {
            const std::string stem = "f" + std::to_string(i);
            ASSERT_EQ(renameat2(folder.get(), (stem + ".001").c_str(), folder.get(),
                                (stem + "001.hgl").c_str(), RENAME_NOREPLACE),
                      0);
        }
    }
    const unsigned long loop = fs.lookups();

    TempDir state;
    extora::JournalStore store(state.path("extora"));
    ASSERT_TRUE(fs.resetCounters());
    RecordingHost host;
    ASSERT_EQ(extora::runRename({fs.path("run"), "001", "hgl", "", true}, host, &store).errors, 0u);
    const unsigned long run = fs.lookups();

    std::printf("lookups for %d renames: run %lu, bare loop %lu\n", count, run, loop);
    // A second lookup per entry would be `count` more. Some more come from a loaded machine: the
    // folder's own path expires while it is walked, and a name whose answer expired between the
    // rename's lookup and the rename itself is looked up again (by the loop as well, but not at
    // the same moments).
    EXPECT_LE(run, loop + count / 10);
}

} // namespace
