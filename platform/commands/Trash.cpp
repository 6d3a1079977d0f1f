#include "platform/commands/Trash.h"

#include "platform/fs/FuseOwners.h"
#include "platform/fs/MakeFolders.h"
#include "platform/fs/PathText.h"
#include "platform/fs/RenameInFolder.h"
#include "platform/fs/UniqueFd.h"
#include "platform/fs/XdgDirs.h"
#include "platform/text/FileUrl.h"
#include "platform/text/TranslatedText.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int maxTrashNames = 10000;
constexpr int openFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

std::string deletionDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

// The top directory of the file system holding `path`: the last parent on the same device.
std::string topDirectoryOf(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0)
        return {};
    std::string top = path;
    while (top != "/") {
        const std::string up = path::parentOf(top);
        struct stat upSt {};
        if (stat(up.c_str(), &upSt) != 0 || upSt.st_dev != st.st_dev)
            break;
        top = up;
    }
    return top;
}

// A trash folder's two halves, open.
struct TrashFolders {
    UniqueFd files;
    UniqueFd info;
};

// Moves `path` into the open trash `trash`, writing `infoPath` (the Path= value). errno of the
// failing step, 0 on success.
int trashInto(const TrashFolders& trash, const std::string& path, const std::string& infoPath) {
    const std::string name = path::lastComponent(path);
    const std::string content =
        "[Trash Info]\nPath=" + infoPath + "\nDeletionDate=" + deletionDate() + "\n";
    for (int n = 1; n <= maxTrashNames; ++n) {
        const std::string trashName = n == 1 ? name : name + "." + std::to_string(n);
        const std::string infoName = trashName + ".trashinfo";
        // The info file is made exclusively first: it reserves the name in the trash.
        UniqueFd fd(openat(trash.info.get(), infoName.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!fd && errno == EEXIST)
            continue;
        if (!fd)
            return errno;
        struct stat st {};
        if (fstatat(trash.files.get(), trashName.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            fd.reset();
            unlinkat(trash.info.get(), infoName.c_str(), 0);
            continue;
        }
        const bool written =
            write(fd.get(), content.data(), content.size()) == static_cast<ssize_t>(content.size());
        const bool closed = ::close(fd.release()) == 0;
        int error = written && closed ? 0 : (errno ? errno : EIO);
        if (error == 0) {
            // The engine's move, with its fallback where the file system refuses no-replace
            // renames (NFS, FUSE home folders).
            UniqueFd from(open(path::parentOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (!from) {
                error = errno;
            } else {
                const RenameResult moved =
                    moveBetweenFoldersAt(from.get(), name, trash.files.get(), trashName);
                error = moved.ok()                                   ? 0
                        : moved.status == RenameStatus::TargetExists ? EEXIST
                        : moved.error                                ? moved.error
                                                                     : EIO;
            }
        }
        if (error == EEXIST) {
            unlinkat(trash.info.get(), infoName.c_str(), 0);
            continue;
        }
        if (error != 0)
            unlinkat(trash.info.get(), infoName.c_str(), 0);
        return error;
    }
    return EEXIST;
}

// The home trash, made when missing. It lies in the user's own home, so it is taken as it is
// found, links included, as other trash tools do.
int openHomeTrash(TrashFolders& trash) {
    const std::string home = homeTrashPath();
    if (!makeFolders(home + "/files", 0700) || !makeFolders(home + "/info", 0700))
        return errno;
    trash.files.reset(open((home + "/files").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!trash.files)
        return errno;
    trash.info.reset(open((home + "/info").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return trash.info ? 0 : errno;
}

// Opens the folder `name` of `parentFd` (shown as `shown`), made private when missing, as a
// folder of the user's that nobody else can change. False with `refusal` (why it is not used)
// or, when it could not be made or opened, with an empty `refusal` and errno set.
bool openOwnFolder(int parentFd, const char* name, const std::string& shown, UniqueFd& fd,
                   std::string& refusal) {
    refusal.clear();
    if (mkdirat(parentFd, name, 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    if (fstatat(parentFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    if (S_ISLNK(st.st_mode)) {
        refusal = translatedText(
            "ShellMessages",
            QT_TRANSLATE_NOOP("ShellMessages", "the trash folder \"%1\" is a symbolic link"),
            {shown});
        return false;
    }
    // Opened without following a link, then checked on what was opened: a name swapped since
    // the look above cannot lead elsewhere.
    fd.reset(openat(parentFd, name, openFolderFlags));
    if (!fd) {
        if (errno == ELOOP || errno == ENOTDIR)
            refusal = translatedText(
                "ShellMessages",
                QT_TRANSLATE_NOOP("ShellMessages", "the trash folder \"%1\" is not a folder"),
                {shown});
        return false;
    }
    if (fstat(fd.get(), &st) != 0)
        return false;
    if (st.st_uid != getuid() || !ownersBelieved(st.st_dev))
        refusal = translatedText(
            "ShellMessages",
            QT_TRANSLATE_NOOP("ShellMessages", "the trash folder \"%1\" belongs to another user"),
            {shown});
    else if (st.st_mode & (S_IWGRP | S_IWOTH))
        refusal = translatedText(
            "ShellMessages",
            QT_TRANSLATE_NOOP("ShellMessages",
                              "the trash folder \"%1\" can be written by other users"),
            {shown});
    if (refusal.empty())
        return true;
    fd.reset();
    return false;
}

// Opens the per-user trash `name` of `parentFd` (shown as `shown`) with its files/ and info/,
// made when missing: 0, or errno with an empty `refusal`, or a refusal.
int openVolumeTrash(int parentFd, const std::string& name, const std::string& shown,
                    TrashFolders& trash, std::string& refusal) {
    UniqueFd top;
    if (!openOwnFolder(parentFd, name.c_str(), shown, top, refusal) ||
        !openOwnFolder(top.get(), "files", shown + "/files", trash.files, refusal) ||
        !openOwnFolder(top.get(), "info", shown + "/info", trash.info, refusal))
        return refusal.empty() ? (errno ? errno : EIO) : EPERM;
    return 0;
}

// Moves `path` into the trash at `top`, the top of its own file system. errno of the failing
// step, 0 on success; a refused trash folder gives EPERM with `refusal`.
int trashOnVolume(const std::string& top, const std::string& path, std::string& refusal) {
    const std::string relative = path.substr(top == "/" ? 1 : top.size() + 1);
    const std::string infoPath = fileUrlFromPath(relative).substr(7);
    const std::string base = top == "/" ? "" : top;
    const std::string uid = std::to_string(getuid());
    UniqueFd topFd(open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!topFd)
        return errno;
    TrashFolders trash;
    // An administrator's shared .Trash is taken only as a real, sticky folder of root's (its
    // owner could move the user's folder in it away); anything wrong with it or with the user's
    // folder in it leads to the user's own .Trash-$uid instead.
    struct stat st {};
    if (fstatat(topFd.get(), ".Trash", &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) &&
        (st.st_mode & S_ISVTX)) {
        UniqueFd shared(openat(topFd.get(), ".Trash", openFolderFlags));
        struct stat opened {};
        if (shared && fstat(shared.get(), &opened) == 0 && (opened.st_mode & S_ISVTX) &&
            opened.st_uid == 0 && ownersBelieved(opened.st_dev) &&
            openVolumeTrash(shared.get(), uid, base + "/.Trash/" + uid, trash, refusal) == 0)
            return trashInto(trash, path, infoPath);
    }
    const int error =
        openVolumeTrash(topFd.get(), ".Trash-" + uid, base + "/.Trash-" + uid, trash, refusal);
    return error != 0 ? error : trashInto(trash, path, infoPath);
}

} // namespace

std::string homeTrashPath() {
    return path::join(xdg::dataHome(), "Trash");
}

bool moveToTrash(const std::string& path, std::string& error) {
    error.clear();
    struct stat st {};
    if (path.empty() || path.front() != '/' || path == "/" || lstat(path.c_str(), &st) != 0) {
        error = translatedText(
            "ShellMessages",
            QT_TRANSLATE_NOOP("ShellMessages", "Cannot move \"%1\" to the trash: %2"),
            {path, std::strerror(path.empty() || path.front() != '/' ? EINVAL : errno)});
        return false;
    }
    TrashFolders home;
    int failure = openHomeTrash(home);
    if (failure == 0)
        failure = trashInto(home, path, fileUrlFromPath(path).substr(7));
    std::string refusal;
    if (failure == EXDEV) {
        const std::string top = topDirectoryOf(path);
        if (!top.empty() && top != path)
            failure = trashOnVolume(top, path, refusal);
    }
    if (!refusal.empty() && failure == EPERM) {
        error = translatedText("ShellMessages",
                               QT_TRANSLATE_NOOP("ShellMessages",
                                                 "Cannot move \"%1\" to the trash: %2, so other "
                                                 "users could read or replace what is put there"),
                               {path, refusal});
        return false;
    }
    if (failure != 0) {
        error = translatedText(
            "ShellMessages",
            QT_TRANSLATE_NOOP("ShellMessages", "Cannot move \"%1\" to the trash: %2"),
            {path, std::strerror(failure)});
        return false;
    }
    return true;
}

} // namespace platform
