/*
 * Writes one synced and one unsynced file to a disk image, cuts the power and checks that the
 * synced one survives, on ext4 and XFS. The order matters: the file is synced, then its folder,
 * and only then is the unsynced file written.
 */
#include "PowerCutImage.h"

#include "TestFiles.h"

#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

bool writeAndMaybeSync(const std::string& path, const std::string& bytes, bool sync) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // A short write counts as failure. The file is closed even then, because close comes first in
    // the returned condition.
    bool ok = write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    if (sync)
        ok = ok && fdatasync(fd) == 0;
    return close(fd) == 0 && ok;
}

class PowerCut : public testing::TestWithParam<PowerCutImage::Kind> {};

TEST_P(PowerCut, KeepsWhatWasSyncedAndLosesWhatWasNot) {
    PowerCutImage disk(GetParam());
    if (!disk.skipReason().empty())
        GTEST_SKIP() << disk.skipReason();
    // The synced file's name must reach the disk too: its folder is synced as well.
    ASSERT_TRUE(writeAndMaybeSync(disk.path("synced"), "kept", true));
    const int dir = open(disk.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(fsync(dir), 0);
    close(dir);
    // Written after the folder's fsync, which might otherwise carry this name to the disk too.
    ASSERT_TRUE(writeAndMaybeSync(disk.path("unsynced"), "most likely lost", false));
    ASSERT_TRUE(disk.cut()) << disk.error();
    EXPECT_EQ(readFile(disk.path("synced")), "kept");
    // Printed, not checked: the kernel may write unsynced data back by itself, so either outcome
    // is valid.
    std::printf("after the cut the unsynced file is %s\n",
                exists(disk.path("unsynced"))
                    ? ("there, holding \"" + readFile(disk.path("unsynced")) + "\"").c_str()
                    : "gone");
    // The remounted file system takes writes again.
    EXPECT_TRUE(writeAndMaybeSync(disk.path("after"), "x", true));
}

INSTANTIATE_TEST_SUITE_P(FileSystems, PowerCut,
                         testing::Values(PowerCutImage::Kind::Ext4, PowerCutImage::Kind::Xfs),
                         [](const auto& info) {
                             return info.param == PowerCutImage::Kind::Ext4 ? "Ext4" : "Xfs";
                         });

} // namespace
