#include "platform/shell/ShellPaths.h"

#include <gtest/gtest.h>

namespace {

TEST(Volumes, RootThenRealMountsBelowTheUsualPlaces) {
    const std::string mountInfo =
        "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        "23 22 0:5 / /proc rw - proc proc rw\n"
        "24 22 0:21 / /run/user/1000 rw - tmpfs tmpfs rw\n"
        "25 22 8:17 / /media/ann/USB\\040STICK rw shared:9 - vfat /dev/sdb1 rw\n"
        "26 22 8:33 / /mnt/data rw - ext4 /dev/sdc1 rw\n"
        "27 22 8:49 / /home/ann/disk rw - xfs /dev/sdd1 rw\n"
        "28 22 8:50 / /srv/other rw - ext4 /dev/sdd2 rw\n"
        "29 22 0:40 / /home/ann/.cache/doc rw - fuse.portal portal rw\n"
        "30 22 8:33 / /mnt/data rw - ext4 /dev/sdc1 rw\n"
        "garbage line\n";
    const std::vector<platform::Volume> volumes =
        platform::volumesFromMountInfo(mountInfo, "/home/ann");
    ASSERT_EQ(volumes.size(), 4u);
    EXPECT_EQ(volumes[0].mountPath, "/");
    EXPECT_EQ(volumes[1].mountPath, "/media/ann/USB STICK");
    EXPECT_TRUE(volumes[1].removable);
    EXPECT_EQ(volumes[2].mountPath, "/mnt/data");
    EXPECT_FALSE(volumes[2].removable);
    EXPECT_EQ(volumes[3].mountPath, "/home/ann/disk");
}

} // namespace
