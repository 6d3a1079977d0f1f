/*
 * Checks the controller that runs the program from its command line: it reads the parameter file
 * beside the executable, lets the switches override it, does the run, dry run or undo and saves
 * the settings. A test writes the parameter file and some entries, builds a controller and calls
 * runWithoutWindow(), then compares exit status, lines, messages, folder, saved file and journals.
 * The parameter file is made of CR LF lines: folder, old extension, new extension and a fourth,
 * empty in these tests. A load that fails ends the run before any rename and shows in the
 * messages.
 */
#include "app/core/RunController.h"

#include "FaultFs.h"
#include "ScopedEnvironment.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "app/core/BatchRunHost.h"
#include "app/core/StderrCapture.h"
#include "app/core/StdoutLines.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using extora::ExitStatus;
using Names = std::vector<std::string>;

struct RecordingMessages : extora::MessageBoxes {
    void show(extora::MessageKind, const std::string& text) override { shown.push_back(text); }
    Names shown;
};

struct RecordingOutput : extora::LineOutput {
    // The view is copied into a string, since its bytes need not outlive the call.
    void writeLine(std::string_view line) override { lines.emplace_back(line); }
    void flush() override {}
    Names lines;
};

// A result line without its number, which follows the file system's listing order.
std::string bare(const std::string& line) {
    // Works from the first character that is neither blank nor star: in "* 12 a.001" that is at 2,
    // so the mark is kept, the number goes and "* a.001" is left.
    const std::size_t number = line.find_first_not_of(" *");
    return line.substr(0, number) + line.substr(line.find(' ', number) + 1);
}

// A lone copy of the executable in dir/, its journals in dir/state, the settings folders of the
// environment moved into dir/.
class RunControllerTest : public testing::Test {
protected:
    void SetUp() override {
        // With both variables pointing under `dir`, settings folders looked up through them are
        // the test's own.
        env.set("XDG_CONFIG_HOME", dir.path("config"));
        env.set("XDG_CONFIG_DIRS", dir.path("config-dirs"));
        ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    }
    extora::RunController controller(const Names& arguments) {
        return extora::RunController(dir.path("extora"), extora::parseCommandLine(arguments),
                                     state);
    }
    std::string parameterFile() { return readFile(dir.path("Extora.par")); }

    // `dir` comes first because `folder` and `state` are built from it.
    TempDir dir;
    ScopedEnvironment env;
    std::string folder = dir.path("work");
    std::string state = dir.path("state");
    RecordingMessages messages;
    RecordingOutput output;
};

TEST_F(RunControllerTest, TheRunsWithoutAWindow) {
    struct Case {
        const char* name;
        Names arguments;
        ExitStatus status;
        Names lines;
        Names after;          // the folder's entries
        std::string saved;    // the parameter file after the run
        bool journal = false; // a journal was kept
    };
    const std::string par = folder + "\r\n*\r\nold\r\n\r\n";
    // Every case starts from a.001, a001.hgl and the saved settings in `par`. With 001 and hgl
    // only a.001 is listed and its new name is taken, hence one failure line and RenamesFailed.
    // With the saved * and old both entries are listed, and a001.hgl would become a001hgl.old.
    const Case cases[] = {
        {"the run: switches override the file, which keeps them",
         {"/d", "001", "/b", "hgl"},
         ExitStatus::RenamesFailed,
         {"* a.001"},
         {"a.001", "a001.hgl"},
         folder + "\r\n001\r\nhgl\r\n\r\n",
         false}, // it renamed nothing: no journal pushes a real run out
        {"the dry run gives the lines, renames nothing and saves nothing",
         {"-n", "/d", "001", "/b", "hgl"},
         ExitStatus::RenamesFailed,
         {"* a.001"},
         {"a.001", "a001.hgl"},
         par},
        {"the dry run of the saved settings",
         {"-n"},
         ExitStatus::NormalEnd,
         {"  a.001 --> a001.old", "  a001.hgl --> a001hgl.old"},
         {"a.001", "a001.hgl"},
         par},
        {"--folder starts nothing",
         {"--folder", "/x", "/b", "hgl"},
         ExitStatus::NormalEnd,
         {},
         {"a.001", "a001.hgl"},
         "/x\r\n*\r\nhgl\r\n\r\n"},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new journal folder for each case: a journal kept by one case would otherwise be
        // counted in the next.
        state = dir.path("state" + std::to_string(++round));
        for (const char* name : {"a.001", "a001.hgl"})
            writeFile(folder + "/" + name, name);
        writeFile(dir.path("Extora.par"), par);
        output.lines.clear();
        extora::RunController run = controller(c.arguments);
        EXPECT_EQ(run.runWithoutWindow(&output, messages), c.status);
        Names lines;
        for (const std::string& line : output.lines)
            lines.push_back(bare(line));
        std::sort(lines.begin(), lines.end());
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(entries(folder), c.after);
        EXPECT_EQ(parameterFile(), c.saved);
        EXPECT_EQ(!entries(state).empty(), c.journal);
        EXPECT_TRUE(messages.shown.empty());
        for (const std::string& name : entries(folder))
            std::remove((folder + "/" + name).c_str());
    }
}

TEST_F(RunControllerTest, FirstStartWarnsReadsNoSwitchAndSavesTheInitialSettings) {
    writeFile(folder + "/a.001", "a");
    // The switches name a folder and an extension, yet with no parameter file they are not used:
    // nothing is renamed, and the saved text holds the initial values, * and hgl, not x.
    extora::RunController run = controller({"/a", folder, "/b", "x"});
    EXPECT_TRUE(run.hasUnattendedWork());
    EXPECT_EQ(run.runWithoutWindow(&output, messages), ExitStatus::Stopped);
    EXPECT_EQ(messages.shown, Names{dir.path("Extora.par") + "Do not open parameter file!"});
    EXPECT_EQ(entries(folder), Names{"a.001"});
    EXPECT_EQ(parameterFile(), "\r\n*\r\nhgl\r\n\r\n");
}

// A parameter file that is there but was not read is never saved over: the settings in it are
// the user's for all the run knows. The warning says why it was not read, and comes again at the
// end only when settings would be lost (the window's changed fields).
TEST_F(RunControllerTest, AFileTheStartRefusedIsNeverSavedOver) {
    struct Case {
        const char* name;
        mode_t mode;
        bool secondName;
        const char* reason;
    };
    const Case cases[] = {
        {"its group can write it", 0664, false, " (group or others can write it)"},
        {"others can write it", 0646, false, " (group or others can write it)"},
        {"it has a second name", 0644, true, " (it has more than one name)"},
    };
    const std::string path = dir.path("Extora.par");
    const std::string text = folder + "\r\n001\r\nhgl\r\n\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(folder + "/a.001", "a");
        writeFile(path, text);
        // Sets the exact mode, since the mode of a newly created file depends on the umask.
        ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
        if (c.secondName) {
            ASSERT_EQ(link(path.c_str(), dir.path("second").c_str()), 0);
        }
        const std::string warning = path + "Do not open parameter file!" + c.reason;

        messages.shown.clear();
        EXPECT_EQ(controller({"/a", folder, "/b", "xyz"}).runWithoutWindow(&output, messages),
                  ExitStatus::Stopped);
        EXPECT_EQ(messages.shown, Names{warning});
        EXPECT_EQ(entries(folder), Names{"a.001"});
        EXPECT_EQ(parameterFile(), text);

        messages.shown.clear();
        // The window's way: the load fails and warns, then the save refuses with the same warning,
        // as the typed settings would be lost. That makes two, where the run above showed one.
        extora::RunController window = controller({});
        EXPECT_FALSE(window.loadSettings(messages));
        EXPECT_FALSE(window.saveSettings({"/typed", "*", "hgl", ""}, messages));
        EXPECT_EQ(messages.shown, (Names{warning, warning}));
        EXPECT_EQ(parameterFile(), text);
        struct stat st {};
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, c.mode);
        std::remove(dir.path("second").c_str());
    }
}

// A parameter file whose reading fails: the warning names it with the read's error, the switches
// are not read (nothing is renamed), and the file is not saved over.
TEST_F(RunControllerTest, AParameterFileThatCannotBeReadIsNeitherUsedNorSavedOver) {
    FaultFs fs;
    if (!fs.skipReason().empty())
        GTEST_SKIP() << fs.skipReason();
    writeFile(folder + "/a.001", "a");
    const std::string text = folder + "\r\n001\r\nhgl\r\n\r\n";
    // Written through source(), while the controller is given path(), where the read fault
    // applies.
    writeFile(fs.source("Extora.par"), text);
    ASSERT_TRUE(fs.failReads("Extora.par", 0));

    extora::RunController run(fs.path("extora"),
                              extora::parseCommandLine({"/a", folder, "/b", "xyz"}), state);
    EXPECT_EQ(run.runWithoutWindow(&output, messages), ExitStatus::Stopped);
    EXPECT_EQ(messages.shown, Names{fs.path("Extora.par") + "Do not open parameter file! (" +
                                    std::strerror(EIO) + ")"});
    EXPECT_TRUE(output.lines.empty());
    EXPECT_EQ(entries(folder), Names{"a.001"});
    EXPECT_EQ(readFile(fs.source("Extora.par")), text);
    // No half-written copy and no other new file may be left beside it.
    EXPECT_EQ(entries(fs.source()), Names{"Extora.par"});
}

// The save reaches the disk or says it did not: a flush that fails is the warning naming the
// file, with the error, and the old settings stay.
TEST_F(RunControllerTest, ASaveWhoseFlushFailsIsAFailedSave) {
    FaultFs fs;
    if (!fs.skipReason().empty())
        GTEST_SKIP() << fs.skipReason();
    writeFile(folder + "/a.001", "a");
    const std::string text = folder + "\r\n001\r\nhgl\r\n\r\n";
    writeFile(fs.source("Extora.par"), text);
    ASSERT_TRUE(fs.failFsync("*"));

    extora::RunController run(fs.path("extora"), extora::parseCommandLine({"/b", "xyz"}), state);
    // The run comes before the save: a.001 is already a001.xyz when the flush fails, and the
    // rename stays. The status is Stopped all the same, because the settings were not saved.
    EXPECT_EQ(run.runWithoutWindow(nullptr, messages), ExitStatus::Stopped);
    EXPECT_EQ(entries(folder), Names{"a001.xyz"});
    EXPECT_EQ(messages.shown, Names{fs.path("Extora.par") + "Do not open parameter file! (" +
                                    std::strerror(EIO) + ")"});
    EXPECT_EQ(readFile(fs.source("Extora.par")), text);
    EXPECT_EQ(entries(fs.source()), Names{"Extora.par"});
}

TEST_F(RunControllerTest, UndoAndDryRunNeverWriteTheParameterFile) {
    writeFile(folder + "/a.001", "a");
    writeFile(dir.path("Extora.par"), folder + "\r\n*\r\nhgl\r\n\r\n");
    // A real run first, so that `state` holds a journal for --undo to read. Its output is null, so
    // only the undo lines are recorded.
    EXPECT_EQ(controller({"/d", "001"}).runWithoutWindow(nullptr, messages), ExitStatus::NormalEnd);
    // With the file gone, any write by the undo would show as a new one.
    std::remove(dir.path("Extora.par").c_str());
    // The dry run goes first: it must leave the journal usable, or the real undo after it would
    // have nothing to reverse. Both give the same line, hence two equal ones in `output`.
    for (const Names& arguments : {Names{"--undo", "-n"}, Names{"--undo"}}) {
        SCOPED_TRACE(arguments.back());
        EXPECT_EQ(controller(arguments).runWithoutWindow(&output, messages), ExitStatus::NormalEnd);
        EXPECT_FALSE(exists(dir.path("Extora.par")));
        EXPECT_FALSE(exists(dir.path("config")));
    }
    EXPECT_EQ(entries(folder), Names{"a.001"});
    EXPECT_EQ(output.lines, (Names{"  1 a001.hgl --> a.001", "  1 a001.hgl --> a.001"}));
}

TEST(BatchRunHost, AFailedEntrysReasonGoesToStderr) {
    RecordingMessages messages;
    RecordingOutput output;
    extora::StderrCapture capture;
    {
        // The host is destroyed at the end of this block, before the captured text is read.
        extora::BatchRunHost host(&output, messages);
        host.startLines(2);
        host.addListBoxLine("* 1 img_0500.001");
        // The reason goes to stderr with the name but without the entry's number. It adds nothing
        // to the output lines, and the warning below goes to the message boxes instead.
        host.entryFailed(1, "img_0500.001", "img0500.hgl already exists");
        host.addListBoxLine("  2 b.001 --> b001.hgl");
        host.showMessage(extora::MessageKind::Warning, "note");
    }
    // Not a terminal: raw bytes.
    EXPECT_EQ(capture.finish(), "extora: img_0500.001: img0500.hgl already exists\n");
    EXPECT_EQ(output.lines, (Names{"* 1 img_0500.001", "  2 b.001 --> b001.hgl"}));
    EXPECT_EQ(messages.shown, Names{"note"});
}

} // namespace
