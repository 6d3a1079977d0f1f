#include "SecondAccount.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>
#include <pty.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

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
    Outcome run(const QStringList& args,
                const std::vector<std::pair<QString, QString>>& variables = {},
                std::function<void()> inChild = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        env.insert("XDG_STATE_HOME", QString::fromStdString(home.path("state")));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString(home.path("config")));
        env.insert("XDG_CONFIG_DIRS", QString::fromStdString(home.path("config-dirs")));
        for (const auto& [name, value] : variables)
            env.insert(name, value);
        QProcess process;
        process.setProcessEnvironment(env);
        if (inChild)
            process.setChildProcessModifier(inChild);
        process.setWorkingDirectory(QString::fromStdString(home.path()));
        process.start(QString::fromStdString(program), args);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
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
    const std::string warning = home.path("Extora.par") + "Do not open parameter file!\n";
    const Outcome outcome = run({"/a", QString::fromStdString(folder)});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.err, warning + warning); // at start and at close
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Outcome outcome = run(c.args);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_EQ(outcome.err.rfind(c.line + "usage: extora ", 0), 0u) << outcome.err;
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 2);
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

// Runs the executable with stdout and stderr on a terminal (a pty) and returns what it showed
// there, the terminal's CR LF line ends made LF.
std::string runOnTerminal(const std::string& program, const std::vector<std::string>& args,
                          const std::string& home) {
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    if (child == 0) {
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        const std::string state = "XDG_STATE_HOME=" + home + "/state";
        const std::string config = "XDG_CONFIG_HOME=" + home + "/config";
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
    waitpid(child, nullptr, 0);
    std::string lines;
    for (char c : shown)
        if (c != '\r')
            lines += c;
    return lines;
}

TEST_F(EndToEndTest, NamesReachATerminalEscapedAndAPipeRaw) {
    // A name that would set the terminal's title, and one that is not UTF-8.
    const std::string title = "t\x1b]0;owned\x07.001";
    const std::string latin = "caf\xe9\x7f.001";
    writeFile(folder + "/" + title, "t");
    writeFile(folder + "/" + latin, "c");
    writeFile(home.path("Extora.par"), folder + "\r\n*\r\nhgl\r\n\r\n");
    const std::string shown = runOnTerminal(home.path("extora"), {"-n", "zz\x1b[2J"}, home.path());
    EXPECT_EQ(shown.find('\x1b'), std::string::npos) << shown;
    EXPECT_NE(shown.find(" t\\x1B]0;owned\\x07.001 --> t\\x1B]0;owned\\x07001.hgl\n"),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find(" caf\\xE9\\x7F.001 --> caf\\xE9\\x7F001.hgl\n"), std::string::npos)
        << shown;
    EXPECT_NE(shown.find("extora: ignoring argument \"zz\\x1B[2J\"\n"), std::string::npos) << shown;

    const Outcome piped = run({"-n"});
    EXPECT_NE(piped.out.find(" " + title + " --> "), std::string::npos) << piped.out;
    EXPECT_NE(piped.out.find(" " + latin + " --> "), std::string::npos) << piped.out;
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
    struct Case {
        const char* name;
        std::string list;
        bool failedRename;
        bool reader;
        int exitCode;
        std::string err;
    };
    const std::string fifo = home.path("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const Case cases[] = {
        {"device that takes no bytes", "/dev/full", false, false, 3, ""},
        {"incomplete list wins over failed renames", "/dev/full", true, false, 3,
         "extora: a.001: a001.hgl already exists\n"},
        {"FIFO nobody reads", fifo, false, false, 2, fifo + "File cannot be made!\n"},
        {"FIFO with a reader", fifo, false, true, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(folder + "/a.001", "a");
        if (c.failedRename)
            writeFile(folder + "/a001.hgl", "keep");
        writeFile(home.path("Extora.par"), folder + "\r\n*\r\nhgl\r\n\r\n");
        const int reader = c.reader ? open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;

        const Outcome outcome = run({"/d", "001", "/c", QString::fromStdString(c.list)});
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_EQ(outcome.err, c.err);
        if (c.reader) {
            char buffer[128] = {};
            EXPECT_GT(read(reader, buffer, sizeof buffer - 1), 0);
            EXPECT_EQ(std::string(buffer), "  1 a.001 --> a001.hgl\r\n");
            close(reader);
        }
        for (const std::string& name : entries(folder))
            std::remove((folder + "/" + name).c_str());
    }
}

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

} // namespace
