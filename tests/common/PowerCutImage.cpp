/*
 * Creates and formats an image file, attaches it to a loop device and mounts it. A cut shuts the
 * mounted file system down, releases it and repeats only the attach and mount, so the same image
 * is read again without formatting. Construction and the cut share the attach step, and the
 * destructor shares the release step with them. The loop device name and the mounted flag record
 * how far setup got, so release undoes just what was done.
 */
#include "PowerCutImage.h"

#include <QProcess>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/types.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The shutdown request ext4 and xfs both take (FS_IOC_SHUTDOWN / XFS_IOC_GOINGDOWN), and its
// flag for going down without flushing the log: what was only in the log is lost.
constexpr unsigned long shutdownRequest = _IOR('X', 125, __u32);
constexpr __u32 withoutLogFlush = 0x2;

// Runs a tool to its end; true when it succeeded, with its stdout in `out`, else false with the
// command and its stderr in `message`.
bool run(const QString& program, const QStringList& arguments, std::string& out,
         std::string& message) {
    QProcess process;
    process.start(program, arguments);
    // A tool that cannot start, runs longer than 60,000 ms, crashes or returns a nonzero code
    // counts as failed.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        message = program.toStdString() + " " + arguments.join(' ').toStdString() + ": " +
                  process.readAllStandardError().trimmed().toStdString();
        return false;
    }
    out = process.readAllStandardOutput().trimmed().toStdString();
    return true;
}

} // namespace

PowerCutImage::PowerCutImage(Kind kind) : kind_(kind) {
    if (geteuid() != 0) {
        skipReason_ = "loop-mounting an image needs root";
        return;
    }
    const QString mkfs = kind_ == Kind::Ext4 ? "mkfs.ext4" : "mkfs.xfs";
    for (const QString& tool : {mkfs, QString("losetup")})
        if (QStandardPaths::findExecutable(tool, {"/usr/sbin", "/sbin", "/usr/bin"}).isEmpty()) {
            skipReason_ = tool.toStdString() + " is missing";
            return;
        }
    if (access("/dev/loop-control", R_OK | W_OK) != 0) {
        skipReason_ = "no loop devices (/dev/loop-control)";
        return;
    }
    image_ = dir_.path("disk.img");
    mountPoint_ = dir_.path("mnt");
    // xfs refuses file systems under 300 MB; the image is sparse, so only what is written
    // takes room.
    const off_t size = kind_ == Kind::Ext4 ? (64 << 20) : (320 << 20);
    const int fd = open(image_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // ftruncate sets the length without writing data: 64 << 20 gives 67,108,864 bytes for ext4,
    // 320 << 20 gives 335,544,320 for xfs.
    const bool made = fd >= 0 && ftruncate(fd, size) == 0;
    if (fd >= 0)
        close(fd);
    if (!made || mkdir(mountPoint_.c_str(), 0755) != 0) {
        skipReason_ = "the image " + image_ + " cannot be made: " + std::strerror(errno);
        return;
    }
    std::string out;
    const QStringList mkfsArguments = kind_ == Kind::Ext4
                                          ? QStringList{"-q", "-F", QString::fromStdString(image_)}
                                          : QStringList{"-q", "-f", QString::fromStdString(image_)};
    if (!run(mkfs, mkfsArguments, out, skipReason_))
        return;
    if (!attachAndMount())
        skipReason_ = error_;
}

PowerCutImage::~PowerCutImage() {
    unmountAndDetach();
}

bool PowerCutImage::attachAndMount() {
    std::string device;
    if (!run("losetup", {"--find", "--show", QString::fromStdString(image_)}, device, error_))
        return false;
    // Stored before the mount is tried, so that unmountAndDetach() can release the device when
    // mounting fails. The name is usable as a path because run() trims the newline losetup prints.
    loopDevice_ = device;
    const char* type = kind_ == Kind::Ext4 ? "ext4" : "xfs";
    if (::mount(loopDevice_.c_str(), mountPoint_.c_str(), type, 0, nullptr) != 0) {
        error_ = "mounting " + loopDevice_ + " on " + mountPoint_ + ": " + std::strerror(errno);
        unmountAndDetach();
        return false;
    }
    mounted_ = true;
    return true;
}

void PowerCutImage::unmountAndDetach() {
    // A mount that is still busy falls back to MNT_DETACH, which takes it out of the folder tree
    // at once and finishes when its last user is gone.
    if (mounted_ && umount2(mountPoint_.c_str(), 0) != 0)
        umount2(mountPoint_.c_str(), MNT_DETACH);
    mounted_ = false;
    if (!loopDevice_.empty()) {
        // The message stays local, so a failure here does not replace the mount error already in
        // error_.
        std::string out, message;
        run("losetup", {"-d", QString::fromStdString(loopDevice_)}, out, message);
        // An empty name marks the device as released, so the destructor does nothing more after a
        // failed remount.
        loopDevice_.clear();
    }
}

bool PowerCutImage::cut() {
    if (!mounted_) {
        error_ = "the image is not mounted";
        return false;
    }
    const int fd = open(mountPoint_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    __u32 flags = withoutLogFlush;
    const bool down = fd >= 0 && ioctl(fd, shutdownRequest, &flags) == 0;
    // Kept before close(), which may overwrite errno.
    const int shutdownError = errno;
    if (fd >= 0)
        close(fd);
    if (!down) {
        error_ = "shutting down " + mountPoint_ + ": " + std::strerror(shutdownError);
        return false;
    }
    unmountAndDetach();
    return attachAndMount();
}
