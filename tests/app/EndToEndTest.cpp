#include "FifoReader.h"
#include "SecondAccount.h"
#include "SmallTmpfs.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "VirtualDisplay.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>
#include <optional>
#include <poll.h>
#include <pty.h>
#include <regex>
#include <spawn.h>
#include <sstream>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>

// The real executable, run without a display. Each test copies it into its own folder, alone (the
// parameter file lives beside it; without its window module it needs none); the settings folders
// of the environment are moved into the test's folder.
namespace {

using Names = std::vector<std::string>;

struct Outcome {
    int exitCode;
    std::string err;
    std::string out;
};

class EndToEndTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::copy(EXTORA_EXECUTABLE, QString::fromStdString(home.path("extora"))));
        ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    }
    // Sets `process` up to run `program` (the copy of the executable in the home folder, or the
    // one installWithModule laid out), without a display.
    void prepare(QProcess& process, const std::vector<std::pair<QString, QString>>& variables) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        env.insert("XDG_STATE_HOME", QString::fromStdString(home.path("state")));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString(home.path("config")));
        env.insert("XDG_CONFIG_DIRS", QString::fromStdString(home.path("config-dirs")));
        for (const auto& [name, value] : variables)
            env.insert(name, value);
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(QString::fromStdString(home.path()));
        process.setProgram(QString::fromStdString(program));
    }
    Outcome run(const QStringList& args,
                const std::vector<std::pair<QString, QString>>& variables = {},
                std::function<void()> inChild = {}) {
        QProcess process;
        prepare(process, variables);
        if (inChild)
            process.setChildProcessModifier(inChild);
        process.setArguments(args);
        process.start();
        // A program still running after `runLimit` is ended (status -1): a test fails, not hangs.
        const bool finished = process.waitForFinished(static_cast<int>(runLimit.count()));
        EXPECT_TRUE(finished) << "still running after " << runLimit.count() << " ms";
        if (!finished) {
            process.kill();
            process.waitForFinished();
        }
        return {finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardError().toStdString(),
                process.readAllStandardOutput().toStdString()};
    }
    std::string parameterFile() { return readFile(home.path("Extora.par")); }
    // Lays out home/bin/extora with its window module in home/lib/extora/, as installed (but
    // without the defaults file), and runs that; the parameter file goes to home/bin/.
    void installWithModule() {
        ASSERT_EQ(mkdir(home.path("bin").c_str(), 0755), 0);
        ASSERT_EQ(mkdir(home.path("lib").c_str(), 0755), 0);
        ASSERT_EQ(mkdir(home.path("lib/extora").c_str(), 0755), 0);
        ASSERT_TRUE(
            QFile::copy(EXTORA_EXECUTABLE, QString::fromStdString(home.path("bin/extora"))));
        ASSERT_TRUE(QFile::copy(EXTORA_WINDOW_MODULE,
                                QString::fromStdString(home.path("lib/extora/extora-window.so"))));
        program = home.path("bin/extora");
    }

    TempDir home;
    std::chrono::milliseconds runLimit{60000};
    std::string program = home.path("extora");
    std::string folder = home.path("work");
};

TEST_F(EndToEndTest, UnattendedRunRenamesWritesTheListAndEnds) {
    for (const char* name : {"abc.001", "DEF.001", "caf\xe9.001", "keep.002"})
        writeFile(folder + "/" + name, name);
    writeFile(home.path("Extora.par"), folder + "\r\n002\r\nold\r\nstale.txt\r\n");

    const Outcome outcome = run({"/d", "001", "/B", "hgl", "/c", "list.txt"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(entries(folder), (Names{"DEF001.hgl", "abc001.hgl",
                                      "caf\xe9"
                                      "001.hgl",
                                      "keep.002"}));
    EXPECT_EQ(readFile(folder + "/caf\xe9"
                                "001.hgl"),
              "caf\xe9.001");

    // The listing order is the file system's: compare the lines as a set, the numbers in order.
    const std::string list = readFile(home.path("list.txt"));
    Names lines;
    for (std::size_t pos = 0, end; (end = list.find("\r\n", pos)) != std::string::npos;
         pos = end + 2)
        lines.push_back(list.substr(pos, end - pos));
    EXPECT_EQ(list.size(), std::accumulate(lines.begin(), lines.end(), std::size_t(0),
                                           [](std::size_t n, const std::string& l) {
                                               return n + l.size() + 2;
                                           }));
    Names bare;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string number = "  " + std::to_string(i + 1) + " ";
        ASSERT_EQ(lines[i].substr(0, number.size()), number);
        bare.push_back(lines[i].substr(number.size()));
    }
    std::sort(bare.begin(), bare.end());
    EXPECT_EQ(bare, (Names{"DEF.001 --> DEF001.hgl", "abc.001 --> abc001.hgl",
                           "caf\xe9.001 --> caf\xe9"
                           "001.hgl"}));

    EXPECT_EQ(parameterFile(), folder + "\r\n001\r\nhgl\r\nlist.txt\r\n");
}

TEST_F(EndToEndTest, FailedRenamesExitWithOne) {
    writeFile(folder + "/a.001", "a");
    writeFile(folder + "/a001.hgl", "keep");
    writeFile(home.path("Extora.par"), folder + "\r\n*\r\nhgl\r\n\r\n");
    const Outcome outcome = run({"/d", "001"});
    EXPECT_EQ(outcome.exitCode, 1);
    // Nothing but the failed entry's reason, where the engine gives one.
    for (std::size_t pos = 0; pos < outcome.err.size(); pos = outcome.err.find('\n', pos) + 1)
        EXPECT_EQ(outcome.err.compare(pos, 15, "extora: a.001: "), 0) << outcome.err;
    EXPECT_EQ(readFile(folder + "/a001.hgl"), "keep");
    EXPECT_EQ(readFile(folder + "/a.001"), "a");
}

TEST_F(EndToEndTest, StopsWithTwo) {
    struct Case {
        const char* name;
        std::string parameterFile; // empty: none
        QStringList args;
        std::string err;
        std::string parameterFileAfter;
    };
    const std::string par = home.path("Extora.par");
    const Case cases[] = {
        {"folder missing",
         "/absent\r\n*\r\nhgl\r\n\r\n",
         {"/b", "x"},
         "/absentFolder does not exist!\n",
         "/absent\r\n*\r\nx\r\n\r\n"},
        {"result list not creatable",
         folder + "\r\n*\r\nhgl\r\n\r\n",
         {"/c", "/absent/l.txt"},
         "/absent/l.txtFile cannot be made!\n",
         folder + "\r\n*\r\nhgl\r\n/absent/l.txt\r\n"},
        {"no parameter file",
         "",
         {"/a", QString::fromStdString(folder)},
         par + "Do not open parameter file!\n",
         "\r\n*\r\nhgl\r\n\r\n"},
    };
    writeFile(folder + "/a.001", "a");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(par.c_str());
        if (!c.parameterFile.empty())
            writeFile(par, c.parameterFile);
        const Outcome outcome = run(c.args);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_EQ(outcome.err, c.err);
        EXPECT_EQ(parameterFile(), c.parameterFileAfter);
        EXPECT_EQ(entries(folder), Names{"a.001"});
    }
}

TEST_F(EndToEndTest, WithoutSwitchesPrintsUsage) {
    writeFile(home.path("Extora.par"), "x\r\n");
    for (const QStringList& args : {QStringList{}, QStringList{"/a"}, QStringList{"zz.txt"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Outcome outcome = run(args);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_EQ(outcome.err.rfind("usage: extora ", 0), 0u) << outcome.err;
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1);
        EXPECT_EQ(parameterFile(), "x\r\n");
    }
}

TEST_F(EndToEndTest, UnwritableParameterFileExitsWithTwo) {
    writeFile(folder + "/a.001", "a");
    ASSERT_EQ(mkdir(home.path("Extora.par").c_str(), 0755), 0);
    const Outcome outcome = run({"/a", QString::fromStdString(folder)});
    EXPECT_EQ(outcome.exitCode, 2);
    // At start; the close leaves what it could not read alone, and no setting of the run is lost.
    EXPECT_EQ(outcome.err,
              home.path("Extora.par") + "Do not open parameter file! (it is not a regular file)\n");
    EXPECT_EQ(entries(folder), Names{"a.001"});
}

TEST_F(EndToEndTest, ADisplayThatLeadsNowhereFallsBackToTheBatchMode) {
    struct Case {
        const char* name;
        std::vector<std::pair<QString, QString>> variables;
        std::string display;
    };
    const Case cases[] = {
        {"X display without a server", {{"DISPLAY", ":59999"}}, ":59999"},
        {"Wayland display without a compositor",
         {{"WAYLAND_DISPLAY", "wayland-nowhere"},
          {"XDG_RUNTIME_DIR", QString::fromStdString(home.path())}},
         "wayland-nowhere"},
    };
    // The window module is there and loads; the display it tries is not.
    installWithModule();
    const std::string par = home.path("bin/Extora.par");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(folder + "/a.001", "a");
        writeFile(folder + "/a001.hgl", "keep");
        writeFile(folder + "/b.001", "b");
        writeFile(par, folder + "\r\n*\r\nhgl\r\n\r\n");
        const std::string line = "extora: the display \"" + c.display +
                                 "\" could not be opened; running without a display\n";

        Outcome outcome = run({"/d", "001"}, c.variables);
        EXPECT_EQ(outcome.exitCode, 1);
        // Then at most the failed entry's reason.
        EXPECT_EQ(outcome.err.rfind(line, 0), 0u) << outcome.err;
        EXPECT_EQ(outcome.err.find("extora: ", line.size()) == std::string::npos ||
                      outcome.err.find("extora: a.001: ", line.size()) == line.size(),
                  true)
            << outcome.err;
        EXPECT_EQ(entries(folder), (Names{"a.001", "a001.hgl", "b001.hgl"}));
        EXPECT_EQ(readFile(par), folder + "\r\n001\r\nhgl\r\n\r\n");

        outcome = run({}, c.variables);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_EQ(outcome.err.rfind(line + "usage: extora ", 0), 0u) << outcome.err;
        std::remove((folder + "/a.001").c_str());
        std::remove((folder + "/a001.hgl").c_str());
        std::remove((folder + "/b001.hgl").c_str());
    }
}

// The offscreen platform asked for is no display that failed: the run goes on without a note.
TEST_F(EndToEndTest, AnOffscreenPlatformAskedForGivesNoDisplayNote) {
    installWithModule();
    writeFile(folder + "/a.001", "a");
    writeFile(home.path("bin/Extora.par"), folder + "\r\n*\r\nhgl\r\n\r\n");
    const Outcome outcome =
        run({"/d", "001"}, {{"DISPLAY", ":59999"}, {"QT_QPA_PLATFORM", "offscreen"}});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(entries(folder), Names{"a001.hgl"});
}

// A lone copy of the executable has no window module: with a display it says so and runs the
// batch job; with nothing to do it gives the usage line.
TEST_F(EndToEndTest, WithoutItsWindowModuleTheProgramRunsWithoutAWindow) {
    writeFile(folder + "/a.001", "a");
    writeFile(home.path("Extora.par"), folder + "\r\n*\r\nhgl\r\n\r\n");
    const std::vector<std::pair<QString, QString>> display = {{"DISPLAY", ":59999"}};

    Outcome outcome = run({"/d", "001"}, display);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.err.rfind("extora: the window cannot be shown (", 0), 0u) << outcome.err;
    EXPECT_NE(outcome.err.find("extora-window.so"), std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.err.find("); running without a display\n"), outcome.err.size() - 29)
        << outcome.err;
    EXPECT_EQ(entries(folder), Names{"a001.hgl"});

    outcome = run({"--folder", QString::fromStdString(folder)}, display);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.err.rfind("usage: extora ", 0), 0u) << outcome.err;
    EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1);
}

// The window module runs as the user: one that another account could have put or changed, or one
// of another build, is never loaded (its constructor never runs), and the run goes on without a
// window with one line naming the module and the reason.
TEST_F(EndToEndTest, AWindowModuleOthersCouldPlantIsNeverLoaded) {
    enum class Module { Real, ThisBuildsPlanted, OtherBuilds };
    struct Case {
        const char* name;
        const char* shared; // a folder of the layout, made first with `sharedMode`
        mode_t sharedMode;
        const char* executable; // the copy of the program, below `shared`
        const char* libOwner;   // "nobody" when another account made lib/ and what is in it
        mode_t moduleMode;
        Module module;
        const char* reason; // empty: the module loads (and the display then leads nowhere)
    };
    const Case cases[] = {
        {"another build's module in the user's own folders", "own", 0755, "own/bin/extora", "",
         0755, Module::OtherBuilds, "not the window module of this build"},
        {"lib/ made by another member of a shared team folder", "team", 0777, "team/bin/extora",
         "nobody", 0755, Module::ThisBuildsPlanted,
         "on the way to it is another account's or can be changed by others"},
        {"a copy in its own folder of a sticky temporary folder, lib/ made by another account",
         "tmp", 01777, "tmp/mytools/extora", "nobody", 0755, Module::ThisBuildsPlanted,
         "on the way to it is another account's or can be changed by others"},
        {"the user's module that the group can write", "own", 0755, "own/bin/extora", "", 0775,
         Module::ThisBuildsPlanted, "not a file of yours or root's that only its owner can"},
        {"the user's own layout below a sticky temporary folder", "tmp", 01777,
         "tmp/mine/bin/extora", "", 0755, Module::Real, ""},
    };
    // Another account must be able to reach the shared folders.
    ASSERT_EQ(chmod(home.path().c_str(), 0755), 0);
    const std::string mark = home.path("planted-code-ran");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string shared = home.path(c.shared);
        ASSERT_EQ(mkdir(shared.c_str(), c.sharedMode), 0);
        ASSERT_EQ(chmod(shared.c_str(), c.sharedMode), 0);
        program = home.path(c.executable);
        const std::string bin = program.substr(0, program.rfind('/'));
        const std::string top = bin.substr(0, bin.rfind('/'));
        ASSERT_EQ(system(("mkdir -p '" + bin + "' '" + top + "/lib/extora'").c_str()), 0);
        ASSERT_TRUE(QFile::copy(EXTORA_EXECUTABLE, QString::fromStdString(program)));
        const std::string module = top + "/lib/extora/extora-window.so";
        const char* source = c.module == Module::Real                ? EXTORA_WINDOW_MODULE
                             : c.module == Module::ThisBuildsPlanted ? EXTORA_PLANTED_THIS_BUILD
                                                                     : EXTORA_PLANTED_OTHER_BUILD;
        ASSERT_TRUE(QFile::copy(source, QString::fromStdString(module)));
        ASSERT_EQ(chmod(module.c_str(), c.moduleMode), 0);
        if (std::string(c.libOwner) == "nobody") {
            for (const std::string& path : {top + "/lib", top + "/lib/extora", module}) {
                ASSERT_EQ(chown(path.c_str(), SecondAccount::uid, SecondAccount::gid), 0);
            }
        }
        writeFile(folder + "/a.001", "a");
        writeFile(bin + "/Extora.par", folder + "\r\n*\r\nhgl\r\n\r\n");

        const Outcome outcome =
            run({"/a", QString::fromStdString(folder), "/d", "001", "/b", "hgl"},
                {{"DISPLAY", ":59999"}, {"EXTORA_PLANTED_MARK", QString::fromStdString(mark)}});
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_EQ(access(mark.c_str(), F_OK), -1) << "the planted module's code ran";
        EXPECT_EQ(entries(folder), Names{"a001.hgl"});
        if (*c.reason) {
            EXPECT_EQ(outcome.err.rfind("extora: the window cannot be shown (" + module + ": ", 0),
                      0u)
                << outcome.err;
            EXPECT_NE(outcome.err.find(c.reason), std::string::npos) << outcome.err;
            EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
            // With nothing to do unattended: the same line, then the usage line.
            const Outcome idle = run(
                {}, {{"DISPLAY", ":59999"}, {"EXTORA_PLANTED_MARK", QString::fromStdString(mark)}});
            EXPECT_EQ(idle.exitCode, 2);
            EXPECT_EQ(idle.err.rfind("extora: the window cannot be shown (" + module + ": ", 0), 0u)
                << idle.err;
            EXPECT_NE(idle.err.find(")\nusage: extora "), std::string::npos) << idle.err;
            EXPECT_EQ(access(mark.c_str(), F_OK), -1) << "the planted module's code ran";
        } else {
            EXPECT_EQ(outcome.err, "extora: the display \":59999\" could not be opened; running "
                                   "without a display\n");
        }
        std::remove((folder + "/a001.hgl").c_str());
        ASSERT_EQ(system(("rm -rf '" + shared + "'").c_str()), 0);
    }
}

TEST_F(EndToEndTest, UnknownOptionsStopBeforeAnythingHappens) {
    writeFile(folder + "/a.001", "a");
    const std::string par = folder + "\r\n*\r\nold\r\n\r\n";
    writeFile(home.path("Extora.par"), par);
    struct Case {
        QStringList args;
        std::string line;
    };
    const Case cases[] = {
        {{"/b", "hgl", "--dryrun"}, "extora: unknown option \"--dryrun\"\n"},
        {{"-nx", "/b", "hgl"}, "extora: unknown option \"-nx\"\n"},
        {{"/b", "hgl", "--folder"}, "extora: option \"--folder\" needs a value\n"},
        {{"/b", "hgl", "--fo"}, "extora: option \"--folder\" needs a value\n"},
        {{"--ver", "/b", "hgl"},
         "extora: option \"--ver\" is ambiguous; possibilities: \"--verbose\" \"--version\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Outcome outcome = run(c.args);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_EQ(outcome.err, c.line + "Try 'extora --help' for more information.\n");
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(entries(folder), Names{"a.001"});
        EXPECT_EQ(parameterFile(), par);
    }
}

TEST_F(EndToEndTest, CombinedOptionsAndSkippedArguments) {
    writeFile(folder + "/a.001", "a");
    const std::string par = folder + "\r\n*\r\nhgl\r\n\r\n";
    writeFile(home.path("Extora.par"), par);

    // What an unquoted "*" may leave behind: a word the switch walk passes over.
    Outcome outcome = run({"-nv", "/d", "001", "zz.txt", "--", "-x"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.err, "extora: ignoring argument \"zz.txt\"\n"
                           "extora: ignoring argument \"-x\"\n");
    EXPECT_EQ(outcome.out, "  1 a.001 --> a001.hgl\n");
    EXPECT_EQ(entries(folder), Names{"a.001"});
    // The dry run never writes the parameter file, though its switches changed the settings.
    EXPECT_EQ(parameterFile(), par);
}

// Runs the executable with stdin, stdout and stderr on a terminal (a pty) whose output is not
// processed (no LF made CR LF), and returns the bytes it showed there as they were written.
std::string runOnTerminal(const std::string& program, const std::vector<std::string>& args,
                          const std::string& stateHome, const std::string& configHome) {
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    if (child == 0) {
        termios modes{};
        if (tcgetattr(STDOUT_FILENO, &modes) != 0)
            _exit(126);
        modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
        if (tcsetattr(STDOUT_FILENO, TCSANOW, &modes) != 0)
            _exit(126);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        const std::string state = "XDG_STATE_HOME=" + stateHome;
        const std::string config = "XDG_CONFIG_HOME=" + configHome;
        char* envp[] = {const_cast<char*>(state.c_str()), const_cast<char*>(config.c_str()),
                        nullptr};
        execve(program.c_str(), argv.data(), envp);
        _exit(127);
    }
    std::string shown;
    char buffer[4096];
    ssize_t got;
    while ((got = read(master, buffer, sizeof buffer)) > 0) // EIO once the child has gone
        shown.append(buffer, static_cast<std::size_t>(got));
    close(master);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) < 126) << "status " << status;
    return shown;
}

// A person at a terminal gets one line at the end of a run, a preview and an undo: how many
// entries were renamed and failed, and where; a script (stderr on a pipe) gets none.
TEST_F(EndToEndTest, ASummaryEndsEachRunOnATerminalOnly) {
    writeFile(folder + "/a.001", "a");
    writeFile(folder + "/b.001", "b");
    writeFile(folder + "/b001.hgl", "taken");
    writeFile(home.path("Extora.par"), folder + "\r\n001\r\nhgl\r\n\r\n");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string last; // the last line shown
    };
    const Case cases[] = {
        {"preview",
         {"-n"},
         "extora: 1 would be renamed, 1 would fail in work (nothing renamed yet)"},
        {"run",
         {"/d", "001"},
         "extora: 1 renamed, 1 failed in work \u2014 extora --undo takes it back"},
        {"undo preview", {"--undo", "-n"}, "extora: 1 would be renamed back (nothing renamed yet)"},
        {"undo", {"--undo"}, "extora: 1 renamed back"},
        {"a run of nothing", {"/d", "002"}, "extora: nothing to rename in work"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string shown =
            runOnTerminal(program, c.args, home.path("state"), home.path("config"));
        EXPECT_TRUE(shown.ends_with("\n" + c.last + "\n") || shown == c.last + "\n") << shown;
        EXPECT_EQ(shown.find(c.last), shown.rfind(c.last)) << "one summary: " << shown;
    }
    EXPECT_EQ(entries(folder), (Names{"a.001", "b.001", "b001.hgl"}));

    const Outcome piped = run({"/d", "001", "-n"});
    EXPECT_EQ(piped.err, "extora: b.001: b001.hgl already exists\n");
}

// What names that would drive a terminal look like: their raw bytes, and the form a terminal is
// to show.
struct Stems {
    std::string clipboard; // an OSC 52 clipboard write
    std::string title;     // a title change
    std::string forged;    // CR LF and what would read as a result line of its own
    std::string latin;     // a byte that is not UTF-8, and DEL
    std::string clear;     // an argument that would clear the screen
};

// Every line the program writes without a window, on a terminal and through a pipe: the result
// lines of the preview, the run and the undo, the reasons of failed entries, the notes of skipped
// arguments and of a journal that cannot be written. On the terminal no ESC, BEL or CR arrives
// raw and the escaped form is shown; a pipe gets the raw bytes.
TEST_F(EndToEndTest, NamesReachATerminalEscapedAndAPipeRaw) {
    const Stems raw{"c\x1b]52;c;aGVsbG8=\x07", "t\x1b]0;owned\x07", "f\r\n  9 forged",
                    "caf\xe9\x7f", "zz\x1b[2J"};
    const Stems shown{"c\\x1B]52;c;aGVsbG8=\\x07", "t\\x1B]0;owned\\x07", "f\\x0D\\x0A  9 forged",
                      "caf\\xE9\\x7F", "zz\\x1B[2J"};
    // Lines without their numbers, each found whole in the output.
    const auto renamed = [](const std::string& stem) {
        return " " + stem + ".001 --> " + stem + "001.hgl\n";
    };
    const auto back = [](const std::string& stem) {
        return " " + stem + "001.hgl --> " + stem + ".001\n";
    };
    const auto failed = [](const std::string& name) { return " " + name + "\n"; };
    const auto reason = [](const std::string& name, const std::string& why) {
        return "extora: " + name + ": " + why + "\n";
    };
    // The title's new name is taken: it fails in the run and in its preview.
    const auto runLines = [&](const Stems& s) {
        return std::pair{Names{renamed(s.clipboard), renamed(s.forged), renamed(s.latin),
                               failed(s.title + ".001")},
                         Names{reason(s.title + ".001", s.title + "001.hgl already exists")}};
    };
    // After the run the clipboard's old name is taken again: its undo fails.
    const auto undoLines = [&](const Stems& s) {
        return std::pair{
            Names{back(s.forged), back(s.latin), failed(s.clipboard + "001.hgl")},
            Names{reason(s.clipboard + "001.hgl", s.clipboard + ".001 already exists")}};
    };
    const std::string badState = home.path("s" + raw.title);
    const auto journalLines = [&](const Stems& s) {
        return std::pair{Names{}, Names{"extora: " + home.path("s" + s.title) +
                                        "/extora: Journal cannot be written! (Not a directory); "
                                        "the run cannot be undone\n"}};
    };
    struct Case {
        const char* name;
        bool afterRun; // the folder as a run left it, the clipboard's old name taken again
        std::vector<std::string> args;
        std::function<std::pair<Names, Names>(const Stems&)> lines; // on stdout, on stderr
        std::string stateHome;                                      // empty: home/state
        int exitCode;
    };
    const Case cases[] = {
        {"dry run, a skipped argument",
         false,
         {"-n", raw.clear},
         [&](const Stems& s) {
             auto lines = runLines(s);
             lines.second.push_back("extora: ignoring argument \"" + s.clear + "\"\n");
             return lines;
         },
         {},
         1},
        {"verbose run", false, {"/d", "001", "-v"}, runLines, {}, 1},
        {"undo", true, {"--undo"}, undoLines, {}, 1},
        {"dry run of the undo", true, {"--undo", "-n"}, undoLines, {}, 1},
        {"a journal that cannot be written", false, {"/d", "001"}, journalLines, badState, 1},
    };
    writeFile(badState, "a file where the state folder would be");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string stateHome = c.stateHome.empty() ? home.path("state") : c.stateHome;
        const auto reset = [&] {
            ASSERT_EQ(std::system(("rm -rf '" + folder + "' '" + home.path("state") + "'").c_str()),
                      0);
            ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
            for (const std::string* stem : {&raw.clipboard, &raw.title, &raw.forged, &raw.latin})
                writeFile(folder + "/" + *stem + ".001", *stem);
            writeFile(folder + "/" + raw.title + "001.hgl", "taken");
            writeFile(home.path("Extora.par"), folder + "\r\n001\r\nhgl\r\n\r\n");
            if (c.afterRun) {
                ASSERT_EQ(run({"/d", "001"}).exitCode, 1);
                writeFile(folder + "/" + raw.clipboard + ".001", "in the way");
            }
        };

        reset();
        const std::string terminal = runOnTerminal(program, c.args, stateHome, home.path("config"));
        for (char control : {'\x1b', '\x07', '\r'})
            EXPECT_EQ(terminal.find(control), std::string::npos)
                << "raw " << int(control) << " in:\n"
                << terminal;
        const auto [shownOut, shownErr] = c.lines(shown);
        for (const Names* lines : {&shownOut, &shownErr})
            for (const std::string& line : *lines)
                EXPECT_NE(terminal.find(line), std::string::npos) << line << "in:\n" << terminal;

        reset();
        QStringList args;
        for (const std::string& arg : c.args)
            args << QString::fromStdString(arg);
        const Outcome piped = run(args, {{"XDG_STATE_HOME", QString::fromStdString(stateHome)}});
        EXPECT_EQ(piped.exitCode, c.exitCode);
        const auto [rawOut, rawErr] = c.lines(raw);
        for (const std::string& line : rawOut)
            EXPECT_NE(piped.out.find(line), std::string::npos) << line << "in:\n" << piped.out;
        for (const std::string& line : rawErr)
            EXPECT_NE(piped.err.find(line), std::string::npos) << line << "in:\n" << piped.err;
    }
}

TEST_F(EndToEndTest, ABrokenStderrPipeNeverEndsTheRun) {
    writeFile(home.path("Extora.par"), "/absent\r\n*\r\nhgl\r\n\r\n");
    int pipeFds[2];
    ASSERT_EQ(pipe2(pipeFds, O_CLOEXEC), 0);
    close(pipeFds[0]); // nobody reads: the first message meets a broken pipe
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, home.path().c_str());
    const std::string program = home.path("extora");
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("/b"),
                          const_cast<char*>("new"), nullptr};
    std::vector<std::string> environment{"PATH=/usr/bin:/bin", "HOME=" + home.path()};
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    // The test runner may ignore SIGPIPE itself; the child must meet the default.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, program.c_str(), &actions, &attributes, argv, envp.data()), 0);
    close(pipeFds[1]);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 2); // the folder check stopped the run
    EXPECT_EQ(parameterFile(), "/absent\r\n*\r\nnew\r\n\r\n");
}

TEST_F(EndToEndTest, AFolderThatCannotBeReadExitsWithTwo) {
    writeFile(folder + "/a.001", "a");
    ASSERT_EQ(chmod(folder.c_str(), 0300), 0);
    writeFile(home.path("Extora.par"), folder + "\r\n*\r\nhgl\r\n\r\n");
    // The user's home and settings, a folder of root's the user may not list.
    ASSERT_EQ(chmod(home.path().c_str(), 0755), 0);
    for (const std::string& path : {home.path(), home.path("Extora.par"), home.path("extora")})
        ASSERT_EQ(chown(path.c_str(), SecondAccount::uid, SecondAccount::gid), 0);
    const Outcome outcome =
        run({"/d", "001", "/c", "list.txt"}, {{"HOME", QString::fromStdString(home.path())}}, [] {
            if (!SecondAccount::become())
                _exit(99);
        });
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.err, folder + "Folder cannot be read! (Permission denied)\n");
    EXPECT_EQ(entries(folder), Names{"a.001"});
    EXPECT_EQ(entries(home.path()), (Names{"Extora.par", "extora", "work"})); // no list made
    EXPECT_EQ(parameterFile(), folder + "\r\n001\r\nhgl\r\nlist.txt\r\n");
}

TEST_F(EndToEndTest, ResultListsThatAreNotPlainFiles) {
    enum class Reader { None, Prompt, LateAndSlow };
    struct Case {
        const char* name;
        std::string list;
        bool failedRename;
        Reader reader;
        int entries;
        int exitCode;
        std::string err;
    };
    const std::string fifo = home.path("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Status 3 says what could not be written and why.
    const std::string full =
        "extora: the result list /dev/full could not all be written (No space left on device)\n";
    const Case cases[] = {
        {"device that takes no bytes", "/dev/full", false, Reader::None, 1, 3, full},
        {"incomplete list wins over failed renames", "/dev/full", true, Reader::None, 1, 3,
         "extora: a.001: a001.hgl already exists\n" + full},
        {"FIFO nobody reads", fifo, false, Reader::None, 1, 2, fifo + "File cannot be made!\n"},
        {"FIFO with a reader", fifo, false, Reader::Prompt, 1, 0, ""},
        // Lines of more than twice what a pipe holds: the run waits for its reader.
        {"FIFO whose reader starts late and reads slowly", fifo, false, Reader::LateAndSlow, 3000,
         0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Names expected; // "old --> new"
        for (int i = 0; i < c.entries; ++i) {
            const std::string base =
                c.entries == 1 ? "a" : "an entry with a longer name " + std::to_string(i);
            writeFile(folder + "/" + base + ".001", "a");
            expected.push_back(base + ".001 --> " + base + "001.hgl");
        }
        std::sort(expected.begin(), expected.end());
        if (c.failedRename)
            writeFile(folder + "/a001.hgl", "keep");
        writeFile(home.path("Extora.par"), folder + "\r\n*\r\nhgl\r\n\r\n");
        std::optional<FifoReader> reader;
        if (c.reader == Reader::Prompt)
            reader.emplace(fifo, std::chrono::milliseconds(0), 65536, std::chrono::milliseconds(0));
        else if (c.reader == Reader::LateAndSlow)
            reader.emplace(fifo, std::chrono::milliseconds(500), 4096,
                           std::chrono::milliseconds(5));
        ASSERT_TRUE(!reader || reader->opened());

        const Outcome outcome = run({"/d", "001", "/c", QString::fromStdString(c.list)});
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_EQ(outcome.err, c.err);
        if (reader) {
            // Numbered in the listing's order, which is the file system's.
            const std::string list = reader->finish();
            Names lines;
            std::size_t pos = 0;
            for (std::size_t end; (end = list.find("\r\n", pos)) != std::string::npos;
                 pos = end + 2) {
                const std::string number = "  " + std::to_string(lines.size() + 1) + " ";
                ASSERT_EQ(list.compare(pos, number.size(), number), 0) << list.substr(pos, 80);
                lines.push_back(list.substr(pos + number.size(), end - pos - number.size()));
            }
            EXPECT_EQ(pos, list.size());
            std::sort(lines.begin(), lines.end());
            EXPECT_EQ(lines, expected);
        }
        for (const std::string& name : entries(folder))
            std::remove((folder + "/" + name).c_str());
    }
}

// A dry run is a batch job even where a display works and the window module is installed beside
// the program: it never connects to the display, its lines go to stdout, and a check that stops
// it ends it at once, its message on stderr. A window shown instead would connect to the display
// and wait for its user, which the time limit turns into a failure.
TEST_F(EndToEndTest, ADryRunWithAWorkingDisplayOpensNoWindow) {
    installWithModule();
    runLimit = std::chrono::seconds(10);
    const VirtualDisplay x(home.path("xvfb.log"));
    if (!x.installed())
        GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_FALSE(x.display().empty()) << readFile(home.path("xvfb.log"));
    const int clientsBefore = x.clients(); // xdpyinfo's
    struct Case {
        const char* name;
        QStringList args;
        int exitCode;
        std::string out;
        std::string err;
    };
    const Case cases[] = {
        {"lines on stdout", {"/d", "001", "-n"}, 0, "  1 a.001 --> a001.hgl\n", ""},
        {"folder missing", {"/a", "/absent", "-n"}, 2, "", "/absentFolder does not exist!\n"},
    };
    writeFile(folder + "/a.001", "a");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(home.path("bin/Extora.par"), folder + "\r\n*\r\nhgl\r\n\r\n");
        const Outcome outcome = run(c.args, {{"DISPLAY", QString::fromStdString(x.display())}});
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.err, c.err);
        EXPECT_EQ(entries(folder), Names{"a.001"});
    }
    EXPECT_EQ(x.clients(), clientsBefore) << readFile(home.path("xvfb.log"));
}

TEST_F(EndToEndTest, ADryRunWithoutSwitchesPreviewsTheSavedSettings) {
    writeFile(folder + "/a.001", "a");
    writeFile(folder + "/b.002", "b");
    const std::string settings = folder + "\r\n001\r\nhgl\r\n\r\n";
    writeFile(home.path("Extora.par"), settings);
    const Outcome outcome = run({"-n"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out, "  1 a.001 --> a001.hgl\n");
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(entries(folder), (Names{"a.001", "b.002"}));
    EXPECT_EQ(parameterFile(), settings);
}

// Sends SIGSTOP to `pid` and waits until it is stopped, so that what it did is all done. False
// once it has ended.
bool stopped(pid_t pid) {
    if (kill(pid, SIGSTOP) != 0)
        return false;
    const std::string stat = "/proc/" + std::to_string(pid) + "/stat";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        const std::string text = readFile(stat);
        // "pid (comm) S ...": the state follows the last parenthesis.
        const std::size_t close = text.rfind(") ");
        if (close == std::string::npos || text[close + 2] == 'Z')
            return false;
        if (text[close + 2] == 'T')
            return true;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return false;
}

// The renames inotify reported on `fd` since the last call (IN_MOVED_FROM events).
int renamesReported(int fd) {
    alignas(inotify_event) char events[64 * 1024];
    int count = 0;
    ssize_t n;
    while ((n = read(fd, events, sizeof events)) > 0)
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            count += (event->mask & IN_MOVED_FROM) != 0;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    return count;
}

// A verbose batch run that lasts longer than the progress delay hands its lines on while it runs:
// stdout gets them in several flushes, not all at the end. The run goes on in short moments
// between stops, so it never gets far past what the test saw; at a third and at two thirds of its
// renames it is held stopped well beyond the progress delay (250 ms) and interval (100 ms), so
// its next lines after each hold are due at once. Its lines stay under what one flush for size
// alone would write. So too where the run is the window's (the module installed, a platform
// that shows it).
class VerboseRun : public EndToEndTest, public testing::WithParamInterface<bool> {};

TEST_P(VerboseRun, DeliversItsLinesWhileItRuns) {
    const bool window = GetParam();
    constexpr int count = 2500;
    for (int i = 0; i < count; ++i)
        writeFile(folder + "/" + std::to_string(i), "");
    std::vector<std::pair<QString, QString>> variables;
    std::optional<VirtualDisplay> x;
    if (window) {
        installWithModule();
        x.emplace(home.path("xvfb.log"));
        if (!x->installed())
            GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_FALSE(x->display().empty()) << readFile(home.path("xvfb.log"));
        variables = {{"DISPLAY", QString::fromStdString(x->display())},
                     {"XDG_RUNTIME_DIR", QString::fromStdString(home.path())}};
    }
    writeFile(home.path(window ? "bin/Extora.par" : "Extora.par"), folder + "\r\n*\r\nb\r\n\r\n");
    const int renames = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(renames, 0);
    ASSERT_GE(inotify_add_watch(renames, folder.c_str(), IN_MOVED_FROM), 0);

    QProcess process;
    prepare(process, variables);
    process.setArguments({"/b", "b", "-v"});
    process.start();
    ASSERT_TRUE(process.waitForStarted());
    const pid_t pid = static_cast<pid_t>(process.processId());
    // The renames done (the run stopped meanwhile) when each piece of stdout came: a piece read
    // in pieces or written once at the end comes with every rename done.
    std::vector<int> renamedAtChunk;
    std::string out;
    int renamed = 0;
    const auto take = [&] {
        const QByteArray chunk = process.readAllStandardOutput();
        if (!chunk.isEmpty()) {
            renamedAtChunk.push_back(renamed);
            out += chunk.toStdString();
        }
    };
    int holds = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (stopped(pid) && std::chrono::steady_clock::now() < deadline) {
        renamed += renamesReported(renames);
        if (holds < 2 && renamed >= count * (holds + 1) / 3) {
            ++holds;
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
        }
        if (process.waitForReadyRead(0))
            take();
        kill(pid, SIGCONT);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(pid, SIGCONT);
    renamed += renamesReported(renames);
    close(renames);
    ASSERT_TRUE(process.state() == QProcess::NotRunning || process.waitForFinished(60000));
    take();

    EXPECT_EQ(holds, 2) << renamed << " renames seen";
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardError().toStdString(), "");
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), count);
    EXPECT_LT(out.size(), 65536u);
    // A piece after each hold, while renames were still to come; the rest at the end.
    EXPECT_GE(std::count_if(renamedAtChunk.begin(), renamedAtChunk.end(),
                            [](int done) { return done < count; }),
              2)
        << "renames done at each piece: " << testing::PrintToString(renamedAtChunk);
    EXPECT_EQ(entries(folder).size(), static_cast<std::size_t>(count));
}

INSTANTIATE_TEST_SUITE_P(Ways, VerboseRun, testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "WithAWindow" : "Batch");
});

TEST_F(EndToEndTest, HelpAndVersionTouchNothing) {
    writeFile(home.path("Extora.par"), "x\r\n");
    for (const QStringList& args :
         {QStringList{"--help"}, QStringList{"-h", "/a", "x"}, QStringList{"--version"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Outcome outcome = run(args);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(outcome.err, "");
        if (args[0] == "--version")
            EXPECT_EQ(outcome.out, "extora " EXTORA_VERSION "\n");
        else
            EXPECT_EQ(outcome.out.rfind("Usage: extora [/a FOLDER]", 0), 0u) << outcome.out;
        // Within the 80 columns of a terminal (the help holds no wide characters).
        std::istringstream text(outcome.out);
        for (std::string line; std::getline(text, line);)
            EXPECT_LE(line.size(), 80u) << line;
        EXPECT_EQ(parameterFile(), "x\r\n");
    }
}

TEST_F(EndToEndTest, DryRunRunAndUndoOnTheCommandLine) {
    const std::string odd = "new\nline\xff.001";
    for (const std::string& name : {std::string("a.001"), std::string("a001.hgl"), odd})
        writeFile(folder + "/" + name, name);
    writeFile(home.path("Extora.par"), "/elsewhere\r\n*\r\nhgl\r\n\r\n");
    const std::vector<std::string> before = entries(folder);

    const Outcome preview = run({"/a", QString::fromStdString(folder), "/d", "001", "-n"});
    EXPECT_EQ(preview.exitCode, 1);
    EXPECT_EQ(entries(folder), before);
    EXPECT_EQ(parameterFile(), "/elsewhere\r\n*\r\nhgl\r\n\r\n");
    // Raw bytes, LF after each line; the numbers follow the file system's listing order.
    const std::string oddRenamed = odd + " --> new\nline\xff"
                                         "001.hgl\n";
    EXPECT_TRUE(preview.out == "* 1 a.001\n  2 " + oddRenamed ||
                preview.out == "  1 " + oddRenamed + "* 2 a.001\n")
        << preview.out;

    const Outcome verbose = run({"/a", QString::fromStdString(folder), "/d", "001", "--verbose"});
    EXPECT_EQ(verbose.exitCode, 1);
    EXPECT_EQ(verbose.out, preview.out);
    EXPECT_NE(entries(folder), before);

    const Outcome dryUndo = run({"--undo", "--dry-run"});
    EXPECT_EQ(dryUndo.exitCode, 0);
    EXPECT_EQ(dryUndo.out.substr(0, 2) + dryUndo.out.substr(4), "  new\nline\xff"
                                                                "001.hgl --> " +
                                                                    odd + "\n");
    const Outcome undo = run({"--undo"});
    EXPECT_EQ(undo.exitCode, 0);
    EXPECT_EQ(undo.out, dryUndo.out);
    EXPECT_EQ(entries(folder), before);

    const Outcome nothing = run({"--undo"});
    EXPECT_EQ(nothing.exitCode, 2);
    EXPECT_EQ(nothing.err, "Nothing to undo\n");
    EXPECT_EQ(parameterFile(), folder + "\r\n001\r\nhgl\r\n\r\n");
}

// Chains on tmpfs (which lists the newest entry first): x.001 -> x001.hgl, a001.hgl ->
// a001hgl.hgl, a.001 -> a001.hgl. An undo blocked at x.001 puts the chain back; once x.001 is
// gone, the retry finishes the run without a false failure, and a further undo has nothing to do.
TEST_F(EndToEndTest, ARetriedUndoAfterChainsFinishesTheRun) {
    SmallTmpfs fs("1m");
    if (!fs.mounted())
        GTEST_SKIP() << "mounting a tmpfs needs privileges";
    const std::string d = fs.path("d");
    ASSERT_EQ(mkdir(d.c_str(), 0755), 0);
    for (const char* name : {"a.001", "a001.hgl", "x.001"})
        writeFile(d + "/" + name, name);
    writeFile(home.path("Extora.par"), "\r\n*\r\nhgl\r\n\r\n");
    const QString dir = QString::fromStdString(d);
    ASSERT_EQ(run({"/a", dir, "/d", "*", "/b", "hgl"}).exitCode, 0);
    ASSERT_EQ(entries(d), (Names{"a001.hgl", "a001hgl.hgl", "x001.hgl"}));

    writeFile(d + "/x.001", "in the way");
    const Outcome blocked = run({"--undo"});
    EXPECT_EQ(blocked.exitCode, 1);
    EXPECT_EQ(blocked.out, "  3 a001.hgl --> a.001\n  2 a001hgl.hgl --> a001.hgl\n* 1 x001.hgl\n");
    EXPECT_EQ(blocked.err, "extora: x001.hgl: x.001 already exists\n");
    const Outcome blockedDry = run({"--undo", "-n"});
    EXPECT_EQ(blockedDry.exitCode, 1);
    EXPECT_EQ(blockedDry.out, "* 1 x001.hgl\n");
    EXPECT_EQ(blockedDry.err, blocked.err);

    std::remove((d + "/x.001").c_str());
    const Outcome dry = run({"--undo", "-n"});
    EXPECT_EQ(dry.exitCode, 0);
    EXPECT_EQ(dry.out, "  1 x001.hgl --> x.001\n") << "the dry run asks the disk the same";
    const Outcome retried = run({"--undo"});
    EXPECT_EQ(retried.exitCode, 0) << retried.err;
    EXPECT_EQ(retried.out, "  1 x001.hgl --> x.001\n");
    EXPECT_EQ(retried.err, "");
    EXPECT_EQ(entries(d), (Names{"a.001", "a001.hgl", "x.001"}));
    EXPECT_EQ(readFile(d + "/a.001"), "a.001");
    EXPECT_EQ(readFile(d + "/a001.hgl"), "a001.hgl");

    const Outcome again = run({"--undo"});
    EXPECT_EQ(again.exitCode, 2);
    EXPECT_EQ(again.err, "Nothing to undo\n");
}

// A run never moves the journals of the undo: one whose folder holds the state folder on its path,
// is the journal folder or lies inside it stops before any rename, and so does its preview.
TEST_F(EndToEndTest, ARunNeverRenamesWhatHoldsTheJournals) {
    writeFile(folder + "/a.001", "a");
    writeFile(home.path("Extora.par"), "\r\n*\r\nbak\r\n\r\n");
    ASSERT_EQ(run({"/a", QString::fromStdString(folder), "/d", "001"}).exitCode, 0);
    const std::string journals = home.path("state/extora");
    ASSERT_EQ(mkdir((journals + "/inside").c_str(), 0700), 0);
    writeFile(journals + "/inside/b.001", "b");
    struct Case {
        const char* name;
        std::string folder;
        std::string warning;
    };
    const Case cases[] = {
        {"the home folder, whose state goes to the journals", home.path(),
         "The run would rename state, which holds the journals of the undo (" + journals +
             "): nothing was renamed\n"},
        {"the journal folder", journals,
         journals + " holds the journals of the undo: nothing was "
                    "renamed\n"},
        {"a folder inside it", journals + "/inside",
         journals + "/inside holds the journals of the undo: nothing was renamed\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Names before = entries(c.folder);
        for (const QStringList& extra : {QStringList{"-n"}, QStringList{}}) {
            const Outcome outcome =
                run(QStringList{"/a", QString::fromStdString(c.folder), "/d", "*"} + extra);
            EXPECT_EQ(outcome.exitCode, 2);
            EXPECT_EQ(outcome.err, c.warning);
            EXPECT_EQ(outcome.out, "");
            EXPECT_EQ(entries(c.folder), before);
        }
    }
    const Outcome undo = run({"--undo"});
    EXPECT_EQ(undo.exitCode, 0) << undo.err;
    EXPECT_EQ(entries(folder), Names{"a.001"});
}

// Result lines that cannot be written end like an incomplete result list, with status 3 and one
// note; a closed stdout never lends its number to a file of the run.
TEST_F(EndToEndTest, LinesThatCannotBeWrittenEndWithThree) {
    writeFile(folder + "/a.001", "a");
    writeFile(home.path("Extora.par"), folder + "\r\n001\r\nhgl\r\n\r\n");
    struct Case {
        const char* name;
        QStringList args;
        bool closed; // stdout closed rather than /dev/full
        Names after;
        const char* reason;
        const char* what = "the result lines";
    };
    const Case cases[] = {
        {"dry run to /dev/full", {"-n"}, false, {"a.001"}, "No space left on device"},
        {"dry run with stdout closed", {"-n"}, true, {"a.001"}, "Bad file descriptor"},
        {"verbose run to /dev/full",
         {"/d", "001", "-v"},
         false,
         {"a001.hgl"},
         "No space left on device"},
        {"undo with stdout closed", {"--undo"}, true, {"a.001"}, "Bad file descriptor"},
        {"help to /dev/full",
         {"--help"},
         false,
         {"a.001"},
         "No space left on device",
         "the usage text"},
        {"version with stdout closed",
         {"--version"},
         true,
         {"a.001"},
         "Bad file descriptor",
         "the version line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.insert("XDG_STATE_HOME", QString::fromStdString(home.path("state")));
        QProcess process;
        process.setProcessEnvironment(env);
        if (c.closed)
            process.setChildProcessModifier([] { close(STDOUT_FILENO); });
        else
            process.setStandardOutputFile("/dev/full");
        process.start(QString::fromStdString(program), c.args);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 3);
        EXPECT_EQ(process.readAllStandardError().toStdString(),
                  std::string("extora: ") + c.what + " could not all be written to stdout (" +
                      c.reason + ")\n");
        EXPECT_EQ(entries(folder), c.after);
    }
    const std::vector<std::string> kept = entries(home.path("state/extora"));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readFile(home.path("state/extora/" + kept[0])).find("a001.hgl"), std::string::npos)
        << "no result line in the journal";
}

// The lines of `text`, each time in them ("YYYY-MM-DD HH:MM:SS") replaced by "T".
Names withoutTimes(const std::string& text) {
    static const std::regex time("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}");
    Names lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(std::regex_replace(text.substr(start, end - start), time, "T"));
    return lines;
}

// A journal folder that fills up during the run stops the renames where its journal stops: the
// entries after that fail with the reason and the run ends with status 1; the journal holds every
// rename, so the undo puts all of them back, exits 0 and tells of nothing missing.
TEST_F(EndToEndTest, AJournalThatFillsUpMidwayStopsTheRenames) {
    // One block of pairs (4096, about 30 bytes each) fits, the second does not.
    SmallTmpfs state("192k");
    if (!state.mounted())
        GTEST_SKIP() << "mounting a tmpfs needs privileges";
    // The journal folder's parent must be the user's alone; a tmpfs root is open to all.
    ASSERT_EQ(mkdir(state.path("s").c_str(), 0700), 0);
    constexpr int count = 10000;
    for (int i = 0; i < count; ++i)
        writeFile(folder + "/f" + std::to_string(10000 + i) + ".001", "");
    writeFile(home.path("Extora.par"), folder + "\r\n001\r\nhgl\r\n\r\n");
    const std::vector<std::pair<QString, QString>> stateHome{
        {"XDG_STATE_HOME", QString::fromStdString(state.path("s"))}};
    const Outcome ran = run({"/d", "001", "-v"}, stateHome);
    EXPECT_EQ(ran.exitCode, 1);
    const std::size_t renamed = static_cast<std::size_t>(
        std::count(ran.out.begin(), ran.out.end(), '>')); // "  n OLD --> NEW" lines
    EXPECT_GT(renamed, 0u);
    EXPECT_LT(renamed, static_cast<std::size_t>(count));
    const std::string reason =
        ": not renamed: the journal cannot be written (No space left on device)\n";
    std::size_t refused = 0;
    for (std::size_t at = 0; (at = ran.err.find(reason, at)) != std::string::npos; ++at)
        ++refused;
    EXPECT_EQ(refused + renamed, static_cast<std::size_t>(count)) << ran.err.substr(0, 500);
    EXPECT_NE(ran.err.find("Journal cannot be written! (No space left on device); the entries "
                           "after that were not renamed\n"),
              std::string::npos);

    const Outcome undo = run({"--undo"}, stateHome);
    EXPECT_EQ(undo.exitCode, 0) << undo.err;
    EXPECT_EQ(undo.err, "");
    EXPECT_EQ(static_cast<std::size_t>(std::count(undo.out.begin(), undo.out.end(), '\n')),
              renamed);
    const Names left = entries(folder);
    EXPECT_EQ(std::count_if(left.begin(), left.end(),
                            [](const std::string& name) { return name.ends_with(".001"); }),
              count);
    EXPECT_EQ(run({"--undo"}, stateHome).err, "Nothing to undo\n");
}

// A state folder the rule of trust refuses keeps no journal: one line says why (not "Permission
// denied"), the run goes on as without undo, and the history has nothing of it.
TEST_F(EndToEndTest, AStateFolderRefusedByTheRuleOfTrustKeepsNoJournal) {
    const std::string state = home.path("open-state");
    ASSERT_EQ(mkdir(state.c_str(), 0700), 0);
    ASSERT_EQ(mkdir((state + "/extora").c_str(), 0777), 0);
    ASSERT_EQ(chmod((state + "/extora").c_str(), 0777), 0); // others may write: refused
    writeFile(folder + "/a.001", "a");
    writeFile(home.path("Extora.par"), folder + "\r\n001\r\nhgl\r\n\r\n");
    const std::vector<std::pair<QString, QString>> stateHome{
        {"XDG_STATE_HOME", QString::fromStdString(state)}};
    const Outcome ran = run({"/d", "001"}, stateHome);
    EXPECT_EQ(ran.exitCode, 0);
    EXPECT_EQ(ran.err, "extora: " + state +
                           "/extora: Journal cannot be written! (the journal folder must be a "
                           "folder of yours, not a link, that only you can write); the run "
                           "cannot be undone\n");
    EXPECT_EQ(entries(folder), Names{"a001.hgl"});
    EXPECT_EQ(entries(state + "/extora"), Names{});
    const Outcome history = run({"--history"}, stateHome);
    EXPECT_EQ(history.exitCode, 0);
    EXPECT_EQ(history.out, "");
}

// Runs that rename nothing keep no journal: ten of them after a real run leave that run in the
// history, and the undo takes it.
TEST_F(EndToEndTest, RunsThatRenameNothingNeverPushARealRunOut) {
    const std::string photos = home.path("photos");
    ASSERT_EQ(mkdir(photos.c_str(), 0755), 0);
    for (int i = 0; i < 5; ++i)
        writeFile(photos + "/p" + std::to_string(i) + ".001", "");
    writeFile(folder + "/a.001", "a");
    writeFile(folder + "/a001.hgl", "in the way");
    writeFile(home.path("Extora.par"), "\r\n001\r\nhgl\r\n\r\n");
    ASSERT_EQ(run({"/a", QString::fromStdString(photos)}).exitCode, 0);
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(run({"/a", QString::fromStdString(folder)}).exitCode, 1);
    const Outcome history = run({"--history"});
    EXPECT_EQ(withoutTimes(history.out), Names{"1  T  5 entries  not undone  " + photos});
    const Outcome undo = run({"--undo"});
    EXPECT_EQ(undo.exitCode, 0) << undo.err;
    EXPECT_EQ(std::count(undo.out.begin(), undo.out.end(), '\n'), 5);
    EXPECT_EQ(entries(photos).size(), 5u);
    EXPECT_EQ(entries(photos)[0], "p0.001");
}

// Journals on a file system that became read-only are still listed and previewed; the undo puts
// the names back, and only the mark fails, saying why, with status 1.
TEST_F(EndToEndTest, JournalsOnAReadOnlyFileSystemAreListedAndUndoneButNotMarked) {
    SmallTmpfs state("1m");
    if (!state.mounted())
        GTEST_SKIP() << "mounting a tmpfs needs privileges";
    ASSERT_EQ(mkdir(state.path("s").c_str(), 0700), 0);
    writeFile(folder + "/a.001", "a");
    writeFile(home.path("Extora.par"), folder + "\r\n001\r\nhgl\r\n\r\n");
    const std::vector<std::pair<QString, QString>> stateHome{
        {"XDG_STATE_HOME", QString::fromStdString(state.path("s"))}};
    ASSERT_EQ(run({"/d", "001"}, stateHome).exitCode, 0);
    ASSERT_EQ(mount(nullptr, state.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);

    const Outcome history = run({"--history"}, stateHome);
    EXPECT_EQ(history.exitCode, 0);
    EXPECT_EQ(withoutTimes(history.out), Names{"1  T  1 entry  not undone  " + folder});
    const Outcome preview = run({"--undo", "-n"}, stateHome);
    EXPECT_EQ(preview.exitCode, 0);
    EXPECT_EQ(preview.out, "  1 a001.hgl --> a.001\n");
    EXPECT_EQ(preview.err, "");
    const Outcome undo = run({"--undo"}, stateHome);
    EXPECT_EQ(undo.exitCode, 1);
    EXPECT_EQ(undo.out, preview.out);
    const Names kept = entries(state.path("s/extora"));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(undo.err, "The journal " + state.path("s/extora/" + kept[0]) +
                            " could not be marked undone (Read-only file system)\n");
    EXPECT_EQ(entries(folder), Names{"a.001"});
}

// "--history" with no kept run says so on stderr and ends with status 0.
TEST_F(EndToEndTest, AHistoryWithoutRunsSaysSo) {
    const Outcome history = run({"--history"});
    EXPECT_EQ(history.exitCode, 0);
    EXPECT_EQ(history.out, "");
    EXPECT_EQ(history.err, "No runs kept\n");
}

// A run held part way: its result list is a FIFO that the test reads only when told, so the run
// stops once the pipe is full, well inside its first block of renames.
class HeldRun {
public:
    explicit HeldRun(const std::string& fifo) {
        EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        reader_ = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    ~HeldRun() {
        if (reader_ >= 0)
            close(reader_);
    }
    // Reads the FIFO until the run closes it.
    void release() {
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(reader_, buffer, sizeof buffer);
            if (n == 0)
                return;
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                return;
            if (n < 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

private:
    int reader_ = -1;
};

// Waits until `folder` holds at least one entry ending in `suffix` and no rename came for a
// while: the run is held.
void waitUntilHeld(const std::string& folder, const std::string& suffix) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::size_t seen = 0;
    int quiet = 0;
    while (std::chrono::steady_clock::now() < deadline && quiet < 5) {
        const Names names = entries(folder);
        const std::size_t now = static_cast<std::size_t>(std::count_if(
            names.begin(), names.end(), [&](const std::string& n) { return n.ends_with(suffix); }));
        quiet = now > 0 && now == seen ? quiet + 1 : 0;
        seen = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(quiet, 5) << seen << " renamed";
}

// The reproduction: an undo while a run goes on never takes that run's journal. It passes over
// it, saying so, and undoes the run before; "--undo=N" on it and "--history" say it is still
// going. Once the run ended, its undo puts everything back.
TEST_F(EndToEndTest, AnUndoNeverTakesTheJournalOfARunStillGoing) {
    const std::string d1 = home.path("d1");
    ASSERT_EQ(mkdir(d1.c_str(), 0755), 0);
    writeFile(d1 + "/a.001", "a");
    constexpr int count = 6000;
    for (int i = 0; i < count; ++i)
        writeFile(folder + "/f" + std::to_string(100000 + i) + "." + std::to_string(i % 3), "");
    const Names original = entries(folder);
    writeFile(home.path("Extora.par"), "\r\n001\r\nhgl\r\n\r\n");
    ASSERT_EQ(run({"/a", QString::fromStdString(d1)}).exitCode, 0);

    HeldRun held(home.path("list"));
    QProcess going;
    prepare(going, {});
    going.setArguments({"/a", QString::fromStdString(folder), "/d", "*", "/b", "zz", "/c",
                        QString::fromStdString(home.path("list"))});
    going.start();
    ASSERT_TRUE(going.waitForStarted());
    waitUntilHeld(folder, ".zz");

    const Outcome undo = run({"--undo"});
    EXPECT_EQ(undo.exitCode, 0) << undo.err;
    EXPECT_EQ(withoutTimes(undo.err), Names{"Passed over run 1 (T): it is still going"});
    EXPECT_EQ(undo.out, "  1 a001.hgl --> a.001\n");
    EXPECT_EQ(entries(d1), Names{"a.001"});
    const Outcome numbered = run({"--undo=1"});
    EXPECT_EQ(numbered.exitCode, 2);
    EXPECT_EQ(numbered.err, "Run 1 is still going\n");
    const Outcome history = run({"--history"});
    EXPECT_EQ(withoutTimes(history.out),
              (Names{"1  T  still going", "2  T  1 entry  undone  " + d1}));

    held.release();
    ASSERT_TRUE(going.waitForFinished(60000));
    EXPECT_EQ(going.exitCode(), 0) << going.readAllStandardError().toStdString();
    const Outcome after = run({"--undo"});
    EXPECT_EQ(after.exitCode, 0) << after.err.substr(0, 500);
    EXPECT_EQ(after.err, "");
    EXPECT_EQ(entries(folder), original);
}

// A run killed part way: its journal holds every rename it made, so the undo puts all back, ends
// with status 0 and says nothing of entries not put back.
TEST_F(EndToEndTest, TheUndoOfAKilledRunPutsAllBackAndSaysSo) {
    constexpr int count = 6000;
    for (int i = 0; i < count; ++i)
        writeFile(folder + "/f" + std::to_string(100000 + i) + ".001", "");
    const Names original = entries(folder);
    writeFile(home.path("Extora.par"), folder + "\r\n001\r\nhgl\r\n\r\n");
    HeldRun held(home.path("list"));
    QProcess going;
    prepare(going, {});
    going.setArguments({"/d", "001", "/c", QString::fromStdString(home.path("list"))});
    going.start();
    ASSERT_TRUE(going.waitForStarted());
    waitUntilHeld(folder, ".hgl");
    going.kill();
    ASSERT_TRUE(going.waitForFinished(60000));

    const Outcome undo = run({"--undo"});
    EXPECT_EQ(undo.exitCode, 0);
    EXPECT_EQ(undo.err, "");
    EXPECT_GT(std::count(undo.out.begin(), undo.out.end(), '\n'), 0);
    EXPECT_EQ(entries(folder), original);
}

// One gone folder never jams the history: the undo passes over its run and says so; the history
// lists every kept run, and "--undo=N" takes the run listed as N.
TEST_F(EndToEndTest, AGoneFolderNeverJamsTheHistory) {
    const std::string d1 = home.path("d1"), d2 = home.path("d2");
    for (const std::string& d : {d1, d2}) {
        ASSERT_EQ(mkdir(d.c_str(), 0755), 0);
        writeFile(d + "/a.001", "a");
    }
    writeFile(home.path("Extora.par"), "\r\n001\r\nhgl\r\n\r\n");
    ASSERT_EQ(run({"/a", QString::fromStdString(d1)}).exitCode, 0);
    ASSERT_EQ(run({"/a", QString::fromStdString(d2)}).exitCode, 0);
    ASSERT_EQ(std::system(("rm -rf " + d2).c_str()), 0);

    const Outcome undo = run({"--undo"});
    EXPECT_EQ(undo.exitCode, 0);
    EXPECT_EQ(undo.out, "  1 a001.hgl --> a.001\n");
    EXPECT_EQ(withoutTimes(undo.err),
              Names{"Passed over run 1 (T): " + d2 + "Folder does not exist!"});
    EXPECT_EQ(entries(d1), Names{"a.001"});

    const Outcome history = run({"--history"});
    EXPECT_EQ(history.exitCode, 0);
    EXPECT_EQ(history.err, "");
    EXPECT_EQ(withoutTimes(history.out),
              (Names{"1  T  1 entry  folder gone  " + d2, "2  T  1 entry  undone  " + d1}));

    const std::string tryHelp = "Try 'extora --help' for more information.\n";
    struct Case {
        const char* name;
        QStringList args;
        int exitCode;
        std::string err;
    };
    const Case cases[] = {
        {"a run undone", {"--undo=2"}, 2, "Run 2 was undone already\n"},
        {"a run not kept",
         {"--undo=3"},
         2,
         "There is no run 3 (extora --history lists the kept runs)\n"},
        {"a run whose folder is gone", {"--undo=1"}, 2, d2 + "Folder does not exist!\n"},
        {"no number", {"--undo=x"}, 2, "extora: unknown option \"--undo=x\"\n" + tryHelp},
        {"no run 0", {"--undo=0"}, 2, "extora: unknown option \"--undo=0\"\n" + tryHelp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = run(c.args);
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_EQ(outcome.err, c.err);
    }

    // A newer run in d1: "--undo=2" now reaches the run of d2's, still gone; "--undo=1" undoes.
    writeFile(d1 + "/b.001", "b");
    ASSERT_EQ(run({"/a", QString::fromStdString(d1)}).exitCode, 0);
    ASSERT_EQ(entries(d1), (Names{"a001.hgl", "b001.hgl"}));
    EXPECT_EQ(run({"--undo=2"}).err, d2 + "Folder does not exist!\n");
    const Outcome first = run({"--undo=1"});
    EXPECT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(entries(d1), (Names{"a.001", "b.001"}));
}

// A name field of a record read back as JsonLine documents it: the bytes where they are given,
// the text otherwise.
std::string nameField(const QJsonObject& record, const QString& key) {
    if (record.contains(key + "_bytes"))
        return QByteArray::fromBase64(record[key + "_bytes"].toString().toLatin1()).toStdString();
    return record[key].toString().toStdString();
}

// Each record of `out` (one JSON object a line, parsed by Qt's reader, not the program's) as the
// text line it stands for: "  n NAME --> NEW" or "* n NAME" (the reason after a tab).
Names recordsAsLines(const std::string& out) {
    Names lines;
    std::size_t start = 0;
    for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string text = out.substr(start, end - start);
        for (const char c : text)
            EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "not printable ASCII: " << text;
        QJsonParseError error;
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
        const QJsonObject record = document.object();
        const std::string n = std::to_string(record["n"].toInteger());
        if (record["failed"].toBool()) {
            EXPECT_TRUE(record["new_name"].isNull()) << text;
            lines.push_back("* " + n + " " + nameField(record, "name") + "\t" +
                            nameField(record, "reason"));
        } else {
            EXPECT_FALSE(record.contains("reason")) << text;
            lines.push_back("  " + n + " " + nameField(record, "name") + " --> " +
                            nameField(record, "new_name"));
        }
    }
    EXPECT_EQ(start, out.size()) << "no line end after the last record";
    return lines;
}

// `out` split at `end`, which ends every line.
Names splitLines(const std::string& out, char end) {
    Names lines;
    std::size_t start = 0;
    for (std::size_t at; (at = out.find(end, start)) != std::string::npos; start = at + 1)
        lines.push_back(out.substr(start, at - start));
    EXPECT_EQ(start, out.size()) << "no line end after the last line";
    return lines;
}

// --json gives the text lines of every mode as records whose names come back byte for byte: a
// name with a newline and one that is not UTF-8 (bytes given in base64), quotes and a character
// beyond the basic plane; -0 ends the same text lines with NUL, so the newline splits nothing.
TEST_F(EndToEndTest, JsonAndNulEndedLinesHoldEveryNameWhole) {
    const std::string odd = "new\nline\xff.001";
    const std::string quoted = "q\"\xC3\xA9\xF0\x9F\x98\x80\\.001";
    for (const std::string& name : {std::string("a.001"), std::string("a001.hgl"), odd, quoted})
        writeFile(folder + "/" + name, name);
    writeFile(home.path("Extora.par"), "/elsewhere\r\n*\r\nhgl\r\n\r\n");
    const QString dir = QString::fromStdString(folder);
    // The text line of each failed entry with its reason from stderr, as recordsAsLines gives it.
    const auto withReasons = [](Names lines) {
        for (std::string& line : lines)
            if (line.starts_with("* "))
                line += "\ta001.hgl already exists";
        return lines;
    };

    const Outcome nulEnded = run({"/a", dir, "/d", "001", "-n0"});
    const Names preview = splitLines(nulEnded.out, '\0');
    ASSERT_EQ(preview.size(), 3u) << nulEnded.out;
    EXPECT_EQ(nulEnded.exitCode, 1);

    struct Case {
        const char* name;
        QStringList args;
        int exitCode;
    };
    const Case cases[] = {
        {"dry run", {"/a", dir, "/d", "001", "-n", "--json"}, 1},
        {"verbose run", {"/a", dir, "/d", "001", "-v", "--json"}, 1},
        {"dry undo", {"--undo", "-n", "--json"}, 0},
        {"undo", {"--undo", "--json"}, 0},
    };
    Names undoLines;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = run(c.args);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.err;
        if (c.args.front() != "--undo") {
            EXPECT_EQ(recordsAsLines(outcome.out), withReasons(preview));
            EXPECT_EQ(outcome.err.find("extora: a.001: a001.hgl already exists\n") == 0 ||
                          outcome.err.find("\nextora: a.001: a001.hgl already exists\n") !=
                              std::string::npos,
                      true)
                << outcome.err;
            continue;
        }
        if (undoLines.empty()) {
            undoLines = recordsAsLines(outcome.out);
            ASSERT_EQ(undoLines.size(), 2u) << outcome.out;
            // The dry undo's records are the text lines of the same undo.
            const Outcome text = run({"--undo", "-n", "-0"});
            EXPECT_EQ(splitLines(text.out, '\0'), undoLines);
        } else {
            EXPECT_EQ(recordsAsLines(outcome.out), undoLines);
        }
    }
    EXPECT_EQ(entries(folder), (Names{"a.001", "a001.hgl", odd, quoted}));

    const Outcome history = run({"--history", "--json"});
    EXPECT_EQ(history.exitCode, 0) << history.err;
    const Names kept = splitLines(history.out, '\n');
    ASSERT_EQ(kept.size(), 1u) << history.out;
    const QJsonObject record = QJsonDocument::fromJson(QByteArray::fromStdString(kept[0])).object();
    EXPECT_EQ(record["run"].toInteger(), 1);
    EXPECT_EQ(record["state"].toString(), "undone");
    EXPECT_EQ(record["entries"].toInteger(), 3);
    EXPECT_EQ(nameField(record, "folder"), folder);
    const auto started = static_cast<long long>(record["started"].toInteger());
    EXPECT_LE(std::abs(started - static_cast<long long>(std::time(nullptr))), 600) << kept[0];
}

} // namespace

namespace {

ino_t inodeOf(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A run whose settings the parameter file holds already leaves the file as it is (a script that
// runs the same switches again pays for no new file); other values replace it as before.
TEST_F(EndToEndTest, TheParameterFileIsMadeAnewOnlyForOtherValues) {
    const std::string same = folder + "\r\n001\r\nhgl\r\n\r\n";
    writeFile(home.path("Extora.par"), same);
    const ino_t before = inodeOf(home.path("Extora.par"));
    const Outcome unchanged = run({"/a", QString::fromStdString(folder), "/d", "001"});
    EXPECT_EQ(unchanged.exitCode, 0) << unchanged.err;
    EXPECT_EQ(inodeOf(home.path("Extora.par")), before);
    EXPECT_EQ(parameterFile(), same);

    const Outcome changed = run({"/a", QString::fromStdString(folder), "/d", "002"});
    EXPECT_EQ(changed.exitCode, 0) << changed.err;
    EXPECT_NE(inodeOf(home.path("Extora.par")), before);
    EXPECT_EQ(parameterFile(), folder + "\r\n002\r\nhgl\r\n\r\n");
}

} // namespace

namespace {

struct Answered {
    int exitCode = -1;
    std::string shown; // everything the terminal showed, question and answer's echo included
};

// Runs the executable on a terminal (a pty) as runOnTerminal does; once the terminal shows
// "[y/N] ", calls `meanwhile` (which may change the folder) and types `answer`.
Answered answerOnTerminal(const std::string& program, const std::vector<std::string>& args,
                          const std::string& stateHome, const std::string& configHome,
                          const std::string& answer, const std::function<void()>& meanwhile) {
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    if (child == 0) {
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        const std::string state = "XDG_STATE_HOME=" + stateHome;
        const std::string config = "XDG_CONFIG_HOME=" + configHome;
        char* envp[] = {const_cast<char*>(state.c_str()), const_cast<char*>(config.c_str()),
                        nullptr};
        execve(program.c_str(), argv.data(), envp);
        _exit(127);
    }
    Answered result;
    bool answered = false;
    char buffer[4096];
    for (;;) {
        pollfd ready{master, POLLIN, 0};
        if (poll(&ready, 1, 30000) <= 0) {
            ADD_FAILURE() << "the terminal showed nothing more: " << result.shown;
            kill(child, SIGKILL);
            break;
        }
        const ssize_t got = read(master, buffer, sizeof buffer);
        if (got <= 0) // EIO once the child has gone
            break;
        result.shown.append(buffer, static_cast<std::size_t>(got));
        if (!answered && result.shown.find("[y/N] ") != std::string::npos) {
            answered = true;
            if (meanwhile)
                meanwhile();
            EXPECT_EQ(write(master, answer.data(), answer.size()),
                      static_cast<ssize_t>(answer.size()));
        }
    }
    close(master);
    int status = 0;
    waitpid(child, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    EXPECT_TRUE(answered) << "no question: " << result.shown;
    return result;
}

// -i shows the preview and asks once; only a yes renames, and then only the entries the preview
// showed, each while it is the entry shown. Without a terminal to ask on it stops at once.
TEST_F(EndToEndTest, InteractiveRunsRenameOnlyWhatThePreviewShowed) {
    writeFile(home.path("Extora.par"), folder + "\r\n001\r\nhgl\r\n\r\n");
    struct Case {
        const char* name;
        std::string answer;
        bool changeFolder; // b.001 replaced and d.001 made between the question and the answer
        int exitCode;
        Names after;
    };
    const Case cases[] = {
        {"yes", "y\n", false, 0, {"a001.hgl", "b001.hgl"}},
        {"YES with blanks", " YES \n", false, 0, {"a001.hgl", "b001.hgl"}},
        {"no", "n\n", false, 0, {"a.001", "b.001"}},
        {"an empty line", "\n", false, 0, {"a.001", "b.001"}},
        {"end of input", "\x04", false, 0, {"a.001", "b.001"}},
        {"Ctrl-C", "\x03", false, 2, {"a.001", "b.001"}},
        {"folder changed", "y\n", true, 1, {"a001.hgl", "b.001", "d.001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& name : entries(folder))
            ASSERT_EQ(unlink((folder + "/" + name).c_str()), 0);
        writeFile(folder + "/a.001", "a");
        writeFile(folder + "/b.001", "b");
        const Answered answered = answerOnTerminal(
            program, {"-i"}, home.path("state"), home.path("config"), c.answer, [&] {
                if (!c.changeFolder)
                    return;
                writeFile(folder + "/b.new", "another b");
                ASSERT_EQ(rename((folder + "/b.new").c_str(), (folder + "/b.001").c_str()), 0);
                writeFile(folder + "/d.001", "d");
            });
        EXPECT_EQ(answered.exitCode, c.exitCode) << answered.shown;
        EXPECT_EQ(entries(folder), c.after);
        const std::size_t question =
            answered.shown.find("Rename 2 entries in " + folder + "? [y/N] ");
        ASSERT_NE(question, std::string::npos) << answered.shown;
        // The preview's lines come before the question.
        EXPECT_LT(answered.shown.find(" a.001 --> a001.hgl"), question);
        EXPECT_LT(answered.shown.find(" b.001 --> b001.hgl"), question);
        const std::string after = answered.shown.substr(question);
        if (c.after.front() == "a.001")
            EXPECT_NE(after.find("extora: nothing was renamed"), std::string::npos) << after;
        EXPECT_EQ(after.find("error generation"), std::string::npos) << after;
        if (c.changeFolder) {
            EXPECT_NE(after.find("b.001: not renamed: the entry changed since the preview"),
                      std::string::npos)
                << after;
            EXPECT_NE(after.find("d.001: not renamed: the preview did not show this rename"),
                      std::string::npos)
                << after;
        }
    }

    writeFile(folder + "/c.001", "c");
    const Outcome piped = run({"-i"});
    EXPECT_EQ(piped.exitCode, 2);
    EXPECT_NE(piped.err.find("stdin is not one: nothing was renamed"), std::string::npos)
        << piped.err;
    EXPECT_EQ(piped.out, "");
    EXPECT_TRUE(exists(folder + "/c.001"));
}

} // namespace
