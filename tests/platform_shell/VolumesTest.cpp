/*
 * Checks how mounted volumes are found and named, first from fixed input and then on the running
 * system. One test feeds a hand-written mount table to the parser, another builds a folder of
 * GVFS-style place names, and the last points XDG_RUNTIME_DIR at a temporary folder and mounts a
 * real FUSE file system. The mount table tests compare paths in order, so a changed order fails
 * just as a missing volume does. The live test needs bindfs and a working FUSE, and skips its
 * second half without them.
 */
#include "ScopedEnvironment.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "platform/shell/ShellPaths.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Paths = std::vector<std::string>;

Paths mountPaths(const std::vector<platform::Volume>& volumes) {
    Paths paths;
    for (const platform::Volume& volume : volumes)
        paths.push_back(volume.mountPath);
    return paths;
}

TEST(Volumes, RootThenRealMountsBelowTheUsualPlacesAndTheUsersFuseMounts) {
    // Each row probes one rule. The ext4 mount on /srv/other is left out, yet the sshfs mount
    // beside it is listed because its user_id is 1000. The row with user_id=10000 catches a match
    // on the leading digits alone. The portal, gvfsd-fuse and AppImage rows carry the right
    // user_id and must still be dropped. /mnt/data appears twice but is expected once, and the
    // malformed last row must not stop the parse.
    const std::string mountInfo =
        "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        "23 22 0:5 / /proc rw - proc proc rw\n"
        "24 22 0:21 / /run/user/1000 rw - tmpfs tmpfs rw\n"
        "25 22 8:17 / /media/ann/USB\\040STICK rw shared:9 - vfat /dev/sdb1 rw\n"
        "26 22 8:33 / /mnt/data rw - ext4 /dev/sdc1 rw\n"
        "27 22 8:49 / /home/ann/disk rw - xfs /dev/sdd1 rw\n"
        "28 22 8:50 / /srv/other rw - ext4 /dev/sdd2 rw\n"
        "29 22 0:40 / /home/ann/.cache/doc rw - fuse.portal portal rw,user_id=1000,group_id=1000\n"
        "30 22 8:33 / /mnt/data rw - ext4 /dev/sdc1 rw\n"
        "31 24 0:41 / /run/user/1000/gvfs rw - fuse.gvfsd-fuse gvfsd-fuse "
        "rw,user_id=1000,group_id=1000\n"
        "32 22 0:42 / /srv/remote\\040site rw - fuse.sshfs ann@host:/srv "
        "rw,user_id=1000,group_id=1000\n"
        "33 22 0:43 / /srv/bob rw - fuse.sshfs bob@host:/ rw,user_id=1001,group_id=1001\n"
        "34 22 0:44 / /opt/cloud rw - fuse.rclone drive: rw,user_id=10000,group_id=1000\n"
        "35 22 0:45 / /tmp/.mount_AppXyz rw - fuse.App.AppImage App.AppImage "
        "rw,user_id=1000,group_id=1000\n"
        "garbage line\n";
    const std::vector<platform::Volume> volumes =
        platform::volumesFromMountInfo(mountInfo, "/home/ann", 1000);
    // The table writes a space as the octal escape \040, so "USB\040STICK" has to come back as
    // "USB STICK".
    EXPECT_EQ(mountPaths(volumes), (Paths{"/", "/media/ann/USB STICK", "/mnt/data",
                                          "/home/ann/disk", "/srv/remote site"}));
    // An assertion that ends the test, since the indexes below would run past the end of a shorter
    // list.
    ASSERT_EQ(volumes.size(), 5u);
    EXPECT_TRUE(volumes[1].removable);
    EXPECT_FALSE(volumes[2].removable);
    // For this FUSE mount the label is the mount source from the table, not the last part of the
    // mount path.
    EXPECT_EQ(volumes[4].label, "ann@host:/srv");
    EXPECT_FALSE(volumes[4].removable);
}

TEST(Volumes, GvfsPlacesAreNamedAfterTheirHostsAndShares) {
    TempDir gvfs;
    for (const char* place :
         {"smb-share:server=nas,share=my%20music", "sftp:host=example.com,user=ann",
          "dav:host=files.example.org,ssl=true", "mtp:host=Phone", "plain"})
        ASSERT_EQ(mkdir(gvfs.path(place).c_str(), 0700), 0);
    // A plain file among the folders, which must not be listed as a place.
    writeFile(gvfs.path("not-a-place"), "");
    const std::vector<platform::Volume> places = platform::gvfsPlaces(gvfs.path());
    std::vector<std::pair<std::string, std::string>> shown;
    // Cuts the temporary folder and the slash after it from each path, leaving the bare folder
    // name to compare.
    for (const platform::Volume& place : places)
        shown.emplace_back(place.mountPath.substr(gvfs.path().size() + 1), place.label);
    // The places are expected sorted by folder name, not in the order they were created. Only the
    // label is decoded: "my%20music" reads "my music" there, while the path keeps "%20" because
    // that is the folder's real name.
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{
                         {"dav:host=files.example.org,ssl=true", "files.example.org"},
                         {"mtp:host=Phone", "Phone"},
                         {"plain", "plain"},
                         {"sftp:host=example.com,user=ann", "ann@example.com"},
                         {"smb-share:server=nas,share=my%20music", "my music on nas"},
                     }));
    EXPECT_TRUE(platform::gvfsPlaces(gvfs.path("missing")).empty());
}

// The volumes of the running system: a GVFS place of the runtime folder, and a FUSE mount of the
// user's outside the usual places.
TEST(Volumes, TheComputerListsGvfsPlacesAndTheUsersFuseMounts) {
    TempDir temp;
    // mkdir makes one level at a time, so the parents come first.
    ASSERT_EQ(mkdir(temp.path("runtime").c_str(), 0700), 0);
    ASSERT_EQ(mkdir(temp.path("runtime/gvfs").c_str(), 0700), 0);
    ASSERT_EQ(mkdir(temp.path("runtime/gvfs/sftp:host=example.com").c_str(), 0700), 0);
    ScopedEnvironment env;
    env.set("XDG_RUNTIME_DIR", temp.path("runtime"));
    Paths paths = mountPaths(platform::currentVolumes());
    EXPECT_EQ(paths.back(), temp.path("runtime/gvfs/sftp:host=example.com"));

    ASSERT_EQ(mkdir(temp.path("source").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(temp.path("fuse mount").c_str(), 0755), 0);
    // The mount point has a space in its name, hence the quotes for the shell; the path must also
    // survive the escaping in the system's mount table.
    const std::string command =
        "bindfs '" + temp.path("source") + "' '" + temp.path("fuse mount") + "' 2>/dev/null";
    if (system("command -v bindfs >/dev/null") != 0)
        GTEST_SKIP() << "bindfs is not installed";
    if (system(command.c_str()) != 0)
        GTEST_SKIP() << "bindfs cannot mount here (no /dev/fuse or no permission)";
    // The list is taken while the mount exists and checked after it is gone, so a failed assertion
    // below cannot leave the mount behind.
    const std::vector<platform::Volume> volumes = platform::currentVolumes();
    // Lazily: a chooser test running beside this one may be reading the new volume right now.
    EXPECT_EQ(system(("fusermount -uz '" + temp.path("fuse mount") + "'").c_str()), 0);
    // Searched by path, because the machine running the test has mounts of its own at unknown
    // positions.
    const auto mounted =
        std::find_if(volumes.begin(), volumes.end(), [&](const platform::Volume& v) {
            return v.mountPath == temp.path("fuse mount");
        });
    ASSERT_NE(mounted, volumes.end());
    EXPECT_EQ(mounted->label, temp.path("source"));
}

} // namespace
