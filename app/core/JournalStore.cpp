#include "app/core/JournalStore.h"

#include "app/core/JournalLock.h"
#include "app/core/JournalReader.h"
#include "app/core/MessageTexts.h"
#include "app/core/TerminalText.h"
#include "platform/fs/DirStream.h"
#include "platform/fs/TrustedPath.h"
#include "platform/fs/UniqueFd.h"
#include "platform/fs/XdgDirs.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace extora {
namespace {

constexpr std::string_view prefix = "run-";
constexpr std::string_view suffix = ".journal";

bool isJournalName(std::string_view name) {
    return name.size() > prefix.size() + suffix.size() && name.substr(0, prefix.size()) == prefix &&
           name.substr(name.size() - suffix.size()) == suffix;
}

// Marking a journal undone cuts off any torn tail before the record, so "undone" is always its
// last line: telling a journal undone needs only its last bytes.
bool endsUndone(int fd) {
    constexpr std::string_view record = "\nundone\n";
    struct stat st {};
    if (fstat(fd, &st) != 0 || st.st_size < static_cast<off_t>(record.size()))
        return false;
    char tail[record.size()];
    return pread(fd, tail, sizeof tail, st.st_size - static_cast<off_t>(sizeof tail)) ==
               static_cast<ssize_t>(sizeof tail) &&
           std::string_view(tail, sizeof tail) == record;
}

// Whether the journal `name` in the folder open as `folder` ends in a step of the rename
// fallback (endsInStep), from its last bytes only. Opened without the rule's checks, which cost
// system calls at every run's start: a journal that ends in a step is opened again by the rule
// before anything is done by it.
bool lastRecordIsStep(int folder, const std::string& name) {
    const platform::UniqueFd fd(
        openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!fd || fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0)
        return false;
    const off_t size = std::min<off_t>(st.st_size, static_cast<off_t>(stepRecordMaxBytes) + 1);
    std::string tail(static_cast<std::size_t>(size), '\0');
    return pread(fd.get(), tail.data(), tail.size(), st.st_size - size) == size && endsInStep(tail);
}

// The first bytes of a journal, read to tell its folder: its header, but for a folder path
// longer than them, where the whole journal is read to tell.
constexpr off_t headerBytes = off_t{64} * 1024;

std::string reasonText(int error) {
    switch (error) {
    case EACCES:
        return "it is not a file of yours that only you can write";
    case EMLINK:
        return "it has more than one name (a hard link)";
    case EFBIG:
        return "it is larger than 1 GiB";
    case EINVAL:
    case EISDIR:
        return "it is not a regular file";
    default:
        return std::strerror(error);
    }
}

} // namespace

JournalStore::JournalStore(std::string folder, Notes notes)
    : folder_(std::move(folder)), notes_(std::move(notes)) {
    if (!notes_)
        notes_ = [](const std::string& line) { writeStderrLine(line); };
}

std::string JournalStore::defaultFolder() {
    return platform::xdg::stateHome() + "/extora";
}

int JournalStore::folderFd(bool make, bool noteRefusal) const {
    if (folderFd_)
        return folderFd_.get();
    folderFd_ = platform::openPrivateFolder(folder_, make);
    if (!folderFd_ && errno != ENOENT && noteRefusal) {
        const int error = errno;
        notes_("extora: the journal folder " + folder_ +
               " is not used: it must be a folder of yours, not a link, that only you can write "
               "(" +
               std::strerror(error) + ")");
        errno = error;
    }
    return folderFd_.get();
}

NewJournalFile JournalStore::createJournal() const {
    NewJournalFile file;
    const int folder = folderFd(true, false);
    if (folder < 0) {
        file.error = errno;
        // The rule of trust's refusals come as these; the system's own text would mislead
        // ("Permission denied" to a user who may write there).
        file.reason = file.error == EACCES || file.error == ELOOP ? journalFolderRefusedText()
                                                                  : std::strerror(file.error);
        return file;
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const unsigned long long nanoseconds =
        static_cast<unsigned long long>(now.tv_sec) * 1000000000ULL +
        static_cast<unsigned long long>(now.tv_nsec);
    char name[64];
    std::snprintf(name, sizeof name, "run-%020llu-%ld.journal", nanoseconds,
                  static_cast<long>(getpid()));
    file.path = folder_ + "/" + name;
    file.fd.reset(openat(folder, name,
                         O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_APPEND | O_CLOEXEC, 0600));
    if (!file.fd) {
        file.error = errno;
        file.reason = std::strerror(file.error);
        return file;
    }
    file.name = name;
    file.folder.reset(fcntl(folder, F_DUPFD_CLOEXEC, 0));
    // Locked before its first byte: a reader that finds the file unlocked finds a run that ended.
    if (!file.folder || !lockJournal(file.fd.get())) {
        file.error = errno;
        file.reason = std::string("it cannot be locked (") + std::strerror(file.error) + ")";
        unlinkat(folder, name, 0);
        file.fd.reset();
    }
    return file;
}

std::vector<std::string> JournalStore::names(int folder) const {
    std::vector<std::string> names;
    platform::DirStream dir(fdopendir(fcntl(folder, F_DUPFD_CLOEXEC, 0)));
    if (!dir)
        return names;
    rewinddir(dir.get());
    while (const dirent* entry = readdir(dir.get()))
        if (isJournalName(entry->d_name))
            names.emplace_back(entry->d_name);
    std::sort(names.begin(), names.end(), std::greater<>());
    return names;
}

std::vector<std::string> JournalStore::journals() const {
    const int folder = folderFd(false, false);
    if (folder < 0)
        return {};
    std::vector<std::string> paths = names(folder);
    for (std::string& name : paths)
        name = folder_ + "/" + name;
    return paths;
}

void JournalStore::prune() const {
    const int folder = folderFd(false, false);
    if (folder < 0)
        return;
    const std::vector<std::string> all = names(folder);
    for (std::size_t i = runsKept; i < all.size(); ++i) {
        // A run still going keeps its journal, however many newer runs came.
        const platform::UniqueFd journal(
            openat(folder, all[i].c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (journal && journalStillGoing(journal.get()))
            continue;
        unlinkat(folder, all[i].c_str(), 0);
    }
}

platform::UniqueFd JournalStore::openJournalIn(int folder, const std::string& name,
                                               bool forMarking) const {
    platform::OwnFile file = platform::openOwnFileAt(folder, name, forMarking ? O_RDWR : O_RDONLY,
                                                     platform::OwnFileUse::ReadBack);
    // A journal that cannot be written (a read-only file system) is still read; only its mark
    // fails then, with the reason it could not be opened for writing.
    readOnlyBecause_ = 0;
    if (!file.fd && forMarking && (file.error == EACCES || file.error == EROFS)) {
        const int writeError = file.error;
        file = platform::openOwnFileAt(folder, name, O_RDONLY, platform::OwnFileUse::ReadBack);
        readOnlyBecause_ = writeError;
    }
    if (!file.fd) {
        errno = file.error;
        return {};
    }
    if (static_cast<unsigned long long>(file.st.st_size) > maxJournalBytes) {
        errno = EFBIG;
        return {};
    }
    return std::move(file.fd);
}

platform::UniqueFd JournalStore::openJournal(const std::string& name, bool forMarking) const {
    const int folder = folderFd(false, false);
    if (folder < 0)
        return {};
    return openJournalIn(folder, name, forMarking);
}

void JournalStore::skipped(const std::string& name, int error) const {
    if (error == ENOENT) // removed since the listing: nothing to tell
        return;
    notes_("extora: skipping the journal " + folder_ + "/" + name + ": " + reasonText(error));
}

void JournalStore::unreadable(const std::string& name, int error) const {
    notes_("extora: skipping the journal " + folder_ + "/" + name + ": it cannot be read (" +
           std::strerror(error) + ")");
}

bool JournalStore::stillGoing(const std::string& name) const {
    const int folder = folderFd(false, false);
    if (folder < 0)
        return false;
    const platform::UniqueFd journal(
        openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    return journal && journalStillGoing(journal.get());
}

std::optional<JournalContents> JournalStore::readOpened(platform::UniqueFd file,
                                                        const std::string& name) const {
    std::optional<JournalContents> journal = readJournal(file.get(), folder_ + "/" + name);
    if (!journal) {
        // Not a journal: passed over without a word, as ever; a read that failed is told.
        if (errno != EINVAL)
            unreadable(name, errno);
        return std::nullopt;
    }
    journal->file = std::move(file);
    journal->markError = readOnlyBecause_;
    return journal;
}

bool JournalStore::hasRunToUndo() const {
    const int folder = folderFd(false, true);
    if (folder < 0)
        return false;
    for (const std::string& name : names(folder)) {
        const platform::UniqueFd journal = openJournalIn(folder, name, false);
        if (!journal)
            skipped(name, errno);
        else if (!endsUndone(journal.get()) && !journalStillGoing(journal.get()))
            return true;
    }
    return false;
}

std::vector<JournalContents> JournalStore::killedInStep(const FolderIdentity& folderId) const {
    std::vector<JournalContents> killed;
    const int folder = folderFd(false, false);
    if (folder < 0)
        return killed;
    for (const std::string& name : names(folder)) {
        if (!lastRecordIsStep(folder, name))
            continue;
        platform::UniqueFd file = openJournalIn(folder, name, false);
        if (!file || journalStillGoing(file.get()))
            continue;
        // The header first, from the first bytes: a journal of another folder is read no further.
        std::optional<JournalContents> head = readJournalFrom(
            [fd = file.get(), at = off_t{0}](char* buffer, std::size_t size) mutable {
                if (at >= headerBytes)
                    return ssize_t{0};
                const ssize_t got = pread(
                    fd, buffer, std::min(size, static_cast<std::size_t>(headerBytes - at)), at);
                at += got > 0 ? got : 0;
                return got;
            },
            folder_ + "/" + name);
        if (head && !sameFolder(head->folderId, folderId))
            continue;
        std::optional<JournalContents> journal = readJournal(file.get(), folder_ + "/" + name);
        if (journal && journal->readError == 0 && !journal->leftovers.empty() &&
            sameFolder(journal->folderId, folderId)) {
            journal->file = std::move(file);
            killed.push_back(std::move(*journal));
        }
    }
    return killed;
}

std::optional<JournalContents> JournalStore::read(const std::string& name) const {
    const int folder = folderFd(false, true);
    if (folder < 0)
        return std::nullopt;
    platform::UniqueFd file = openJournalIn(folder, name, true);
    if (!file) {
        skipped(name, errno);
        return std::nullopt;
    }
    return readOpened(std::move(file), name);
}

long long JournalStore::startTime(const std::string& name) {
    const std::string_view digits = std::string_view(name).substr(prefix.size(), 20);
    unsigned long long nanoseconds = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), nanoseconds);
    return static_cast<long long>(nanoseconds / 1000000000ULL);
}

std::optional<JournalContents>
JournalStore::newestNotUndone(const std::function<bool(const JournalContents&)>& usable,
                              const std::function<void(const std::string&)>& going) const {
    const int folder = folderFd(false, true);
    if (folder < 0)
        return std::nullopt;
    for (const std::string& name : names(folder)) {
        platform::UniqueFd file = openJournalIn(folder, name, true);
        if (!file) {
            skipped(name, errno);
            continue;
        }
        if (journalStillGoing(file.get())) {
            if (going)
                going(folder_ + "/" + name);
            continue;
        }
        if (endsUndone(file.get()))
            continue;
        std::optional<JournalContents> journal = readOpened(std::move(file), name);
        if (!journal || journal->undone)
            continue;
        // A journal read only in part is the undo's to refuse, not to pass over for an older run.
        if (journal->readError != 0)
            return journal;
        if (!hasRenames(*journal))
            continue;
        if (!usable || usable(*journal))
            return journal;
    }
    return std::nullopt;
}

} // namespace extora
