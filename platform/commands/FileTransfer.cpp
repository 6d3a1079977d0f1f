#include "platform/commands/FileTransfer.h"

#include "platform/commands/CopyName.h"
#include "platform/fs/DirStream.h"
#include "platform/fs/UniqueFd.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The tries of copy names before a paste gives up on an entry.
constexpr int maxCopyNames = 10000;

std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string baseName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

std::string parentOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string join(const std::string& dir, const std::string& name) {
    return dir == "/" ? "/" + name : dir + "/" + name;
}

std::string canonical(const std::string& path) {
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved)
        return {};
    std::string result = resolved;
    std::free(resolved);
    return result;
}

bool isSameOrInside(const std::string& inner, const std::string& outer) {
    return inner == outer || outer == "/" ||
           (inner.size() > outer.size() && inner.compare(0, outer.size(), outer) == 0 &&
            inner[outer.size()] == '/');
}

std::string failure(const char* operation, const std::string& path, int error) {
    return std::string(operation) + " \"" + path + "\": " + std::strerror(error);
}

enum class Outcome { Done, Taken, Failed };

} // namespace

struct FileTransfer::Run {
    const Progress& progress;
    std::uint64_t done = 0;
    std::uint64_t total = 0;
    bool cancelled = false;
    std::string error;

    void fail(std::string message) {
        if (error.empty())
            error = std::move(message);
    }

    bool tick(std::uint64_t units) {
        done += units;
        if (progress && !progress(done, total))
            cancelled = true;
        return !cancelled;
    }

    static std::uint64_t measure(const std::string& path) {
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0)
            return 1;
        std::uint64_t units = 1;
        if (S_ISREG(st.st_mode))
            units += static_cast<std::uint64_t>(st.st_size);
        if (S_ISDIR(st.st_mode)) {
            DirStream dir(opendir(path.c_str()));
            while (dirent* entry = dir ? readdir(dir.get()) : nullptr) {
                const std::string name = entry->d_name;
                if (name != "." && name != "..")
                    units += measure(join(path, name));
            }
        }
        return units;
    }

    // Copies `src` to the new entry `dst`. Taken when `dst` exists already (nothing changed).
    Outcome copyEntry(const std::string& src, const std::string& dst) {
        struct stat st {};
        if (lstat(src.c_str(), &st) != 0) {
            fail(failure("Cannot copy", src, errno));
            return Outcome::Failed;
        }
        if (S_ISDIR(st.st_mode))
            return copyDirectory(src, dst, st);
        if (S_ISREG(st.st_mode))
            return copyFile(src, dst, st);
        if (S_ISLNK(st.st_mode))
            return copySymlink(src, dst, st);
        fail("Cannot copy \"" + src + "\": it is a special file");
        return Outcome::Failed;
    }

    Outcome copyFile(const std::string& src, const std::string& dst, const struct stat& st) {
        UniqueFd in(open(src.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
        if (!in) {
            fail(failure("Cannot read", src, errno));
            return Outcome::Failed;
        }
        UniqueFd out(open(dst.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (!out) {
            if (errno == EEXIST)
                return Outcome::Taken;
            fail(failure("Cannot create", dst, errno));
            return Outcome::Failed;
        }
        // Whatever stops the copy half-way removes the partial file.
        auto abandon = [&](std::string message) {
            out.reset();
            unlink(dst.c_str());
            if (!message.empty())
                fail(std::move(message));
            return Outcome::Failed;
        };
        static constexpr std::size_t chunk = 256 * 1024;
        std::string buffer(chunk, '\0');
        for (;;) {
            const ssize_t n = read(in.get(), buffer.data(), chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return abandon(failure("Cannot read", src, errno));
            if (n == 0)
                break;
            for (ssize_t written = 0; written < n;) {
                const ssize_t w = write(out.get(), buffer.data() + written,
                                        static_cast<std::size_t>(n - written));
                if (w < 0 && errno == EINTR)
                    continue;
                if (w < 0)
                    return abandon(failure("Cannot write", dst, errno));
                written += w;
            }
            if (!tick(static_cast<std::uint64_t>(n)))
                return abandon({});
        }
        fchmod(out.get(), st.st_mode & 07777);
        const timespec times[2] = {st.st_atim, st.st_mtim};
        futimens(out.get(), times);
        if (::close(out.release()) != 0)
            return abandon(failure("Cannot write", dst, errno));
        tick(1);
        return Outcome::Done;
    }

    Outcome copyDirectory(const std::string& src, const std::string& dst, const struct stat& st) {
        // Made private first, so nobody sees a half-copied folder with its final permissions.
        if (mkdir(dst.c_str(), 0700) != 0) {
            if (errno == EEXIST)
                return Outcome::Taken;
            fail(failure("Cannot create", dst, errno));
            return Outcome::Failed;
        }
        bool complete = true;
        DirStream dir(opendir(src.c_str()));
        if (!dir) {
            fail(failure("Cannot read", src, errno));
            complete = false;
        }
        while (dir && !cancelled) {
            errno = 0;
            dirent* entry = readdir(dir.get());
            if (!entry) {
                if (errno != 0) {
                    fail(failure("Cannot read", src, errno));
                    complete = false;
                }
                break;
            }
            const std::string name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            if (copyEntry(join(src, name), join(dst, name)) != Outcome::Done)
                complete = false;
        }
        chmod(dst.c_str(), st.st_mode & 07777);
        const timespec times[2] = {st.st_atim, st.st_mtim};
        utimensat(AT_FDCWD, dst.c_str(), times, 0);
        tick(1);
        return complete && !cancelled ? Outcome::Done : Outcome::Failed;
    }

    Outcome copySymlink(const std::string& src, const std::string& dst, const struct stat& st) {
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1,
                           '\0');
        const ssize_t n = readlink(src.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<std::size_t>(n) >= target.size()) {
            fail(failure("Cannot read", src, n < 0 ? errno : ENAMETOOLONG));
            return Outcome::Failed;
        }
        target.resize(static_cast<std::size_t>(n));
        if (symlink(target.c_str(), dst.c_str()) != 0) {
            if (errno == EEXIST)
                return Outcome::Taken;
            fail(failure("Cannot create", dst, errno));
            return Outcome::Failed;
        }
        const timespec times[2] = {st.st_atim, st.st_mtim};
        utimensat(AT_FDCWD, dst.c_str(), times, AT_SYMLINK_NOFOLLOW);
        tick(1);
        return Outcome::Done;
    }

    Outcome moveEntry(const std::string& src, const std::string& dst) {
        if (renameat2(AT_FDCWD, src.c_str(), AT_FDCWD, dst.c_str(), RENAME_NOREPLACE) == 0) {
            tick(measure(dst));
            return Outcome::Done;
        }
        if (errno == EEXIST)
            return Outcome::Taken;
        if (errno != EXDEV && errno != EINVAL) {
            fail(failure("Cannot move", src, errno));
            return Outcome::Failed;
        }
        const Outcome copied = copyEntry(src, dst);
        if (copied == Outcome::Done && !removeTree(src))
            return Outcome::Failed;
        return copied;
    }

    bool removeTree(const std::string& path) {
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0) {
            fail(failure("Cannot remove", path, errno));
            return false;
        }
        if (S_ISDIR(st.st_mode)) {
            DirStream dir(opendir(path.c_str()));
            while (dirent* entry = dir ? readdir(dir.get()) : nullptr) {
                const std::string name = entry->d_name;
                if (name != "." && name != ".." && !removeTree(join(path, name)))
                    return false;
            }
        }
        if ((S_ISDIR(st.st_mode) ? rmdir(path.c_str()) : unlink(path.c_str())) != 0) {
            fail(failure("Cannot remove", path, errno));
            return false;
        }
        return true;
    }
};

FileTransfer::Result FileTransfer::paste(const std::vector<std::string>& sources,
                                         const std::string& destination, bool move) {
    Result result;
    Run run{progress_, 0, 0, false, {}};
    struct stat st {};
    const std::string target = canonical(destination);
    if (target.empty() || stat(target.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        result.error = "Cannot paste into \"" + destination + "\": it is not a folder";
        result.refused = true;
        return result;
    }
    std::vector<std::string> paths;
    for (const std::string& source : sources) {
        const std::string path = withoutTrailingSlashes(source);
        if (path.empty() || path.front() != '/' || path == "/") {
            run.fail("Cannot paste \"" + source + "\": not an absolute path of an entry");
            continue;
        }
        if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
            isSameOrInside(target, canonical(path))) {
            result.error = "Cannot paste \"" + path + "\" into \"" + destination +
                           "\": the destination is inside the folder itself";
            result.refused = true;
            return result;
        }
        paths.push_back(path);
        run.total += Run::measure(path);
    }
    for (const std::string& path : paths) {
        if (run.cancelled)
            break;
        if (move && canonical(parentOf(path)) == target) {
            result.created.push_back(path);
            continue;
        }
        const std::string name = baseName(path);
        const bool isDirectory = lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        Outcome outcome = Outcome::Taken;
        for (int n = 0; n < maxCopyNames && outcome == Outcome::Taken; ++n) {
            const std::string dst = join(target, copyName(name, n, isDirectory));
            if (lstat(dst.c_str(), &st) == 0)
                continue;
            outcome = move ? run.moveEntry(path, dst) : run.copyEntry(path, dst);
            if (outcome == Outcome::Done)
                result.created.push_back(dst);
        }
        if (outcome == Outcome::Taken)
            run.fail("Cannot paste \"" + path + "\": no free name in \"" + destination + "\"");
    }
    result.error = run.error;
    result.cancelled = run.cancelled;
    return result;
}

} // namespace platform
