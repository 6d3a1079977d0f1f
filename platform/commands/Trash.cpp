#include "platform/commands/Trash.h"

#include "platform/text/FileUrl.h"
#include "platform/fs/UniqueFd.h"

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

std::string parentOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool makeFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            return true;
    }
}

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
        const std::string up = parentOf(top);
        struct stat upSt {};
        if (stat(up.c_str(), &upSt) != 0 || upSt.st_dev != st.st_dev)
            break;
        top = up;
    }
    return top;
}

// Moves `path` into the trash folder `trash` (made when missing), writing `infoPath` (the Path=
// value). errno of the failing step, 0 on success.
int trashInto(const std::string& trash, const std::string& path, const std::string& infoPath) {
    const std::string files = trash + "/files";
    const std::string info = trash + "/info";
    if (!makeFolders(files) || !makeFolders(info))
        return errno;
    const std::string name = path.substr(path.rfind('/') + 1);
    const std::string content =
        "[Trash Info]\nPath=" + infoPath + "\nDeletionDate=" + deletionDate() + "\n";
    for (int n = 1; n <= maxTrashNames; ++n) {
        const std::string trashName = n == 1 ? name : name + "." + std::to_string(n);
        const std::string infoFile = info + "/" + trashName + ".trashinfo";
        // The info file is made exclusively first: it reserves the name in the trash.
        UniqueFd fd(open(infoFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!fd && errno == EEXIST)
            continue;
        if (!fd)
            return errno;
        const std::string trashed = files + "/" + trashName;
        struct stat st {};
        if (lstat(trashed.c_str(), &st) == 0) {
            fd.reset();
            unlink(infoFile.c_str());
            continue;
        }
        const bool written =
            write(fd.get(), content.data(), content.size()) == static_cast<ssize_t>(content.size());
        const bool closed = ::close(fd.release()) == 0;
        int error = written && closed ? 0 : (errno ? errno : EIO);
        if (error == 0 &&
            renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, trashed.c_str(), RENAME_NOREPLACE) != 0)
            error = errno;
        if (error == EEXIST) {
            unlink(infoFile.c_str());
            continue;
        }
        if (error != 0)
            unlink(infoFile.c_str());
        return error;
    }
    return EEXIST;
}

// The trash at the top of `path`'s own file system, made when missing, or empty.
std::string topTrashFor(const std::string& top) {
    const std::string uid = std::to_string(getuid());
    const std::string shared = (top == "/" ? "" : top) + "/.Trash";
    struct stat st {};
    if (lstat(shared.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX))
        return shared + "/" + uid;
    return (top == "/" ? "" : top) + "/.Trash-" + uid;
}

} // namespace

std::string homeTrashPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/')
        return std::string(dataHome) + "/Trash";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.local/share/Trash";
}

bool moveToTrash(const std::string& path, std::string& error) {
    error.clear();
    struct stat st {};
    if (path.empty() || path.front() != '/' || path == "/" || lstat(path.c_str(), &st) != 0) {
        error = "Cannot move \"" + path + "\" to the trash: " +
                std::strerror(path.empty() || path.front() != '/' ? EINVAL : errno);
        return false;
    }
    const std::string encoded = fileUrlFromPath(path).substr(7);
    int failure = trashInto(homeTrashPath(), path, encoded);
    if (failure == EXDEV) {
        const std::string top = topDirectoryOf(path);
        if (!top.empty() && top != path) {
            const std::string relative = path.substr(top == "/" ? 1 : top.size() + 1);
            failure = trashInto(topTrashFor(top), path, fileUrlFromPath(relative).substr(7));
        }
    }
    if (failure != 0) {
        error = "Cannot move \"" + path + "\" to the trash: " + std::strerror(failure);
        return false;
    }
    return true;
}

} // namespace platform
