// The cases where the preview once differed from the run because of where the folder lies: each
// folder is previewed, then run, and both must give the same lines and reasons.
#include "ExfatFuseVolume.h"
#include "RecordingHost.h"
#include "SmallTmpfs.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "app/core/RenamePreview.h"
#include "app/core/RenameRun.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

namespace {

using Names = std::vector<std::string>;

struct Outcome {
    Names lines;
    Names reasons;
};

Outcome previewOf(const extora::RunInputs& inputs) {
    RecordingHost host;
    extora::previewRename(inputs, host);
    return {host.lines(), host.reasons};
}

Outcome runOf(const extora::RunInputs& inputs) {
    RecordingHost host;
    extora::runRename(inputs, host);
    return {host.lines(), host.reasons};
}

// A new result list inside the folder: tmpfs lists the newest entry first, the preview cannot
// know where a file system lists a file that does not exist yet, so the run numbers it last.
TEST(PreviewOnMountsTest, ANewResultListInTheFolderIsNumberedAsPreviewed) {
    SmallTmpfs tmpfs("1m");
    if (!tmpfs.mounted())
        GTEST_SKIP() << "cannot mount a tmpfs";
    const std::string folder = tmpfs.path();
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        writeFile(folder + "/" + name, name);
    const extora::RunInputs inputs{folder, "txt", "hgl", folder + "/list.txt", true};
    const Outcome preview = previewOf(inputs);
    const Outcome run = runOf(inputs);
    EXPECT_EQ(preview.lines, run.lines);
    ASSERT_EQ(run.lines.size(), 4u);
    EXPECT_EQ(run.lines.back(), "* 4 list.txt");
}

// exfat-fuse lists every entry with the number 4294967295, so the listing cannot single out the
// result list: the run, which has it open, must still know it among the folder's entries and keep
// it, as the preview does, whether the run makes it or it was there already.
TEST(PreviewOnMountsTest, OnExfatFuseTheResultListInTheFolderIsKnownAsPreviewed) {
    ExfatFuseVolume volume;
    if (!volume.mounted())
        GTEST_SKIP() << volume.why();
    for (const bool listExists : {false, true}) {
        SCOPED_TRACE(listExists ? "list there already" : "list made by the run");
        const std::string folder = volume.path() + (listExists ? "/old" : "/new");
        ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
        for (const char* name : {"a.001", "b.001"})
            writeFile(folder + "/" + name, name);
        if (listExists)
            writeFile(folder + "/list.001", "");
        const extora::RunInputs inputs{folder, "001", "hgl", folder + "/list.001", true};
        const Outcome preview = previewOf(inputs);
        const Outcome run = runOf(inputs);
        EXPECT_EQ(preview.lines, run.lines);
        EXPECT_EQ(preview.reasons, run.reasons);
        ASSERT_EQ(run.lines.size(), 3u);
        EXPECT_NE(std::find(run.lines.begin(), run.lines.end(),
                            listExists ? "* 1 list.001" : "* 3 list.001"),
                  run.lines.end());
        EXPECT_TRUE(exists(folder + "/list.001"));
    }
}

// A read-only bind mount refuses every rename with EROFS before it looks at the names: a rename
// to the entry's own name ("a." with an empty new extension) and a name too long fail so too.
TEST(PreviewOnMountsTest, AReadOnlyBindMountRefusesEveryRename) {
    TempDir dir;
    const std::string filled = dir.path("filled"), view = dir.path("view");
    ASSERT_EQ(mkdir(filled.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(view.c_str(), 0755), 0);
    for (const std::string& name : {std::string("a."), std::string(250, 'l') + ".txt"})
        writeFile(filled + "/" + name, "x");
    if (mount(filled.c_str(), view.c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "cannot bind mount: " << std::strerror(errno);
    ASSERT_EQ(mount(nullptr, view.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr), 0);
    const extora::RunInputs inputs{view, "*", "", "", true};
    const Outcome preview = previewOf(inputs);
    const Outcome run = runOf(inputs);
    umount2(view.c_str(), MNT_DETACH);
    EXPECT_EQ(preview.lines, run.lines);
    EXPECT_EQ(preview.reasons, run.reasons);
    EXPECT_EQ(run.reasons.size(), 2u);
}

// On an overlay that does not redirect directories (redirect_dir off, or follow and nofollow,
// which only read redirects), a directory of the lower layer cannot be moved (EXDEV); a file of
// the lower layer and a directory made in the upper one can. Where it redirects, all three move.
struct OverlayCase {
    const char* name;
    const char* options; // added to the layers'
    bool lowerDirectoryMoves;
};

class PreviewOnOverlay : public testing::TestWithParam<OverlayCase> {};

TEST_P(PreviewOnOverlay, PredictsWhetherALowerDirectoryMoves) {
    TempDir dir;
    for (const char* name : {"l", "u", "w", "m", "l/folder", "l/folder/lower.d"})
        ASSERT_EQ(mkdir(dir.path(name).c_str(), 0755), 0);
    writeFile(dir.path("l/folder/file.d"), "x");
    const std::string options = "lowerdir=" + dir.path("l") + ",upperdir=" + dir.path("u") +
                                ",workdir=" + dir.path("w") + GetParam().options;
    if (mount("overlay", dir.path("m").c_str(), "overlay", 0, options.c_str()) != 0)
        GTEST_SKIP() << "cannot mount an overlay with " << options << ": " << std::strerror(errno);
    ASSERT_EQ(mkdir(dir.path("m/folder/upper.d").c_str(), 0755), 0);
    const extora::RunInputs inputs{dir.path("m/folder"), "d", "x", "", true};
    const Outcome preview = previewOf(inputs);
    const Outcome run = runOf(inputs);
    umount2(dir.path("m").c_str(), MNT_DETACH);
    EXPECT_EQ(preview.lines, run.lines);
    EXPECT_EQ(preview.reasons, run.reasons);
    if (GetParam().lowerDirectoryMoves) {
        EXPECT_TRUE(run.reasons.empty());
    } else {
        ASSERT_EQ(run.reasons.size(), 1u);
        EXPECT_NE(run.reasons[0].find("lower.d: Invalid cross-device link"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(RedirectDir, PreviewOnOverlay,
                         testing::Values(OverlayCase{"KernelDefault", "", false},
                                         OverlayCase{"Off", ",redirect_dir=off", false},
                                         OverlayCase{"Follow", ",redirect_dir=follow", false},
                                         OverlayCase{"NoFollow", ",redirect_dir=nofollow", false},
                                         OverlayCase{"On", ",redirect_dir=on", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
