// Properties over generated folders: a preview gives exactly the lines of the run that follows
// it, and an undo gives the folder back exactly the names it had before the run, also when the
// run was killed part way.
#include "ImmutableFolder.h"
#include "RecordingHost.h"
#include "SmallTmpfs.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "app/core/JournalStore.h"
#include "app/core/RenamePreview.h"
#include "app/core/RenameRun.h"
#include "app/core/UndoRun.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <random>
#include <sys/mount.h>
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

// A place where generated folders are made and processed: the temporary folder's own file
// system, or one mounted for the test. `begin` makes an empty folder to fill and returns its
// path; `expose` returns the path the run and its preview are given (the same folder, or the
// folder seen through a mount made now); `end` takes the mount down and the folder away.
class Place {
public:
    virtual ~Place() = default;
    // Why the place cannot be had here; empty when it can.
    virtual std::string unavailable() const { return {}; }
    virtual std::string begin() = 0;
    virtual std::string expose(const std::string& filled) { return filled; }
    virtual void end(const std::string& filled) { std::filesystem::remove_all(filled); }
};

// A folder of the temporary folder's file system, or of a file system mounted once for the test.
class FolderPlace : public Place {
public:
    explicit FolderPlace(std::string root, std::string missing = {})
        : root_(std::move(root)), missing_(std::move(missing)) {}
    std::string unavailable() const override { return missing_; }
    std::string begin() override {
        const std::string folder = root_ + "/folder";
        EXPECT_EQ(mkdir(folder.c_str(), 0755), 0) << std::strerror(errno);
        return folder;
    }

private:
    std::string root_;
    std::string missing_;
};

bool run(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// The first line a command writes, without its line end; empty when it fails.
std::string output(const std::string& command) {
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe)
        return {};
    char line[256] = {};
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    if (pclose(pipe) != 0 || !read)
        return {};
    std::string text = line;
    text.erase(text.find_last_not_of('\n') + 1);
    return text;
}

// A tmpfs mounted for the test.
class TmpfsPlace : public Place {
public:
    std::string unavailable() const override {
        return tmpfs_.mounted() ? "" : "cannot mount a tmpfs";
    }
    std::string begin() override { return folder_.begin(); }

private:
    SmallTmpfs tmpfs_{"64m"};
    FolderPlace folder_{tmpfs_.path()};
};

// An image file formatted by `format` and mounted by `mountCommand` through FUSE, on a loop
// device where the file system program wants a block device.
class FusePlace : public Place {
public:
    FusePlace(const std::string& format, const std::string& mountCommand, bool onLoopDevice) {
        mnt_ = dir_.path("mnt");
        mkdir(mnt_.c_str(), 0755);
        const std::string image = dir_.path("image");
        if (access("/dev/fuse", R_OK | W_OK) != 0) {
            missing_ = "no /dev/fuse";
            return;
        }
        if (!run("truncate -s 8M " + image + " && " + format + " " + image)) {
            missing_ = "cannot format an image with " + format;
            return;
        }
        std::string device = image;
        if (onLoopDevice) {
            loop_ = output("losetup -f --show " + image);
            if (loop_.empty()) {
                missing_ = "no loop device";
                return;
            }
            device = loop_;
        }
        if (!run(mountCommand + " " + device + " " + mnt_))
            missing_ = "cannot mount with " + mountCommand;
        mounted_ = missing_.empty();
    }
    ~FusePlace() override {
        if (mounted_)
            umount2(mnt_.c_str(), MNT_DETACH);
        if (!loop_.empty())
            run("losetup -d " + loop_);
    }
    std::string unavailable() const override { return missing_; }
    std::string begin() override { return FolderPlace(mnt_).begin(); }

private:
    TempDir dir_;
    std::string mnt_;
    std::string loop_;
    std::string missing_;
    bool mounted_ = false;
};

// The filled folder as the lower layer of an overlay mounted for each round: the run meets
// entries that live in the lower layer only.
class OverlayPlace : public Place {
public:
    std::string unavailable() const override {
        TempDir probe;
        for (const char* name : {"l", "u", "w", "m"})
            mkdir(probe.path(name).c_str(), 0755);
        const std::string options = "lowerdir=" + probe.path("l") + ",upperdir=" + probe.path("u") +
                                    ",workdir=" + probe.path("w");
        if (mount("overlay", probe.path("m").c_str(), "overlay", 0, options.c_str()) != 0)
            return std::string("cannot mount an overlay: ") + std::strerror(errno);
        umount2(probe.path("m").c_str(), MNT_DETACH);
        return {};
    }
    std::string begin() override {
        std::filesystem::remove_all(dir_.path("layers"));
        mkdir(dir_.path("layers").c_str(), 0755);
        for (const char* name : {"l", "u", "w", "m"})
            mkdir(dir_.path(std::string("layers/") + name).c_str(), 0755);
        const std::string folder = dir_.path("layers/l/folder");
        EXPECT_EQ(mkdir(folder.c_str(), 0755), 0);
        return folder;
    }
    std::string expose(const std::string&) override {
        const std::string options = "lowerdir=" + dir_.path("layers/l") +
                                    ",upperdir=" + dir_.path("layers/u") +
                                    ",workdir=" + dir_.path("layers/w");
        EXPECT_EQ(mount("overlay", dir_.path("layers/m").c_str(), "overlay", 0, options.c_str()),
                  0);
        return dir_.path("layers/m/folder");
    }
    void end(const std::string&) override {
        umount2(dir_.path("layers/m").c_str(), MNT_DETACH);
        std::filesystem::remove_all(dir_.path("layers"));
    }

private:
    TempDir dir_;
};

// The filled folder seen through a read-only bind mount made for each round.
class ReadOnlyBindPlace : public Place {
public:
    ReadOnlyBindPlace() { mkdir(view_.c_str(), 0755); }
    std::string begin() override { return FolderPlace(dir_.path()).begin(); }
    std::string unavailable() const override {
        TempDir probe;
        if (mount(probe.path().c_str(), probe.path().c_str(), nullptr, MS_BIND, nullptr) != 0)
            return std::string("cannot bind mount: ") + std::strerror(errno);
        umount2(probe.path().c_str(), MNT_DETACH);
        return {};
    }
    std::string expose(const std::string& filled) override {
        EXPECT_EQ(mount(filled.c_str(), view_.c_str(), nullptr, MS_BIND, nullptr), 0);
        EXPECT_EQ(mount(nullptr, view_.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr),
                  0);
        return view_;
    }
    void end(const std::string& filled) override {
        umount2(view_.c_str(), MNT_DETACH);
        Place::end(filled);
    }

private:
    TempDir dir_;
    std::string view_ = dir_.path("view");
};

struct PlaceCase {
    const char* name;
    std::function<std::unique_ptr<Place>(const TempDir&)> make;
    int rounds;
};

const PlaceCase placeCases[] = {
    {"TempFolder", [](const TempDir& dir) { return std::make_unique<FolderPlace>(dir.path()); },
     200},
    {"Tmpfs", [](const TempDir&) { return std::make_unique<TmpfsPlace>(); }, 100},
    {"Overlay", [](const TempDir&) { return std::make_unique<OverlayPlace>(); }, 100},
    {"ReadOnlyBind", [](const TempDir&) { return std::make_unique<ReadOnlyBindPlace>(); }, 100},
    {"ExfatFuse",
     [](const TempDir&) {
         return std::make_unique<FusePlace>("mkfs.exfat", "mount.exfat-fuse", true);
     },
     100},
};

class PreviewOnFileSystemTest : public PreviewUndoPropertyTest,
                                public testing::WithParamInterface<PlaceCase> {};

TEST_P(PreviewOnFileSystemTest, PreviewGivesTheRunsLinesAndUndoGivesTheNamesBack) {
    const std::unique_ptr<Place> place = GetParam().make(dir);
    if (const std::string missing = place->unavailable(); !missing.empty())
        GTEST_SKIP() << missing;
    FolderGenerator generate{std::mt19937(14)};
    int equal = 0;
    const int rounds = GetParam().rounds;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string filled = place->begin();
        generate.fill(filled);
        const std::string processed = place->expose(filled);
        const extora::RunInputs inputs{processed, generate.oldExt(), generate.newExt(), "", true};
        const Snapshot before = snapshot(processed);

        RecordingHost previewHost;
        const extora::PreviewResult preview = extora::previewRename(inputs, previewHost);
        ASSERT_FALSE(preview.stopped);
        EXPECT_EQ(snapshot(processed), before) << "the preview changed the folder";

        RecordingHost runHost;
        const extora::RunResult run = extora::runRename(inputs, runHost, &journals);
        const bool same =
            linesOf(previewHost) == linesOf(runHost) && previewHost.reasons == runHost.reasons;
        equal += same;
        EXPECT_TRUE(same) << "old ext '" << inputs.oldExt << "', new ext '" << inputs.newExt
                          << "'\npreview:\n"
                          << testing::PrintToString(linesOf(previewHost))
                          << testing::PrintToString(previewHost.reasons) << "\nrun:\n"
                          << testing::PrintToString(linesOf(runHost))
                          << testing::PrintToString(runHost.reasons);
        EXPECT_EQ(preview.errors, run.errors);

        if (run.entries > run.errors) {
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
        EXPECT_EQ(snapshot(processed), before);
        EXPECT_FALSE(journals.hasRunToUndo());
        place->end(filled);
    }
    std::printf("preview == run on %s: %d/%d\n", GetParam().name, equal, rounds);
}

INSTANTIATE_TEST_SUITE_P(Places, PreviewOnFileSystemTest, testing::ValuesIn(placeCases),
                         [](const testing::TestParamInfo<PlaceCase>& info) {
                             return std::string(info.param.name);
                         });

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
