#include "app/core/UndoRun.h"

#include "app/core/MessageTexts.h"
#include "app/core/RealFolder.h"
#include "app/core/RenameJournal.h"
#include "app/core/SimulatedFolder.h"
#include "platform/fs/UniqueFd.h"

#include <fcntl.h>
#include <optional>
#include <sys/stat.h>

namespace extora {

UndoResult runUndo(const JournalContents& journal, RenameRunHost& host, bool dryRun) {
    UndoResult result;
    const platform::UniqueFd folder(
        open(journal.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat st {};
    if (!folder || fstat(folder.get(), &st) != 0 || st.st_dev != journal.device ||
        st.st_ino != journal.inode) {
        host.showMessage(MessageKind::Warning, folderMissingText(journal.folder));
        return result;
    }
    std::optional<SimulatedFolder> simulated;
    if (dryRun) {
        simulated.emplace(folder.get());
        if (!simulated->ok()) {
            host.showMessage(MessageKind::Warning, folderUnreadableText(journal.folder));
            return result;
        }
    }
    result.stopped = false;

    RealFolder real(folder.get());
    ResultLines lines(host, nullptr);
    const ApplyCounts counts =
        applyUndo(journal, simulated ? static_cast<RenameFolder&>(*simulated) : real, lines);
    result.entries = counts.entries;
    result.errors = counts.errors;
    if (!dryRun && result.errors == 0)
        result.markedUndone = RenameJournal::markUndone(journal);
    return result;
}

} // namespace extora
