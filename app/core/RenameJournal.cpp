#include "app/core/RenameJournal.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace extora {
namespace {

void appendNumber(std::string& out, unsigned long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

bool sync(int fd) {
    int result;
    do
        result = fdatasync(fd);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

} // namespace

bool RenameJournal::create(NewJournalFile file, const std::string& folderPath,
                           const FolderIdentity& folder, std::string_view newExt,
                           const std::optional<EntryBirth>& started) {
    path_ = std::move(file.path);
    fd_ = std::move(file.fd);
    folder_ = std::move(file.folder);
    name_ = std::move(file.name);
    if (!fd_) {
        error_ = file.error != 0 ? file.error : EBADF;
        reason_ = !file.reason.empty() ? file.reason : std::strerror(error_);
        return false;
    }
    std::string header = "extora-journal 5\nfolder ";
    appendNumber(header, folderPath.size());
    header.append(" ").append(folderPath).append("\ndevice ");
    appendNumber(header, folder.id.device);
    header.append(" ");
    appendNumber(header, folder.id.inode);
    if (folder.hasBirth && folder.birthSeconds >= 0) {
        header.append("\nborn ");
        appendNumber(header, static_cast<unsigned long long>(folder.birthSeconds));
        header.append(" ");
        appendNumber(header, folder.birthNanoseconds);
    }
    header.append("\nnewext ");
    appendNumber(header, newExt.size());
    header.append(" ").append(newExt).append("\n");
    if (started && started->seconds >= 0) {
        header.append("started ");
        appendNumber(header, static_cast<unsigned long long>(started->seconds));
        header.append(" ");
        appendNumber(header, started->nanoseconds);
        header.append("\n");
    }
    // The first block goes with the header: one write and one flush before the first rename,
    // which a short run would otherwise pay twice. The file's name must outlive a power cut as
    // well as its bytes: the folder is flushed too (a file system that cannot flush a folder,
    // EINVAL, keeps its names by other means).
    header.append(block_);
    block_.clear();
    bool ok = append(header) && flush();
    if (ok && folder_ && fsync(folder_.get()) != 0 && errno != EINVAL) {
        fail(errno);
        ok = false;
    }
    if (!ok) {
        discard(); // no journal is left that holds no run, nor a torn header
        failed_ = false;
        return false;
    }
    pairsWritten_ = blockPairs_;
    blockPairs_ = 0;
    return true;
}

void RenameJournal::addPair(std::string_view oldName, const std::optional<EntryId>& id) {
    block_.append("p ");
    appendNumber(block_, oldName.size());
    block_.append(" ").append(oldName);
    if (id) {
        block_.append(" id=");
        appendNumber(block_, id->device);
        block_.append(":");
        appendNumber(block_, id->inode);
    }
    block_.append("\n");
    ++blockPairs_;
}

bool RenameJournal::writeBlock() {
    if (blockPairs_ == 0)
        return isOpen();
    const bool ok = append(block_) && flush();
    block_.clear();
    if (ok)
        pairsWritten_ += blockPairs_;
    blockPairs_ = 0;
    return ok;
}

void RenameJournal::addRenamedIdentity(const std::optional<EntryId>& id) {
    if (!id) {
        renamedIds_.append(" -");
        return;
    }
    anyRenamedId_ = true;
    renamedIds_.append(" ");
    appendNumber(renamedIds_, id->device);
    renamedIds_.append(":");
    appendNumber(renamedIds_, id->inode);
    if (id->born && id->born->seconds >= 0) {
        renamedIds_.append("@");
        appendNumber(renamedIds_, static_cast<unsigned long long>(id->born->seconds));
        renamedIds_.append(".");
        appendNumber(renamedIds_, id->born->nanoseconds);
    }
}

bool RenameJournal::writeOutcomes() {
    if (outcomes_.empty())
        return isOpen();
    std::string record = "r ";
    record.append(outcomes_).append("\n");
    if (anyRenamedId_)
        record.append("a").append(renamedIds_).append("\n");
    outcomes_.clear();
    renamedIds_.clear();
    anyRenamedId_ = false;
    return append(record);
}

bool RenameJournal::finish(std::size_t entries, std::size_t errors) {
    bool ok = writeOutcomes();
    if (ok) {
        std::string record = "end ";
        appendNumber(record, entries);
        record.append(" ");
        appendNumber(record, errors);
        record.append("\n");
        ok = append(record) && flush();
    }
    fd_.reset();
    folder_.reset();
    return ok;
}

void RenameJournal::discard() {
    if (fd_ && folder_) {
        struct stat own {
        }, named{};
        if (fstat(fd_.get(), &own) == 0 &&
            fstatat(folder_.get(), name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            own.st_dev == named.st_dev && own.st_ino == named.st_ino)
            unlinkat(folder_.get(), name_.c_str(), 0);
    }
    fd_.reset(); // the lock ends only once the file is gone: no reader meets it half made
    folder_.reset();
}

bool RenameJournal::markUndone(const JournalContents& journal) {
    // Written through the descriptor the journal was read and checked through, never its path:
    // the name may lead to another file by now.
    const int fd = journal.file.get();
    errno = journal.markError != 0 ? journal.markError : EBADF;
    if (fd < 0 || journal.markError != 0 ||
        ftruncate(fd, static_cast<off_t>(journal.validLength)) != 0)
        return false;
    constexpr std::string_view record = "undone\n";
    const ssize_t written =
        ::pwrite(fd, record.data(), record.size(), static_cast<off_t>(journal.validLength));
    if (written != static_cast<ssize_t>(record.size())) {
        if (written >= 0) // a part of it: cut off again, so no torn record is left
            errno = ftruncate(fd, static_cast<off_t>(journal.validLength)) == 0 ? ENOSPC : errno;
        return false;
    }
    int result;
    do
        result = fsync(fd);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Not known to be on the disk: taken back, so the journal says what the message says
        // (not marked), and the next undo comes to this run again.
        const int error = errno;
        (void)ftruncate(fd, static_cast<off_t>(journal.validLength));
        errno = error;
        return false;
    }
    return true;
}

void RenameJournal::fail(int error) {
    error_ = error;
    reason_ = std::strerror(error);
    failed_ = true;
    // A torn record would hide every later one from the reader; cut back to the whole ones.
    if (fd_)
        (void)ftruncate(fd_.get(), committed_);
}

bool RenameJournal::append(std::string_view bytes) {
    if (!isOpen())
        return false;
    const off_t size = static_cast<off_t>(bytes.size());
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_.get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            fail(written < 0 ? errno : EIO);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    committed_ += size;
    return true;
}

bool RenameJournal::flush() {
    if (!isOpen())
        return false;
    if (sync(fd_.get()))
        return true;
    fail(errno);
    return false;
}

} // namespace extora
