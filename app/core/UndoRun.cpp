#include "app/core/UndoRun.h"

#include "app/core/FolderIdentity.h"
#include "app/core/JournalSteps.h"
#include "app/core/LeftoverCleanup.h"
#include "app/core/MessageTexts.h"
#include "app/core/RealFolder.h"
#include "app/core/RenameJournal.h"
#include "app/core/SimulatedFolder.h"
#include "platform/fs/FolderHandle.h"
#include "platform/fs/UniqueFd.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace extora {

namespace {

bool writable(const JournalContents& journal) {
    const int flags = journal.file ? fcntl(journal.file.get(), F_GETFL) : -1;
    return flags >= 0 && (flags & O_ACCMODE) != O_RDONLY;
}

// Appends `record` to the journal through the descriptor it was read from; the first time
// (`cut` false) after cutting off a torn tail, so that the record is read back.
bool appendRecord(const JournalContents& journal, bool& cut, std::string_view record) {
    const int fd = journal.file.get();
    if (!cut && ftruncate(fd, static_cast<off_t>(journal.validLength)) != 0)
        return false;
    cut = true;
    off_t at = lseek(fd, 0, SEEK_END);
    while (at >= 0 && !record.empty()) {
        const ssize_t written = ::pwrite(fd, record.data(), record.size(), at);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        record.remove_prefix(static_cast<std::size_t>(written));
        at += written;
    }
    return at >= 0;
}

} // namespace

platform::UniqueFd openRunFolder(const JournalContents& journal) {
    // Walked a component at a time where the path is longer than PATH_MAX.
    platform::UniqueFd folder = platform::openFolder(journal.folder).fd;
    const std::optional<FolderIdentity> now = folder ? folderIdentity(folder.get()) : std::nullopt;
    if (!now || !sameFolder(journal.folderId, *now))
        return {};
    return folder;
}

std::size_t entriesToPutBack(const JournalContents& journal) {
    const platform::UniqueFd folder = openRunFolder(journal);
    struct stat now {};
    if (!folder || fstat(folder.get(), &now) != 0)
        return pairsToUndo(journal);
    RealFolder real(folder.get());
    return entriesRenamed(journal, real, now.st_dev);
}

UndoResult runUndo(const JournalContents& journal, RenameRunHost& host, bool dryRun) {
    UndoResult result;
    if (journal.readError != 0) {
        // What could not be read may hold renames of pairs read already: nothing is undone.
        host.showMessage(MessageKind::Warning,
                         journalUnreadableText(journal.path, journal.readError));
        result.unreadable = true;
        return result;
    }
    const platform::UniqueFd folder = openRunFolder(journal);
    if (!folder) {
        host.showMessage(MessageKind::Warning, folderMissingText(journal.folder));
        return result;
    }
    // The folder may be back under another device number (a disk attached again).
    struct stat now {};
    const dev_t deviceNow = fstat(folder.get(), &now) == 0 ? now.st_dev : 0;
    std::optional<SimulatedFolder> simulated;
    if (dryRun) {
        // Without what the undo would remove first (see clearLeftovers), as the undo finds it.
        simulated.emplace(folder.get(), leftoversToClear(folder.get(), journal, deviceNow));
        if (!simulated->ok()) {
            host.showMessage(MessageKind::Warning, folderUnreadableText(journal.folder));
            return result;
        }
    }
    result.stopped = false;

    // What a killed fallback step of the run or of an earlier undo left goes first, so that it
    // is in no rename's way; this undo's own steps are recorded in the journal in turn.
    if (!dryRun)
        clearLeftovers(folder.get(), journal, deviceNow);
    bool cut = false;
    JournalSteps steps(
        [&journal, &cut](std::string_view record) { return appendRecord(journal, cut, record); });
    RealFolder real(folder.get(), !dryRun && writable(journal) ? &steps : nullptr);
    ResultLines lines(host, nullptr);
    const ApplyCounts counts = simulated ? applyUndo(journal, *simulated, lines, &real, deviceNow)
                                         : applyUndo(journal, real, lines, nullptr, deviceNow);
    result.entries = counts.entries;
    result.errors = counts.errors;
    result.cancelled = counts.cancelled;
    if (result.cancelled) {
        host.showMessage(MessageKind::Warning, stoppedText(counts.entries, counts.planned));
        return result;
    }
    if (counts.entries == 0 && counts.alreadyBack > 0)
        host.showMessage(MessageKind::Warning, alreadyUndoneText(counts.alreadyBack));
    result.notCovered = entriesNotCovered(journal);
    result.incomplete = mayMissRenames(journal);
    if (result.incomplete)
        host.showMessage(MessageKind::Warning,
                         journalIncompleteText(result.notCovered, journal.pairs.size()));
    if (!dryRun && result.errors == 0) {
        result.markedUndone = RenameJournal::markUndone(journal);
        result.markFailed = !result.markedUndone;
        if (result.markFailed)
            host.showMessage(MessageKind::Warning, journalNotMarkedText(journal.path, errno));
    }
    return result;
}

} // namespace extora
