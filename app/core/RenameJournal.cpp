#include "app/core/RenameJournal.h"

#include <cerrno>
#include <charconv>
#include <unistd.h>

namespace extora {
namespace {

void appendNumber(std::string& out, unsigned long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

} // namespace

bool RenameJournal::create(NewJournalFile file, const std::string& folderPath,
                           const FolderIdentity& folder, std::string_view newExt,
                           const std::optional<EntryBirth>& started) {
    path_ = std::move(file.path);
    fd_ = std::move(file.fd);
    if (!fd_) {
        error_ = file.error != 0 ? file.error : EBADF;
        return false;
    }
    std::string header = "extora-journal 4\nfolder ";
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
    return writeAll(header);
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
}

bool RenameJournal::writeBlock() {
    const bool ok = writeAll(block_);
    block_.clear();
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
    return writeAll(record);
}

bool RenameJournal::finish(std::size_t entries, std::size_t errors) {
    if (!writeOutcomes())
        return false;
    std::string record = "end ";
    appendNumber(record, entries);
    record.append(" ");
    appendNumber(record, errors);
    record.append("\n");
    const bool ok = writeAll(record);
    fd_.reset();
    return ok;
}

bool RenameJournal::markUndone(const JournalContents& journal) {
    // Written through the descriptor the journal was read and checked through, never its path:
    // the name may lead to another file by now.
    const int fd = journal.file.get();
    errno = EBADF;
    if (fd < 0 || ftruncate(fd, static_cast<off_t>(journal.validLength)) != 0)
        return false;
    constexpr std::string_view record = "undone\n";
    const ssize_t written =
        ::pwrite(fd, record.data(), record.size(), static_cast<off_t>(journal.validLength));
    if (written != static_cast<ssize_t>(record.size())) {
        if (written >= 0) // a part of it: cut off again, so no torn record is left
            errno = ftruncate(fd, static_cast<off_t>(journal.validLength)) == 0 ? ENOSPC : errno;
        return false;
    }
    return fsync(fd) == 0;
}

bool RenameJournal::writeAll(std::string_view bytes) {
    if (!fd_)
        return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_.get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            error_ = written < 0 ? errno : EIO;
            fd_.reset();
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace extora
