// Runs and previews in folders whose paths are longer than PATH_MAX, named by path or entered as
// the current directory.
#include "DeepFolder.h"
#include "RecordingHost.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "app/core/JournalStore.h"
#include "app/core/MessageTexts.h"
#include "app/core/RenamePreview.h"
#include "app/core/RenameRun.h"
#include "app/core/UndoRun.h"
#include "platform/fs/CurrentDirectory.h"
#include "platform/fs/UniqueFd.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Names = std::vector<std::string>;

// Each test starts with a folder whose path exceeds PATH_MAX and one empty file in it, a.001.
// Linux system calls refuse so long a path with ENAMETOOLONG, so the checks here go through the
// open descriptor in folder and a short relative name.
class LongPathTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(deep.valid());
        ASSERT_GT(deep.path().size(), static_cast<std::size_t>(PATH_MAX));
        folder = platform::UniqueFd(deep.open());
        ASSERT_TRUE(folder);
        // A failed openat gives -1, which close refuses with EBADF, so this one check covers
        // creating the file as well as closing it.
        ASSERT_EQ(close(openat(folder.get(), "a.001", O_CREAT | O_WRONLY, 0644)), 0);
    }

    // Asks for the old name too, since a new file beside an a.001 left in place would be no
    // rename.
    bool renamed() const {
        return faccessat(folder.get(), "a001.hgl", F_OK, 0) == 0 &&
               faccessat(folder.get(), "a.001", F_OK, 0) != 0;
    }

    // The journal names the deep folder in full, and the undo finds it again.
    void undoesBack() {
        const std::optional<extora::JournalContents> journal = journals.newestNotUndone();
        ASSERT_TRUE(journal);
        // SetUp has found this path longer than PATH_MAX, so a name cut at that limit would show
        // as a smaller size.
        EXPECT_EQ(journal->folder.size(), deep.path().size()) << "the folder's whole path";
        RecordingHost host;
        const extora::UndoResult undo = extora::runUndo(*journal, host, false);
        EXPECT_EQ(host.lines(), Names{"  1 a001.hgl --> a.001"});
        EXPECT_TRUE(undo.markedUndone);
        EXPECT_TRUE(faccessat(folder.get(), "a.001", F_OK, 0) == 0);
    }

    TempDir dir;
    // Built from dir.path(), as journals is, so dir has to stay declared above both.
    DeepFolder deep{dir.path()};
    platform::UniqueFd folder;
    extora::JournalStore journals{dir.path("state")};
};

TEST_F(LongPathTest, ADeepFolderIsPreviewedRenamedAndUndone) {
    RecordingHost previewHost, runHost;
    // The preview comes first: once the run has made a.001 into a001.hgl, the extension 001 would
    // match nothing.
    extora::previewRename({deep.path(), "001", "hgl", "", true}, previewHost);
    const extora::RunResult run =
        extora::runRename({deep.path(), "001", "hgl", "", true}, runHost, &journals);
    EXPECT_EQ(previewHost.lines(), Names{"  1 a.001 --> a001.hgl"});
    EXPECT_EQ(runHost.lines(), previewHost.lines());
    EXPECT_TRUE(renamed());
    EXPECT_EQ(run.journalError, "");
    undoesBack();
}

TEST_F(LongPathTest, ADeepCurrentDirectoryIsRenamedJournaledAndUndone) {
    // Taken before fchdir and restored before undoesBack, so the undo starts from another
    // directory and a journal that only said "." would not lead it back.
    const platform::SavedCurrentDirectory saved;
    ASSERT_EQ(fchdir(folder.get()), 0);
    RecordingHost host;
    const extora::RunResult run = extora::runRename({".", "001", "hgl", "", true}, host, &journals);
    ASSERT_TRUE(saved.restore());
    EXPECT_EQ(host.lines(), Names{"  1 a.001 --> a001.hgl"});
    EXPECT_TRUE(renamed());
    EXPECT_EQ(run.journalError, "");
    undoesBack();
}

// Below PATH_MAX the journal names the folder from its descriptor, whatever path led there.
TEST_F(LongPathTest, AFolderReachedThroughADeepPathIsJournaledByItsRealName) {
    // The temporary folder's path may itself pass through links, so the expected name is built
    // from the resolved one.
    char resolved[PATH_MAX];
    ASSERT_NE(realpath(dir.path().c_str(), resolved), nullptr);
    ASSERT_EQ(mkdir(dir.path("short").c_str(), 0755), 0);
    writeFile(dir.path("short/a.001"), "a");
    std::string path = deep.path();
    // Adds one "/.." for each level of the deep folder below dir. With dir "/t" and deep "/t/x/y",
    // at is 2, then 4, then npos, which ends the loop: "/t/x/y/../.." is "/t" again, by a longer
    // way.
    for (std::size_t at = dir.path().size(); at < deep.path().size();
         at = deep.path().find('/', at + 1))
        path += "/..";
    path += "/short";
    ASSERT_GT(path.size(), static_cast<std::size_t>(PATH_MAX));
    RecordingHost host;
    const extora::RunResult run =
        extora::runRename({path, "001", "hgl", "", true}, host, &journals);
    EXPECT_EQ(host.lines(), Names{"  1 a.001 --> a001.hgl"});
    EXPECT_EQ(run.journalError, "");
    const std::optional<extora::JournalContents> journal = journals.newestNotUndone();
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->folder, std::string(resolved) + "/short");
}

TEST_F(LongPathTest, ADeepFolderThatCannotBeOpenedSaysWhy) {
    struct Case {
        const char* name;
        std::string path;
        std::string message;
    };
    // a.001 is a regular file, so the slash after it makes the path fail as not a directory, and
    // the expected text is the same as for a missing folder.
    const std::string file = deep.path() + "/a.001/";
    const std::string missing = deep.path() + "/missing";
    for (const Case& c : {Case{"missing", missing, missing + "Folder does not exist!"},
                          Case{"a file", file, file + "Folder does not exist!"}}) {
        SCOPED_TRACE(c.name);
        RecordingHost previewHost, runHost;
        extora::previewRename({c.path, "001", "hgl", "", true}, previewHost);
        extora::runRename({c.path, "001", "hgl", "", true}, runHost, &journals);
        // Compares the whole event list, so a result line or a second warning beside the expected
        // one fails the test.
        EXPECT_EQ(previewHost.events, Names{"warning:" + c.message});
        EXPECT_EQ(runHost.events, Names{"warning:" + c.message});
    }
}

} // namespace
