#include "platform/commands/FileTransfer.h"

#include "platform/commands/CopyName.h"
#include "platform/fs/DirStream.h"
#include "platform/fs/PathText.h"
#include "platform/fs/UniqueFd.h"
#include "platform/text/TranslatedText.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

using path::join;
using path::lastComponent;
using path::parentOf;
using path::withoutTrailingSlashes;

// The tries of copy names before a paste gives up on an entry.
constexpr int maxCopyNames = 10000;
// Descriptors kept free for what a walk opens besides its two per level: the destination, a
// source's folder, the file being copied and its copy, and a folder's listing during removal.
constexpr long reservedDescriptors = 8;
// What a copy keeps of a mode: the permissions and the sticky bit, never set-user-ID or
// set-group-ID, which would hand the original owner's rights to the copy's owner.
constexpr mode_t keptModeBits = 01777;

constexpr int openFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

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

// `pattern`: a marked "… \"%1\": %2" text, given the path and the system's reason.
std::string failure(const char* pattern, const std::string& path, int error) {
    return translatedText("ShellMessages", pattern, {path, std::strerror(error)});
}

bool isDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

bool sameObject(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino &&
           (a.st_mode & S_IFMT) == (b.st_mode & S_IFMT);
}

// How many folder levels a walk may descend with the descriptors still free in this process.
int levelBudget() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur > static_cast<rlim_t>(INT_MAX))
        return INT_MAX / 2;
    long open = 0;
    DirStream fds(opendir("/proc/self/fd"));
    while (dirent* entry = fds ? readdir(fds.get()) : nullptr) {
        if (!isDotOrDotDot(entry->d_name))
            ++open;
    }
    const long available = static_cast<long>(limit.rlim_cur) - open - reservedDescriptors;
    return available > 0 ? static_cast<int>(available / 2) : 0;
}

enum class Outcome { Done, Taken, Failed };

// What a move across file systems copied of one source entry, as it was when it was copied:
// only entries that are still the same are removed afterwards.
struct Copied {
    std::string name;
    struct stat st {};
    std::vector<Copied> children;
};

} // namespace

struct FileTransfer::Run {
    Run(const Progress& progress, const StepHook& hook) : progress(progress), hook(hook) {}

    const Progress& progress;
    const StepHook& hook;
    int levels = 0; // the deepest folder level a walk may open
    std::uint64_t done = 0;
    std::uint64_t total = 0;
    bool cancelled = false;
    bool tooDeep = false;
    std::size_t left = 0; // source entries a move left in place
    std::string error;

    void fail(std::string message) {
        if (error.empty())
            error = std::move(message);
    }

    void step(Step step, const std::string& path) const {
        if (hook)
            hook(step, path);
    }

    bool tick(std::uint64_t units) {
        done += units;
        if (progress && !progress(done, total))
            cancelled = true;
        return !cancelled;
    }

    // The units of the entry `name` of `dirFd`; sets tooDeep for a folder below `levels`.
    std::uint64_t measure(int dirFd, const char* name, int level) {
        struct stat st {};
        if (fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            return 1;
        std::uint64_t units = 1;
        if (S_ISREG(st.st_mode))
            units += static_cast<std::uint64_t>(st.st_size);
        if (!S_ISDIR(st.st_mode))
            return units;
        if (level >= levels) {
            tooDeep = true;
            return units;
        }
        DirStream dir(fdopendir(openat(dirFd, name, openFolderFlags)));
        while (dirent* entry = dir && !tooDeep ? readdir(dir.get()) : nullptr) {
            if (!isDotOrDotDot(entry->d_name))
                units += measure(dirfd(dir.get()), entry->d_name, level + 1);
        }
        return units;
    }

    // Copies the entry `name` of `srcDir` (shown as `src`) to the new entry `dstName` of
    // `dstDir` (shown as `dst`), filling `record` with what was copied when it is given. Taken
    // when `dstName` exists already (nothing changed).
    Outcome copyEntry(int srcDir, const std::string& name, const std::string& src, int dstDir,
                      const std::string& dstName, const std::string& dst, Copied* record) {
        struct stat st {};
        if (fstatat(srcDir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            fail(failure(QT_TRANSLATE_NOOP("ShellMessages", "Cannot copy \"%1\": %2"), src, errno));
            return Outcome::Failed;
        }
        if (record) {
            record->name = name;
            record->st = st;
        }
        if (S_ISDIR(st.st_mode))
            return copyDirectory(srcDir, name, src, dstDir, dstName, dst, st, record);
        if (S_ISREG(st.st_mode))
            return copyFile(srcDir, name, src, dstDir, dstName, dst, st, record);
        if (S_ISLNK(st.st_mode))
            return copySymlink(srcDir, name, src, dstDir, dstName, dst, st);
        fail(translatedText(
            "ShellMessages",
            QT_TRANSLATE_NOOP("ShellMessages", "Cannot copy \"%1\": it is a special file"), {src}));
        return Outcome::Failed;
    }

    // Opens the source entry `name` of `srcDir` with `flags` and checks that it is still the
    // object the walk looked at (`seen`), into `st`; notes it in `record`. Empty, with the
    // failure reported, when it cannot be opened or was replaced.
    UniqueFd openSeenSource(int srcDir, const std::string& name, const std::string& src, int flags,
                            const struct stat& seen, Copied* record, struct stat& st) {
        UniqueFd in(openat(srcDir, name.c_str(), flags));
        if (!in || fstat(in.get(), &st) != 0) {
            fail(failure(QT_TRANSLATE_NOOP("ShellMessages", "Cannot read \"%1\": %2"), src, errno));
            return {};
        }
        if (!sameObject(st, seen)) {
            fail(translatedText(
                "ShellMessages",
                QT_TRANSLATE_NOOP("ShellMessages",
                                  "Cannot copy \"%1\": it was replaced while it was being copied"),
                {src}));
            return {};
        }
        if (record)
            record->st = st;
        return in;
    }

    Outcome copyFile(int srcDir, const std::string& name, const std::string& src, int dstDir,
                     const std::string& dstName, const std::string& dst, const struct stat& seen,
                     Copied* record) {
        // O_NONBLOCK: should the name have become a FIFO since it was looked at, opening it
        // must not hang; the check of the object then refuses it.
        struct stat st {};
        const UniqueFd in = openSeenSource(
            srcDir, name, src, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, seen,
            record, st);
        if (!in)
            return Outcome::Failed;
        UniqueFd out(openat(dstDir, dstName.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (!out) {
            if (errno == EEXIST)
                return Outcome::Taken;
            fail(failure(QT_TRANSLATE_NOOP("ShellMessages", "Cannot create \"%1\": %2"), dst,
                         errno));
            return Outcome::Failed;
        }
        // Whatever stops the copy half-way removes the partial file, but only while the name
        // still holds it: in a folder others can write, it may have been replaced meanwhile.
        auto abandon = [&](std::string message) {
            struct stat made {
            }, now{};
            if (fstat(out.get(), &made) == 0 &&
                fstatat(dstDir, dstName.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
                sameObject(made, now))
                unlinkat(dstDir, dstName.c_str(), 0);
            out.reset();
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
                return abandon(failure(QT_TRANSLATE_NOOP("ShellMessages", "Cannot read \"%1\": %2"),
                                       src, errno));
            if (n == 0)
                break;
            for (ssize_t written = 0; written < n;) {
                const ssize_t w = write(out.get(), buffer.data() + written,
                                        static_cast<std::size_t>(n - written));
                if (w < 0 && errno == EINTR)
                    continue;
                if (w < 0)
                    return abandon(failure(
                        QT_TRANSLATE_NOOP("ShellMessages", "Cannot write \"%1\": %2"), dst, errno));
                written += w;
            }
            if (!tick(static_cast<std::uint64_t>(n)))
                return abandon({});
        }
        fchmod(out.get(), st.st_mode & keptModeBits);
        const timespec times[2] = {st.st_atim, st.st_mtim};
        futimens(out.get(), times);
        if (::close(out.release()) != 0) {
            fail(
                failure(QT_TRANSLATE_NOOP("ShellMessages", "Cannot write \"%1\": %2"), dst, errno));
            return Outcome::Failed;
        }
        tick(1);
        return Outcome::Done;
    }

    Outcome copyDirectory(int srcDir, const std::string& name, const std::string& src, int dstDir,
                          const std::string& dstName, const std::string& dst,
                          const struct stat& seen, Copied* record) {
        struct stat st {};
        UniqueFd in = openSeenSource(srcDir, name, src, openFolderFlags, seen, record, st);
        if (!in)
            return Outcome::Failed;
        // Made private first, so nobody sees or enters a half-copied folder.
        if (mkdirat(dstDir, dstName.c_str(), 0700) != 0) {
            if (errno == EEXIST)
                return Outcome::Taken;
            fail(failure(QT_TRANSLATE_NOOP("ShellMessages", "Cannot create \"%1\": %2"), dst,
                         errno));
            return Outcome::Failed;
        }
        step(Step::FolderCreated, dst);
        // Between the two calls another user who can write the destination may have put
        // something else at the name: only a private folder of ours is the one just made.
        UniqueFd out(openat(dstDir, dstName.c_str(), openFolderFlags));
        struct stat made {};
        if (!out || fstat(out.get(), &made) != 0 || made.st_uid != geteuid() ||
            (made.st_mode & 077) != 0) {
            fail(translatedText(
                "ShellMessages",
                QT_TRANSLATE_NOOP("ShellMessages",
                                  "Cannot create \"%1\": it was replaced while it was being made"),
                {dst}));
            return Outcome::Failed;
        }
        step(Step::FolderMade, dst);
        bool complete = true;
        DirStream dir(fdopendir(in.get()));
        if (dir) {
            in.release();
        } else {
            fail(failure(QT_TRANSLATE_NOOP("ShellMessages", "Cannot read \"%1\": %2"), src, errno));
            complete = false;
        }
        while (dir && !cancelled) {
            errno = 0;
            dirent* entry = readdir(dir.get());
            if (!entry) {
                if (errno != 0) {
                    fail(failure(QT_TRANSLATE_NOOP("ShellMessages", "Cannot read \"%1\": %2"), src,
                                 errno));
                    complete = false;
                }
                break;
            }
            if (isDotOrDotDot(entry->d_name))
                continue;
            const std::string child = entry->d_name;
            Copied* childRecord = nullptr;
            if (record)
                childRecord = &record->children.emplace_back();
            if (copyEntry(dirfd(dir.get()), child, join(src, child), out.get(), child,
                          join(dst, child), childRecord) != Outcome::Done)
                complete = false;
        }
        fchmod(out.get(), st.st_mode & keptModeBits);
        const timespec times[2] = {st.st_atim, st.st_mtim};
        futimens(out.get(), times);
        tick(1);
        return complete && !cancelled ? Outcome::Done : Outcome::Failed;
    }

    Outcome copySymlink(int srcDir, const std::string& name, const std::string& src, int dstDir,
                        const std::string& dstName, const std::string& dst, const struct stat& st) {
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1,
                           '\0');
        const ssize_t n = readlinkat(srcDir, name.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<std::size_t>(n) >= target.size()) {
            fail(failure(QT_TRANSLATE_NOOP("ShellMessages", "Cannot read \"%1\": %2"), src,
                         n < 0 ? errno : ENAMETOOLONG));
            return Outcome::Failed;
        }
        target.resize(static_cast<std::size_t>(n));
        if (symlinkat(target.c_str(), dstDir, dstName.c_str()) != 0) {
            if (errno == EEXIST)
                return Outcome::Taken;
            fail(failure(QT_TRANSLATE_NOOP("ShellMessages", "Cannot create \"%1\": %2"), dst,
                         errno));
            return Outcome::Failed;
        }
        // The times of the link itself, never of what it names.
        const timespec times[2] = {st.st_atim, st.st_mtim};
        utimensat(dstDir, dstName.c_str(), times, AT_SYMLINK_NOFOLLOW);
        tick(1);
        return Outcome::Done;
    }

    Outcome moveEntry(int srcDir, const std::string& name, const std::string& src, int dstDir,
                      const std::string& dstName, const std::string& dst) {
        if (renameat2(srcDir, name.c_str(), dstDir, dstName.c_str(), RENAME_NOREPLACE) == 0) {
            tick(measure(dstDir, dstName.c_str(), 0));
            return Outcome::Done;
        }
        if (errno == EEXIST)
            return Outcome::Taken;
        if (errno != EXDEV && errno != EINVAL) {
            fail(failure(QT_TRANSLATE_NOOP("ShellMessages", "Cannot move \"%1\": %2"), src, errno));
            return Outcome::Failed;
        }
        Copied record;
        const Outcome copied = copyEntry(srcDir, name, src, dstDir, dstName, dst, &record);
        if (copied == Outcome::Done) {
            step(Step::SourceCopied, src);
            removeCopied(srcDir, record, src);
        }
        return copied;
    }

    void leave(const std::string& path) {
        ++left;
        fail(translatedText(
            "ShellMessages",
            QT_TRANSLATE_NOOP("ShellMessages",
                              "Cannot remove \"%1\" from the moved source: it was added or changed "
                              "during the move and was not copied, so it is left in place"),
            {path}));
    }

    // Removes the entry `copied.name` of `parentFd` (shown as `path`) if it is still the one that
    // was copied, and of a folder only what was copied. True when it is gone.
    bool removeCopied(int parentFd, const Copied& copied, const std::string& path) {
        const char* name = copied.name.c_str();
        struct stat st {};
        if (fstatat(parentFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT)
                return true;
            fail(failure(QT_TRANSLATE_NOOP("ShellMessages", "Cannot remove \"%1\": %2"), path,
                         errno));
            return false;
        }
        // A file written to since it was copied would lose what was written. The change time
        // too: a rewrite of the same size whose modification time was put back (touch -r)
        // still moves it, and nobody can set it.
        const auto same = [](const timespec& a, const timespec& b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        const bool unchanged = sameObject(st, copied.st) &&
                               (!S_ISREG(st.st_mode) || (st.st_size == copied.st.st_size &&
                                                         same(st.st_mtim, copied.st.st_mtim) &&
                                                         same(st.st_ctim, copied.st.st_ctim)));
        if (!unchanged) {
            leave(path);
            return false;
        }
        step(Step::Removing, path);
        if (!S_ISDIR(st.st_mode)) {
            if (unlinkat(parentFd, name, 0) != 0) {
                fail(failure(QT_TRANSLATE_NOOP("ShellMessages", "Cannot remove \"%1\": %2"), path,
                             errno));
                return false;
            }
            return true;
        }
        // Opened without following a link and checked again: a folder swapped for a link to
        // somewhere else since the check above is left alone, not emptied.
        UniqueFd dir(openat(parentFd, name, openFolderFlags));
        struct stat opened {};
        if (!dir || fstat(dir.get(), &opened) != 0 || !sameObject(opened, copied.st)) {
            if (!dir && errno != ELOOP && errno != ENOTDIR) {
                fail(failure(QT_TRANSLATE_NOOP("ShellMessages", "Cannot remove \"%1\": %2"), path,
                             errno));
                return false;
            }
            leave(path);
            return false;
        }
        bool all = true;
        std::set<std::string> names;
        for (const Copied& child : copied.children) {
            names.insert(child.name);
            if (!removeCopied(dir.get(), child, join(path, child.name)))
                all = false;
        }
        DirStream rest(fdopendir(dup(dir.get())));
        while (dirent* entry = rest ? readdir(rest.get()) : nullptr) {
            if (!isDotOrDotDot(entry->d_name) && names.count(entry->d_name) == 0) {
                leave(join(path, entry->d_name));
                all = false;
            }
        }
        if (!all)
            return false;
        if (unlinkat(parentFd, name, AT_REMOVEDIR) != 0) {
            if (errno == ENOTEMPTY || errno == EEXIST)
                leave(path);
            else
                fail(failure(QT_TRANSLATE_NOOP("ShellMessages", "Cannot remove \"%1\": %2"), path,
                             errno));
            return false;
        }
        return true;
    }
};

FileTransfer::Result FileTransfer::paste(const std::vector<std::string>& sources,
                                         const std::string& destination, bool move) {
    Result result;
    Run run(progress_, hook_);
    run.levels = levelBudget();
    struct stat st {};
    const std::string target = canonical(destination);
    UniqueFd targetFd(target.empty() ? -1
                                     : open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!targetFd) {
        result.error = translatedText(
            "ShellMessages",
            QT_TRANSLATE_NOOP("ShellMessages", "Cannot paste into \"%1\": it is not a folder"),
            {destination});
        result.refused = true;
        return result;
    }
    const dev_t targetDev = fstat(targetFd.get(), &st) == 0 ? st.st_dev : 0;
    std::vector<std::string> paths;
    for (const std::string& source : sources) {
        const std::string path = withoutTrailingSlashes(source);
        if (path.empty() || path.front() != '/' || path == "/") {
            run.fail(translatedText(
                "ShellMessages",
                QT_TRANSLATE_NOOP("ShellMessages",
                                  "Cannot paste \"%1\": not an absolute path of an entry"),
                {source}));
            continue;
        }
        if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
            isSameOrInside(target, canonical(path))) {
            result.error = translatedText(
                "ShellMessages",
                QT_TRANSLATE_NOOP(
                    "ShellMessages",
                    "Cannot paste \"%1\" into \"%2\": the destination is inside the folder itself"),
                {path, destination});
            result.refused = true;
            return result;
        }
        const bool renamed = move && lstat(path.c_str(), &st) == 0 && st.st_dev == targetDev;
        UniqueFd parent(open(parentOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        run.total += parent ? run.measure(parent.get(), lastComponent(path).c_str(), 0) : 1;
        // A move within one file system is a rename, which walks nothing.
        if (renamed)
            run.tooDeep = false;
        if (run.tooDeep) {
            result.error = translatedText(
                "ShellMessages",
                QT_TRANSLATE_NOOP("ShellMessages", "Cannot paste \"%1\": its folders are nested "
                                                   "more than %2 levels deep, more than can be "
                                                   "open at once"),
                {path, std::to_string(run.levels)});
            result.refused = true;
            return result;
        }
        paths.push_back(path);
    }
    for (const std::string& path : paths) {
        if (run.cancelled)
            break;
        if (move && canonical(parentOf(path)) == target) {
            result.created.push_back(path);
            continue;
        }
        const std::string name = lastComponent(path);
        UniqueFd parent(open(parentOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!parent || fstatat(parent.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            run.fail(failure(move ? QT_TRANSLATE_NOOP("ShellMessages", "Cannot move \"%1\": %2")
                                  : QT_TRANSLATE_NOOP("ShellMessages", "Cannot copy \"%1\": %2"),
                             path, errno));
            continue;
        }
        const bool isDirectory = S_ISDIR(st.st_mode);
        Outcome outcome = Outcome::Taken;
        for (int n = 0; n < maxCopyNames && outcome == Outcome::Taken; ++n) {
            const std::string dstName = copyName(name, n, isDirectory);
            if (fstatat(targetFd.get(), dstName.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
                continue;
            const std::string dst = join(target, dstName);
            outcome = move ? run.moveEntry(parent.get(), name, path, targetFd.get(), dstName, dst)
                           : run.copyEntry(parent.get(), name, path, targetFd.get(), dstName, dst,
                                           nullptr);
            if (outcome == Outcome::Done)
                result.created.push_back(dst);
        }
        if (outcome == Outcome::Taken)
            run.fail(translatedText(
                "ShellMessages",
                QT_TRANSLATE_NOOP("ShellMessages", "Cannot paste \"%1\": no free name in \"%2\""),
                {path, destination}));
    }
    result.error = run.error;
    if (run.left > 1)
        result.error += translatedText(
            "ShellMessages", QT_TRANSLATE_NOOP("ShellMessages", " (%1 more entries left so)"),
            {std::to_string(run.left - 1)});
    result.cancelled = run.cancelled;
    return result;
}

} // namespace platform
