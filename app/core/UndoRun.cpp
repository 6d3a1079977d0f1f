#include "app/core/UndoRun.h"

#include "app/core/MessageTexts.h"
#include "app/core/RenameRules.h"
#include "platform/fs/RenameInFolder.h"
#include "platform/fs/UniqueFd.h"

#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unordered_map>

namespace extora {
namespace {

// Whether names exist in the folder; a dry run lays its simulated renames over the folder.
class FolderState {
public:
    FolderState(int folder, bool simulate) : folder_(folder), simulate_(simulate) {}

    bool exists(const std::string& name) const {
        if (simulate_) {
            if (const auto it = overlay_.find(name); it != overlay_.end())
                return it->second;
        }
        struct stat st {};
        return fstatat(folder_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    }

    bool renameBack(const std::string& from, const std::string& to) {
        if (!simulate_)
            return platform::renameInFolderAt(folder_, from, to).ok();
        if (!exists(from) || exists(to))
            return false;
        overlay_[from] = false;
        overlay_[to] = true;
        return true;
    }

private:
    int folder_;
    bool simulate_;
    std::unordered_map<std::string, bool> overlay_;
};

} // namespace

std::size_t pairsToUndo(const JournalContents& journal) {
    std::size_t count = 0;
    for (const JournalPair& pair : journal.pairs)
        if (pair.outcome != JournalPair::Outcome::Failed)
            ++count;
    return count;
}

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
    result.stopped = false;

    FolderState state(folder.get(), dryRun);
    host.clearListBox();
    host.startLines(pairsToUndo(journal));
    std::string line;
    for (auto it = journal.pairs.rbegin(); it != journal.pairs.rend(); ++it) {
        const JournalPair& pair = *it;
        if (pair.outcome == JournalPair::Outcome::Failed)
            continue;
        if (pair.oldName == pair.newName)
            continue;
        // Undoing last first, the folder is as the run left it right after this pair: its old
        // name is free exactly when the run renamed it (the run never renames onto a taken name),
        // which tells whether a pair without an outcome was carried out.
        const bool oldTaken = state.exists(pair.oldName);
        if (oldTaken && pair.outcome == JournalPair::Outcome::Unknown)
            continue;
        // Back at its old name already: an earlier undo was stopped after this pair.
        if (oldTaken && !state.exists(pair.newName))
            continue;
        line.clear();
        if (state.renameBack(pair.newName, pair.oldName)) {
            appendSuccessLine(line, pair.n, pair.newName, pair.oldName);
        } else {
            ++result.errors;
            appendFailureLine(line, pair.n, pair.newName);
        }
        ++result.entries;
        host.addListBoxLine(line);
    }
    if (!dryRun && result.errors == 0)
        result.markedUndone = markJournalUndone(journal);
    return result;
}

} // namespace extora
