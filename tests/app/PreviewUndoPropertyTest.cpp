// Properties over generated folders: a preview gives exactly the lines of the run that follows
// it, and an undo gives the folder back exactly the names it had before the run, also when the
// run was killed part way.
#include "ImmutableFolder.h"
#include "RecordingHost.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "app/core/JournalStore.h"
#include "app/core/RenamePreview.h"
#include "app/core/RenameRun.h"
#include "app/core/UndoRun.h"

#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Lines = std::vector<std::string>;
// Every entry by name with its inode: equal maps mean the same entries under the same names.
using Snapshot = std::map<std::string, ino_t>;

Snapshot snapshot(const std::string& dir) {
    Snapshot result;
    for (const std::string& name : entries(dir)) {
        struct stat st {};
        EXPECT_EQ(lstat((dir + "/" + name).c_str(), &st), 0) << name;
        result[name] = st.st_ino;
    }
    return result;
}

Lines linesOf(const RecordingHost& host) {
    Lines lines;
    for (const std::string& event : host.events)
        if (event.rfind("line:", 0) == 0)
            lines.push_back(event.substr(5));
    return lines;
}

// Folders made to meet the cases where a simple replay goes wrong: names that chain into each
// other, several entries aiming at one name, letter-case variants, hidden entries, folders,
// names at the file system's length limit, bytes that are not UTF-8 and line feeds.
struct FolderGenerator {
    std::mt19937 random;

    template <typename T, std::size_t N> const T& pick(const T (&items)[N]) {
        return items[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
    }

    std::string name() {
        static const char* const bases[] = {"a", "ab", "A", "aB", "abc", "", ".", "x\ny", "\xff"};
        static const char* const exts[] = {"001", "hgl", "HGL", "c", "b", "bc", ""};
        std::string n = pick(bases);
        const int shape = std::uniform_int_distribution<int>(0, 9)(random);
        if (shape == 0)
            return n.empty() ? "b" : n; // no dot
        if (shape == 1)
            n.insert(0, "."); // hidden
        if (shape == 2)
            n = std::string(251 + std::uniform_int_distribution<int>(0, 3)(random), 'l');
        n.append(".").append(pick(exts));
        if (shape == 3)
            n.append(".").append(pick(exts)); // a second dot
        return n;
    }

    void fill(const std::string& dir) {
        const int count = std::uniform_int_distribution<int>(0, 30)(random);
        for (int i = 0; i < count; ++i) {
            const std::string n = name();
            if (n == "." || n == ".." || n.size() > 255)
                continue;
            const std::string path = dir + "/" + n;
            if (std::uniform_int_distribution<int>(0, 5)(random) == 0)
                mkdir(path.c_str(), 0755);
            else
                writeFile(path, n);
        }
    }

    std::string oldExt() {
        static const char* const values[] = {"*", "*", "001", "hgl", "HGL", "", "c"};
        return pick(values);
    }
    std::string newExt() {
        static const char* const values[] = {"hgl", "c", "", "001", "b", "bc", "x/y", "HGL"};
        return pick(values);
    }
};

class PreviewUndoPropertyTest : public testing::Test {
protected:
    // A run in a child process that is killed right after the line `killAfter` (0: before the
    // first rename, after its journal was started).
    void killedRun(const extora::RunInputs& inputs, std::size_t killAfter) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            struct KillingHost : RecordingHost {
                std::size_t left;
                void startLines(std::size_t) override {
                    if (left == 0)
                        raise(SIGKILL);
                }
                void addListBoxLine(std::string_view) override {
                    if (--left == 0)
                        raise(SIGKILL);
                }
            } host;
            host.left = killAfter;
            extora::RunInputs unattended = inputs;
            unattended.autoRun = true;
            extora::runRename(std::move(unattended), host, &journals);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
    }

    TempDir dir;
    std::string folder = dir.path("folder");
    extora::JournalStore journals{dir.path("state")};
};

TEST_F(PreviewUndoPropertyTest, PreviewGivesTheRunsLinesAndUndoGivesTheNamesBack) {
    FolderGenerator generate{std::mt19937(14)};
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
        generate.fill(folder);
        const extora::RunInputs inputs{folder, generate.oldExt(), generate.newExt(), "", true};
        const Snapshot before = snapshot(folder);

        RecordingHost previewHost;
        const extora::PreviewResult preview = extora::previewRename(inputs, previewHost);
        ASSERT_FALSE(preview.stopped);
        EXPECT_EQ(snapshot(folder), before) << "the preview changed the folder";

        RecordingHost runHost;
        const extora::RunResult run = extora::runRename(inputs, runHost, &journals);
        ASSERT_EQ(linesOf(previewHost), linesOf(runHost))
            << "old ext '" << inputs.oldExt << "', new ext '" << inputs.newExt << "'";
        EXPECT_EQ(preview.errors, run.errors);
        EXPECT_EQ(previewHost.reasons, runHost.reasons);

        if (run.entries > 0) {
            const std::optional<extora::JournalContents> journal = journals.newestNotUndone();
            ASSERT_TRUE(journal);
            EXPECT_TRUE(journal->finished);
            RecordingHost dryHost, undoHost;
            const extora::UndoResult dry = extora::runUndo(*journal, dryHost, true);
            EXPECT_FALSE(dry.stopped);
            const extora::UndoResult undo = extora::runUndo(*journal, undoHost, false);
            EXPECT_EQ(linesOf(dryHost), linesOf(undoHost));
            EXPECT_EQ(dryHost.reasons, undoHost.reasons);
            EXPECT_EQ(undo.errors, 0u);
            std::size_t renamedAway = 0;
            for (const extora::JournalPair& pair : journal->pairs)
                renamedAway += pair.outcome == extora::JournalPair::Outcome::Renamed &&
                               pair.oldName != pair.newName;
            EXPECT_EQ(undo.entries, renamedAway);
            EXPECT_TRUE(undo.markedUndone);
        }
        EXPECT_EQ(snapshot(folder), before);
        EXPECT_FALSE(journals.hasRunToUndo());
        std::filesystem::remove_all(folder);
    }
}

TEST_F(PreviewUndoPropertyTest, UndoAfterARunKilledAnywhere) {
    FolderGenerator generate{std::mt19937(1414)};
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
        generate.fill(folder);
        const extora::RunInputs inputs{folder, "*", generate.newExt()};
        const Snapshot before = snapshot(folder);
        const std::size_t killAfter =
            std::uniform_int_distribution<std::size_t>(0, before.size())(generate.random);
        killedRun(inputs, killAfter);

        if (const std::optional<extora::JournalContents> journal = journals.newestNotUndone()) {
            EXPECT_FALSE(journal->finished);
            RecordingHost host;
            const extora::UndoResult undo = extora::runUndo(*journal, host, false);
            EXPECT_EQ(undo.errors, 0u);
        }
        EXPECT_EQ(snapshot(folder), before) << "killed after line " << killAfter;
        std::filesystem::remove_all(folder);
    }
}

// Several journal blocks: the run is killed in the middle of the third, whose outcomes it never
// wrote.
TEST_F(PreviewUndoPropertyTest, UndoAfterARunKilledInALaterBlock) {
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    for (int i = 0; i < 10000; ++i)
        close(open((folder + "/f" + std::to_string(i) + ".001").c_str(), O_CREAT | O_WRONLY, 0644));
    const Snapshot before = snapshot(folder);
    killedRun({folder, "001", "hgl"}, 9000);
    const std::optional<extora::JournalContents> journal = journals.newestNotUndone();
    ASSERT_TRUE(journal);
    RecordingHost host;
    const extora::UndoResult undo = extora::runUndo(*journal, host, false);
    EXPECT_EQ(undo.entries, 9000u);
    EXPECT_EQ(undo.errors, 0u);
    EXPECT_EQ(snapshot(folder), before);
}

TEST_F(PreviewUndoPropertyTest, AnImmutableFolderFailsEveryEntryInPreviewAndRun) {
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    for (const char* name : {"a.001", "b.002"})
        writeFile(folder + "/" + name, name);
    ImmutableFolder immutable;
    if (!immutable.set(folder))
        GTEST_SKIP() << "no immutable attribute here";
    RecordingHost previewHost, runHost;
    extora::previewRename({folder, "*", "hgl", ""}, previewHost);
    extora::runRename({folder, "*", "hgl", "", true}, runHost, &journals);
    EXPECT_EQ(linesOf(previewHost), linesOf(runHost));
    EXPECT_EQ(previewHost.reasons, runHost.reasons);
    EXPECT_EQ(linesOf(previewHost).size(), 2u);
    for (const std::string& line : linesOf(previewHost))
        EXPECT_EQ(line.substr(0, 2), "* ");
}

} // namespace
