#pragma once

#include <string>
#include <vector>

namespace platform {

// The places the namespace is built on, read from the environment as platform/fs/XdgDirs.h
// resolves it. The values are read again whenever one of the variables below has changed since
// the last call, so tests point the namespace at temporary folders by setting them:
//   HOME              the home folder
//   XDG_DESKTOP_DIR   the desktop folder; else XDG_DESKTOP_DIR in $XDG_CONFIG_HOME/user-dirs.dirs
//                     (XDG_CONFIG_HOME defaulting to $HOME/.config); else $HOME/Desktop
//   XDG_DATA_HOME     defaulting to $HOME/.local/share; the Send To folder is
//                     $XDG_DATA_HOME/extora/SendTo
// Paths are absolute, without a trailing "/" (except "/" itself).
struct ShellPaths {
    std::string home;
    std::string desktop;
    std::string sendTo;
};
// The reference stays valid until the next call.
const ShellPaths& currentShellPaths();

// One volume of Computer.
struct Volume {
    std::string mountPath; // absolute
    std::string label;     // the file system's label, or empty
    bool removable = false;
};

// The volumes: "/" first, then the mounts below /media, /run/media, /mnt and the home folder that
// hold real file systems, and the user's own FUSE mounts wherever they are (sshfs, rclone,
// bindfs: a fuse type whose user_id is the user's, but for those in a hidden folder such as an
// AppImage's /tmp/.mount_XXXX), labelled with their source ("ann@host:/srv"),
// in mount-table order, without duplicates, from /proc/self/mountinfo; then the GVFS places
// (gvfsPlaces) of $XDG_RUNTIME_DIR/gvfs.
std::vector<Volume> currentVolumes();
// The same selection from the text of a mountinfo file, for the account `user` (exposed for
// tests).
std::vector<Volume> volumesFromMountInfo(const std::string& mountInfo, const std::string& home,
                                         unsigned user);
// The network places GVFS shows under `gvfsFolder` ($XDG_RUNTIME_DIR/gvfs), one folder each,
// in name order, each labelled from its name: "sftp:host=example.com,user=ann" is
// "ann@example.com", "smb-share:server=nas,share=music" is "music on nas"; a name without a host
// or server is its own label. None when the folder cannot be read.
std::vector<Volume> gvfsPlaces(const std::string& gvfsFolder);

} // namespace platform
