#include "FaultFs.h"
#include "PowerCutImage.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// The real executable with its journals on file systems that fail: a power cut, read, write and
// flush errors. The program is copied into the test's own folder (its parameter file lives beside
// it); the folder to rename and the state folder are wherever the case puts them.
namespace {

using Names = std::vector<std::string>;

struct Outcome {
    int exitCode;
    std::string err;
    std::string out;
};

class JournalFaultTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::copy(EXTORA_EXECUTABLE, QString::fromStdString(home.path("extora"))));
    }
    Outcome run(const QStringList& args, const std::string& stateHome) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.insert("XDG_STATE_HOME", QString::fromStdString(stateHome));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString(home.path("config")));
        process.setProcessEnvironment(env);
        process.start(QString::fromStdString(home.path("extora")), args);
        const bool finished = process.waitForFinished(120000);
        EXPECT_TRUE(finished);
        if (!finished) {
            process.kill();
            process.waitForFinished();
        }
        return {finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardError().toStdString(),
                process.readAllStandardOutput().toStdString()};
    }
    // `count` empty entries f<n>.001 in `folder`, made here.
    static void fill(const std::string& folder, int count) {
        ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
        for (int i = 0; i < count; ++i)
            writeFile(folder + "/f" + std::to_string(100000 + i) + ".001", "");
    }
    static long countEnding(const Names& names, const std::string& suffix) {
        return std::count_if(names.begin(), names.end(),
                             [&](const std::string& name) { return name.ends_with(suffix); });
    }
    // A state folder on the FUSE mount: its parent the user's alone.
    static std::string stateOn(FaultFs& fs) {
        EXPECT_EQ(mkdir(fs.source("s").c_str(), 0700), 0);
        return fs.path("s");
    }
    static std::string journalName(FaultFs& fs) {
        const Names kept = entries(fs.source("s/extora"));
        EXPECT_EQ(kept.size(), 1u);
        return kept.empty() ? "" : kept[0];
    }

    TempDir home;
    std::string folder = home.path("work");
};

// A power cut right after a run: the journal on the disk covers every rename on the disk, and the
// undo after the file system came back brings all back.
class PowerCutTest : public JournalFaultTest,
                     public testing::WithParamInterface<PowerCutImage::Kind> {};

TEST_P(PowerCutTest, AfterARunLeavesAJournalOfEveryRename) {
    PowerCutImage disk(GetParam());
    if (!disk.skipReason().empty())
        GTEST_SKIP() << disk.skipReason();
    constexpr int count = 5000;
    const std::string d = disk.path("d");
    fill(d, count);
    ASSERT_EQ(mkdir(disk.path("s").c_str(), 0700), 0);
    ASSERT_EQ(std::system("sync"), 0); // the entries themselves are on the disk before the run
    writeFile(home.path("Extora.par"), d + "\r\n001\r\nhgl\r\n\r\n");
    ASSERT_EQ(run({"/d", "001"}, disk.path("s")).exitCode, 0);
    ASSERT_TRUE(disk.cut()) << disk.error();

    const Names after = entries(d);
    ASSERT_EQ(after.size(), static_cast<std::size_t>(count));
    // The journal's flushes took the renames before them to the disk too.
    EXPECT_GT(countEnding(after, ".hgl"), 0);
    const Outcome undo = run({"--undo"}, disk.path("s"));
    EXPECT_EQ(undo.exitCode, 0) << undo.err.substr(0, 500);
    EXPECT_EQ(static_cast<long>(std::count(undo.out.begin(), undo.out.end(), '\n')),
              countEnding(after, ".hgl"));
    EXPECT_EQ(countEnding(entries(d), ".001"), count);
}

INSTANTIATE_TEST_SUITE_P(FileSystems, PowerCutTest,
                         testing::Values(PowerCutImage::Kind::Ext4, PowerCutImage::Kind::Xfs),
                         [](const testing::TestParamInfo<PowerCutImage::Kind>& info) {
                             return info.param == PowerCutImage::Kind::Ext4 ? "Ext4" : "Xfs";
                         });

// A read error in a journal is no end: the undo renames nothing from it, marks and cuts nothing,
// says why and fails. One whose first read fails is skipped with a note.
TEST_F(JournalFaultTest, AReadErrorInAJournalStopsItsUndo) {
    FaultFs fs;
    if (!fs.skipReason().empty())
        GTEST_SKIP() << fs.skipReason();
    const std::string state = stateOn(fs);
    fill(folder, 20000); // a journal of some 600 KB: many reads
    writeFile(home.path("Extora.par"), folder + "\r\n001\r\nhgl\r\n\r\n");
    ASSERT_EQ(run({"/d", "001"}, state).exitCode, 0);
    const std::string name = journalName(fs);
    const std::string bytes = readFile(fs.source("s/extora/" + name));
    const std::string path = state + "/extora/" + name;

    struct Case {
        const char* name;
        long afterCalls;
        int exitCode;
        std::string err;
    };
    const Case cases[] = {
        {"the first read fails", 0, 2,
         "extora: skipping the journal " + path +
             ": it cannot be read (Input/output error)\nNothing to undo\n"},
        {"a later read fails", 3, 2,
         "The journal " + path + " cannot be read (Input/output error): nothing was undone\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(fs.failReads(name, c.afterCalls));
        const Outcome undo = run({"--undo"}, state);
        EXPECT_EQ(undo.exitCode, c.exitCode);
        EXPECT_EQ(undo.err, c.err);
        EXPECT_EQ(undo.out, "");
        EXPECT_EQ(countEnding(entries(folder), ".hgl"), 20000);
        ASSERT_TRUE(fs.clearFaults());
        EXPECT_EQ(readFile(fs.source("s/extora/" + name)), bytes);
    }
    const Outcome undo = run({"--undo"}, state);
    EXPECT_EQ(undo.exitCode, 0);
    EXPECT_EQ(countEnding(entries(folder), ".001"), 20000);
}

// A journal that stops taking writes midway stops the renames; what was renamed is undone in full.
// One that cannot be started (its first flush fails) leaves the run going without undo.
TEST_F(JournalFaultTest, AJournalThatCannotBeWrittenStopsTheRenames) {
    FaultFs fs;
    if (!fs.skipReason().empty())
        GTEST_SKIP() << fs.skipReason();
    const std::string state = stateOn(fs);
    constexpr int count = 10000;
    fill(folder, count);
    writeFile(home.path("Extora.par"), folder + "\r\n001\r\nhgl\r\n\r\n");
    // A run as it goes without faults, for the number of writes its journal takes.
    ASSERT_TRUE(fs.resetCounters());
    ASSERT_EQ(run({"/d", "001"}, state).exitCode, 0);
    const unsigned long writes = fs.count("write");
    ASSERT_GE(writes, 4u);
    ASSERT_EQ(run({"--undo"}, state).exitCode, 0);

    ASSERT_TRUE(fs.failWrites("*", static_cast<long>(writes / 2)));
    const Outcome ran = run({"/d", "001", "-v"}, state);
    ASSERT_TRUE(fs.clearFaults());
    EXPECT_EQ(ran.exitCode, 1);
    const long renamed = std::count(ran.out.begin(), ran.out.end(), '>');
    EXPECT_GT(renamed, 0);
    EXPECT_LT(renamed, count);
    EXPECT_NE(ran.err.find(": not renamed: the journal cannot be written (Input/output error)\n"),
              std::string::npos);
    EXPECT_EQ(countEnding(entries(folder), ".hgl"), renamed);
    const Outcome undo = run({"--undo=1"}, state);
    EXPECT_EQ(undo.exitCode, 0) << undo.err.substr(0, 500);
    EXPECT_EQ(undo.err, "");
    EXPECT_EQ(countEnding(entries(folder), ".001"), count);

    const std::size_t kept = entries(fs.source("s/extora")).size();
    ASSERT_TRUE(fs.failFsync("*"));
    const Outcome unjournaled = run({"/d", "001"}, state);
    ASSERT_TRUE(fs.clearFaults());
    EXPECT_EQ(unjournaled.exitCode, 0);
    EXPECT_EQ(unjournaled.err.rfind("extora: " + state + "/extora/run-", 0), 0u) << unjournaled.err;
    EXPECT_TRUE(unjournaled.err.ends_with(
        ": Journal cannot be written! (Input/output error); the run cannot be undone\n"))
        << unjournaled.err;
    EXPECT_EQ(countEnding(entries(folder), ".hgl"), count);
    EXPECT_EQ(entries(fs.source("s/extora")).size(), kept) << "no journal left of that run";
}

// Marking a journal undone reaches the disk: a flush that fails fails the undo and names the
// journal, which stays unmarked, so the next undo comes back to it.
TEST_F(JournalFaultTest, AMarkThatCannotBeFlushedFailsTheUndo) {
    FaultFs fs;
    if (!fs.skipReason().empty())
        GTEST_SKIP() << fs.skipReason();
    const std::string state = stateOn(fs);
    fill(folder, 3);
    writeFile(home.path("Extora.par"), folder + "\r\n001\r\nhgl\r\n\r\n");
    ASSERT_EQ(run({"/d", "001"}, state).exitCode, 0);
    const std::string name = journalName(fs);

    ASSERT_TRUE(fs.failFsync(name));
    const Outcome undo = run({"--undo"}, state);
    ASSERT_TRUE(fs.clearFaults());
    EXPECT_EQ(undo.exitCode, 1);
    EXPECT_EQ(undo.err, "The journal " + state + "/extora/" + name +
                            " could not be marked undone (Input/output error)\n");
    EXPECT_EQ(countEnding(entries(folder), ".001"), 3);
    EXPECT_EQ(readFile(fs.source("s/extora/" + name)).find("undone"), std::string::npos);

    const Outcome again = run({"--undo"}, state);
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.err,
              "Nothing to undo: the 3 entries of the run have their old names already\n");
}

// An ext4 image on a loop device, that can be unmounted and mounted again on another loop device:
// the same file system under another device number, as a USB disk attached again.
class ReattachedDisk {
public:
    ReattachedDisk() {
        if (geteuid() != 0) {
            skipReason_ = "loop-mounting an image needs root";
            return;
        }
        if (std::system("command -v mkfs.ext4 >/dev/null && command -v losetup >/dev/null") != 0) {
            skipReason_ = "mkfs.ext4 or losetup is missing";
            return;
        }
        image_ = dir_.path("disk.img");
        mountPoint_ = dir_.path("mnt");
        if (mkdir(mountPoint_.c_str(), 0755) != 0 ||
            std::system(
                ("truncate -s 32M '" + image_ + "' && mkfs.ext4 -q -F '" + image_ + "'").c_str()) !=
                0 ||
            !attach()) {
            skipReason_ = "the image cannot be made or mounted";
            return;
        }
    }
    ~ReattachedDisk() {
        umount2(mountPoint_.c_str(), MNT_DETACH);
        for (const std::string& device : devices_)
            (void)std::system(("losetup -d " + device + " 2>/dev/null").c_str());
    }
    const std::string& skipReason() const { return skipReason_; }
    std::string path(const std::string& name) const { return mountPoint_ + "/" + name; }
    // Unmounts and mounts the image again on another loop device, the first one kept attached
    // meanwhile so that it cannot be taken again.
    bool reattach() { return umount2(mountPoint_.c_str(), 0) == 0 && attach(); }

private:
    bool attach() {
        const std::string out = dir_.path("device");
        if (std::system(("losetup --find --show '" + image_ + "' >'" + out + "'").c_str()) != 0)
            return false;
        std::string device = readFile(out);
        while (!device.empty() && device.back() == '\n')
            device.pop_back();
        devices_.push_back(device);
        return mount(device.c_str(), mountPoint_.c_str(), "ext4", 0, nullptr) == 0;
    }

    TempDir dir_;
    std::string image_, mountPoint_, skipReason_;
    std::vector<std::string> devices_;
};

// A disk attached again under another device number is the run's where the file system proves
// it (the folder's inode and birth time): the undo brings the names back. Another folder made at
// the same path on it is not the run's.
TEST_F(JournalFaultTest, AFolderBackUnderAnotherDeviceNumberIsTheRuns) {
    ReattachedDisk disk;
    if (!disk.skipReason().empty())
        GTEST_SKIP() << disk.skipReason();
    const std::string d = disk.path("d");
    fill(d, 3);
    writeFile(home.path("Extora.par"), d + "\r\n001\r\nhgl\r\n\r\n");
    const std::string state = home.path("state");
    ASSERT_EQ(run({"/d", "001"}, state).exitCode, 0);
    struct stat before {};
    ASSERT_EQ(stat(d.c_str(), &before), 0);
    ASSERT_TRUE(disk.reattach());
    struct stat after {};
    ASSERT_EQ(stat(d.c_str(), &after), 0);
    if (after.st_dev == before.st_dev)
        GTEST_SKIP() << "the image came back under the same device number";
    ASSERT_EQ(after.st_ino, before.st_ino);

    const Outcome undo = run({"--undo"}, state);
    EXPECT_EQ(undo.exitCode, 0) << undo.err;
    EXPECT_EQ(undo.err, "");
    EXPECT_EQ(countEnding(entries(d), ".001"), 3);

    // Renamed again, then the folder replaced by another of the same name.
    ASSERT_EQ(run({"/d", "001"}, state).exitCode, 0);
    ASSERT_EQ(std::system(("mv '" + d + "' '" + disk.path("old") + "'").c_str()), 0);
    fill(d, 1);
    const Outcome refused = run({"--undo"}, state);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find(d + "Folder does not exist!"), std::string::npos) << refused.err;
}

} // namespace
