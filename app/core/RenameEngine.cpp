#include "app/core/RenameEngine.h"

#include "app/core/MessageTexts.h"
#include "app/core/RenameJournal.h"
#include "app/core/RenameRules.h"

#include <algorithm>
#include <cerrno>

namespace extora {
namespace {

// Pairs written to the journal ahead of their renames at a time: large enough that the journal
// costs one write per block, small enough that little is left in doubt when a run is killed.
constexpr std::size_t journalBlock = 4096;

std::string reasonFor(const platform::RenameResult& result, const std::string& newName) {
    switch (result.status) {
    case platform::RenameStatus::TargetExists:
        return targetExistsText(newName);
    case platform::RenameStatus::InvalidName:
        return invalidNameText(newName);
    default:
        return systemErrorText(result.error);
    }
}

// True when `found` can be the entry the run renamed in `pair` (which has an id): the same device
// and inode, and where `found` has a birth time, the one recorded, or one no later than the
// run's listing where the journal has the listing's number (ext4 gives a freed inode number to
// the next file made).
bool isRunsEntry(const JournalContents& journal, const JournalPair& pair,
                 const std::optional<EntryId>& found) {
    if (!found || *found != *pair.id)
        return false;
    if (!found->born)
        return true;
    if (pair.id->born)
        return *found->born == *pair.id->born;
    return pair.idAfterRename || !journal.started || *found->born <= *journal.started;
}

// Checks, after the undo's rename of `pair` went through, that the old name holds the pair's
// entry: another program may have put its own file under the new name between the check and
// the rename. Such a file is moved back to the new name (never over another entry) and the pair
// fails. The kernel's rename is checked from what the kernel knows already; the fallback checked
// the entry it moved itself, and a model has nothing to check.
bool renamedRunsEntry(const JournalContents& journal, const JournalPair& pair, RenameFolder& folder,
                      const platform::RenameResult& result) {
    if (result.entry)
        return true;
    const std::optional<EntryId> back = folder.renamedIdentity(pair.oldName, result);
    if (!back || isRunsEntry(journal, pair, back))
        return true;
    folder.rename(pair.oldName, pair.newName);
    return false;
}

} // namespace

ApplyCounts applyPlan(const RenamePlan& plan, RenameFolder& folder, const ResultListCheck& list,
                      ResultLines& lines, RenameJournal* journal) {
    ApplyCounts counts;
    const auto journaling = [journal] { return journal && journal->isOpen(); };
    lines.start(plan.size());
    std::string newName;
    auto nextList = plan.mayBeList.begin();
    for (std::size_t first = 0; first < plan.size(); first += journalBlock) {
        const std::size_t end = std::min(plan.size(), first + journalBlock);
        // The block's pairs reach the journal before any of its renames is tried. Their
        // identities go with them where the listing gives them; elsewhere each is taken right
        // after its rename, at no further request to the file system (asked ahead of the block,
        // it would cost a second lookup of every name on a slow mount, whose answers expire
        // before the renames come), and goes with the outcomes.
        const bool idsAhead = !plan.inodes.empty();
        if (journaling()) {
            for (std::size_t i = first; i < end; ++i)
                journal->addPair(plan.oldName(i), plan.listedId(i));
            counts.journalFailed |= !journal->writeBlock();
        }
        for (std::size_t i = first; i < end; ++i) {
            const std::string& name = plan.oldName(i);
            assignNewName(newName, name, plan.newExt);
            ++counts.entries;
            while (nextList != plan.mayBeList.end() && *nextList < i)
                ++nextList;
            const bool isList = nextList != plan.mayBeList.end() && *nextList == i && list.is(name);
            const platform::RenameResult result =
                isList ? platform::RenameResult{} : folder.rename(name, newName);
            const bool renamed = !isList && result.ok();
            if (renamed) {
                lines.renamed(i + 1, name, newName);
            } else {
                ++counts.errors;
                lines.failed(i + 1, name,
                             isList ? resultListEntryText() : reasonFor(result, newName));
            }
            if (journaling()) {
                journal->addOutcome(renamed);
                // Ahead or not, an entry that the fallback gave another number is recorded
                // with the number it has now, so that its undo finds it.
                std::optional<EntryId> now;
                if (renamed && !idsAhead)
                    now = folder.renamedIdentity(newName, result);
                else if (renamed && result.entry)
                    now = EntryId{result.entry->device, result.entry->inode};
                journal->addRenamedIdentity(idsAhead && now == plan.listedId(i) ? std::nullopt
                                                                                : now);
            }
        }
        if (journaling())
            counts.journalFailed |= !journal->writeOutcomes();
    }
    if (journaling())
        counts.journalFailed |= !journal->finish(counts.entries, counts.errors);
    return counts;
}

std::size_t pairsToUndo(const JournalContents& journal) {
    std::size_t count = 0;
    for (const JournalPair& pair : journal.pairs)
        if (pair.outcome != JournalPair::Outcome::Failed)
            ++count;
    return count;
}

ApplyCounts applyUndo(const JournalContents& journal, RenameFolder& folder, ResultLines& lines,
                      RenameFolder* disk) {
    RenameFolder& identities = disk ? *disk : folder;
    ApplyCounts counts;
    lines.start(pairsToUndo(journal));
    for (auto it = journal.pairs.rbegin(); it != journal.pairs.rend(); ++it) {
        const JournalPair& pair = *it;
        if (pair.outcome == JournalPair::Outcome::Failed || pair.oldName == pair.newName)
            continue;
        std::string reason;
        if (pair.id) {
            // The entry itself decides, whatever names other pairs, other undos or other
            // programs gave meanwhile: the new name goes back only while it names the pair's
            // entry, and the entry at its old name already is done. Undoing last first, no
            // earlier step of this undo puts anything at this pair's new name, nor this pair's
            // entry at its old one, so the answers of the disk hold for the dry run as well. The
            // old name is asked only where the new one does not lead on: one question per pair.
            const std::optional<EntryId> atNew = identities.identity(pair.newName);
            if (isRunsEntry(journal, pair, atNew)) {
                const platform::RenameResult result = folder.rename(pair.newName, pair.oldName);
                if (result.ok() && renamedRunsEntry(journal, pair, folder, result)) {
                    ++counts.entries;
                    lines.renamed(pair.n, pair.newName, pair.oldName);
                    continue;
                }
                reason =
                    result.ok() ? notRunsEntryText(pair.newName) : reasonFor(result, pair.oldName);
            } else {
                reason = atNew ? notRunsEntryText(pair.newName) : systemErrorText(ENOENT);
            }
            if (isRunsEntry(journal, pair, identities.identity(pair.oldName))) {
                ++counts.alreadyBack;
                continue;
            }
        } else {
            const platform::RenameResult result = folder.rename(pair.newName, pair.oldName);
            if (result.ok()) {
                ++counts.entries;
                lines.renamed(pair.n, pair.newName, pair.oldName);
                continue;
            }
            // Pairs without identities (journals of versions 1 and 2, pairs of a run stopped
            // before their outcomes) go by names. Undoing last first, the
            // folder is as the run left it right after this pair: its old name is free exactly
            // when the run renamed it (the run never renames onto a taken name), which tells
            // whether a pair without an outcome was carried out. An entry back at its old name,
            // its new one free, was renamed back by an earlier undo that was stopped.
            if (folder.exists(pair.oldName) &&
                (pair.outcome == JournalPair::Outcome::Unknown || !folder.exists(pair.newName))) {
                ++counts.alreadyBack;
                continue;
            }
            reason = reasonFor(result, pair.oldName);
        }
        ++counts.entries;
        ++counts.errors;
        lines.failed(pair.n, pair.newName, reason);
    }
    return counts;
}

} // namespace extora
