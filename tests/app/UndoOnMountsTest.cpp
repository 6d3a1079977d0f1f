// The undo on file systems whose listings do not give the entries' identities: the run still
// records each entry's identity, so the undo refuses a file that replaced a renamed one.
#include "FaultFs.h"
#include "RecordingHost.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "app/core/JournalStore.h"
#include "app/core/RenameRun.h"
#include "app/core/UndoRun.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>

namespace {

using Names = std::vector<std::string>;

// An overlay of an empty lower and upper layer, mounted for the object's life.
class Overlay {
public:
    Overlay() {
        for (const char* name : {"l", "u", "w", "m"})
            mkdir(dir_.path(name).c_str(), 0755);
        const std::string options = "lowerdir=" + dir_.path("l") + ",upperdir=" + dir_.path("u") +
                                    ",workdir=" + dir_.path("w");
        if (mount("overlay", dir_.path("m").c_str(), "overlay", 0, options.c_str()) != 0)
            skipReason_ = std::string("cannot mount an overlay: ") + std::strerror(errno);
    }
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;
    ~Overlay() {
        if (skipReason_.empty())
            umount2(dir_.path("m").c_str(), MNT_DETACH);
    }
    const std::string& skipReason() const { return skipReason_; }
    std::string mountPoint() const { return dir_.path("m"); }

private:
    TempDir dir_;
    std::string skipReason_;
};

// A mounted volume for one row: where to make the run's folder, or why it cannot be had.
struct Volume {
    std::string skipReason, root;
    std::shared_ptr<void> holder;
};

template <class Mount, class... Args> Volume volumeOf(Args&&... args) {
    auto mount = std::make_shared<Mount>(std::forward<Args>(args)...);
    return {mount->skipReason(), mount->mountPoint(), mount};
}

FaultFs::Options fuseOptions(bool ownNumbers, bool constantDirIno) {
    FaultFs::Options options;
    options.ownNumbers = ownNumbers;
    options.constantDirIno = constantDirIno;
    return options;
}

struct VolumeRow {
    const char* name;
    std::function<Volume()> make;
};

class UndoOnMounts : public testing::TestWithParam<VolumeRow> {};

TEST_P(UndoOnMounts, RefusesAFileThatReplacedARenamedEntry) {
    const Volume volume = GetParam().make();
    if (!volume.skipReason.empty())
        GTEST_SKIP() << volume.skipReason;
    TempDir state;
    extora::JournalStore store{state.path("extora")};
    const std::string folder = volume.root + "/folder";
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    writeFile(folder + "/a.001", "a");
    writeFile(folder + "/b.001", "b");
    RecordingHost runHost;
    const extora::RunResult run =
        extora::runRename({folder, "001", "hgl", "", true}, runHost, &store);
    ASSERT_EQ(run.errors, 0u);
    ASSERT_EQ(entries(folder), (Names{"a001.hgl", "b001.hgl"}));

    // Another program replaces a001.hgl by a file of its own (made first: another entry).
    writeFile(folder + "/other", "someone else's");
    ASSERT_EQ(rename((folder + "/other").c_str(), (folder + "/a001.hgl").c_str()), 0);

    std::optional<extora::JournalContents> journal = store.newestNotUndone();
    ASSERT_TRUE(journal);
    RecordingHost host;
    const extora::UndoResult undo = extora::runUndo(*journal, host, false);
    EXPECT_EQ(undo.errors, 1u);
    ASSERT_EQ(host.reasons.size(), 1u);
    EXPECT_NE(host.reasons[0].find("a001.hgl is no longer the entry the run renamed"),
              std::string::npos)
        << host.reasons[0];
    EXPECT_EQ(entries(folder), (Names{"a001.hgl", "b.001"}));
    EXPECT_EQ(readFile(folder + "/a001.hgl"), "someone else's");
}

const VolumeRow volumeRows[] = {
    {"Overlay", [] { return volumeOf<Overlay>(); }},
    {"FusePassthrough", [] { return volumeOf<FaultFs>(); }},
    // libfuse's numbering without use_ino: a hard link is a new number.
    {"FuseWithItsOwnNumbers", [] { return volumeOf<FaultFs>(fuseOptions(true, false)); }},
    // exfat-fuse's listing: every entry numbered 4294967295.
    {"FuseListingOneNumberForAll", [] { return volumeOf<FaultFs>(fuseOptions(false, true)); }},
};

INSTANTIATE_TEST_SUITE_P(Volumes, UndoOnMounts, testing::ValuesIn(volumeRows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
