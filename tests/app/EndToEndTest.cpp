#include "TempDir.h"
#include "TestFiles.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <dirent.h>
#include <fstream>
#include <gtest/gtest.h>
#include <numeric>
#include <sys/stat.h>

// The real executable, run without a display. Each test copies it into its own folder, since the
// parameter file lives beside the executable.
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
    Outcome run(const QStringList& args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        env.insert("XDG_STATE_HOME", QString::fromStdString(home.path("state")));
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(QString::fromStdString(home.path()));
        process.start(QString::fromStdString(home.path("extora")), args);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardError().toStdString(),
                process.readAllStandardOutput().toStdString()};
    }
    std::string parameterFile() { return readFile(home.path("Extora.par")); }

    TempDir home;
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
    EXPECT_EQ(outcome.err, "");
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
    for (const QStringList& args : {QStringList{}, QStringList{"/a"}, QStringList{"-a", "x"}}) {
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
    EXPECT_EQ(parameterFile(), folder + "\r\n001\r\nhgl\r\n\r\n");
    // Raw bytes, LF after each line; the numbers follow the file system's listing order.
    const std::string oddRenamed = odd + " --> new\nline\xff"
                                         "001.hgl\n";
    EXPECT_TRUE(preview.out == "* 1 a.001\n  2 " + oddRenamed ||
                preview.out == "  1 " + oddRenamed + "* 2 a.001\n")
        << preview.out;

    const Outcome verbose = run({"/b", "hgl", "--verbose"});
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
