#pragma once

#include "TempDir.h"

#include <string>

// A small ext4 or xfs file system in an image file, loop-mounted for the object's life, whose
// power can be cut: cut() shuts the file system down without flushing its log, as a power cut
// would leave the disk, then unmounts it and mounts it again, so the test sees what the disk
// held.
//
// How to use:
//     PowerCutImage disk;                           // ext4; PowerCutImage(Kind::Xfs) for xfs
//     if (!disk.skipReason().empty())
//         GTEST_SKIP() << disk.skipReason();
//     ... write through disk.path("state/journal") ...
//     ASSERT_TRUE(disk.cut()) << disk.error();
//     ... read disk.path("state/journal"): only what reached the disk is there ...
//
// Every descriptor open on the file system must be closed before cut(); they refer to the
// file system that was shut down. Needs root, loop devices, mkfs.ext4 / mkfs.xfs and losetup.
class PowerCutImage {
public:
    enum class Kind { Ext4, Xfs };

    explicit PowerCutImage(Kind kind = Kind::Ext4);
    PowerCutImage(const PowerCutImage&) = delete;
    PowerCutImage& operator=(const PowerCutImage&) = delete;
    ~PowerCutImage();

    // Empty when mounted; otherwise why not (a tool, loop devices or the mount missing).
    const std::string& skipReason() const { return skipReason_; }

    const std::string& path() const { return mountPoint_; }
    std::string path(const std::string& name) const { return mountPoint_ + "/" + name; }

    // Shuts the file system down without flushing its log, unmounts it, detaches the loop
    // device and mounts the image afresh. False when a step failed (error() says which); the
    // file system is then unmounted.
    bool cut();
    const std::string& error() const { return error_; }

private:
    bool attachAndMount();
    void unmountAndDetach();

    Kind kind_;
    TempDir dir_;
    std::string image_, mountPoint_, loopDevice_, skipReason_, error_;
    bool mounted_ = false;
};
