#include "app/core/RenameEngine.h"

#include "app/core/MessageTexts.h"
#include "app/core/RenameJournal.h"
#include "app/core/RenameRules.h"

#include <algorithm>
#include <cerrno>

namespace extora {
namespace {

// Pairs written (and flushed to the disk) ahead of their renames at a time. Each block costs one
// write and one fdatasync, whose wall time (a disk's flush) outweighs its renames when blocks are
// small; the first block is small, so a short run waits for little, and each next one twice the
// one before, up to a bound that keeps what a killed run leaves in doubt (pairs without their
// outcome, asked of the folder by the undo) and the block's memory small: 100,000 entries take
// five block flushes.
constexpr std::size_t firstJournalBlock = 4096;
constexpr std::size_t largestJournalBlock = 65536;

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

} // namespace

void addFirstJournalBlock(const RenamePlan& plan, RenameJournal& journal) {
    for (std::size_t i = 0; i < std::min(plan.size(), firstJournalBlock); ++i)
        journal.addPair(plan.oldName(i), plan.listedId(i));
}

ApplyCounts applyPlan(const RenamePlan& plan, RenameFolder& folder, const ResultListCheck& list,
                      ResultLines& lines, RenameJournal* journal) {
    ApplyCounts counts;
    // A run whose journal could not be made goes on without one; a run whose journal stops taking
    // records renames nothing more, so the journal holds every rename it made.
    const bool journaled = journal && journal->isOpen();
    std::size_t held = 0;       // entries whose pairs are in the journal
    std::size_t heldFailed = 0; // of those, failed
    std::size_t renamedCount = 0;
    counts.planned = plan.size();
    lines.start(counts.planned);
    std::string newName;
    auto nextList = plan.mayBeList.begin();
    const bool idsAhead = !plan.inodes.empty();
    std::size_t block = firstJournalBlock;
    for (std::size_t first = 0; first < plan.size();
         first += block, block = std::min(2 * block, largestJournalBlock)) {
        const std::size_t end = std::min(plan.size(), first + block);
        // The block's pairs reach the journal's disk before any of its renames is tried. Their
        // identities go with them where the listing gives them; elsewhere each is taken right
        // after its rename, at no further request to the file system (asked ahead of the block,
        // it would cost a second lookup of every name on a slow mount, whose answers expire
        // before the renames come), and goes with the outcomes.
        // The first block may have gone with the journal's header (addFirstJournalBlock).
        if (journaled && journal->isOpen()) {
            for (std::size_t i = std::max(first, journal->pairsWritten()); i < end; ++i)
                journal->addPair(plan.oldName(i), plan.listedId(i));
            counts.journalFailed |= !journal->writeBlock();
        }
        const bool recorded = !journaled || journal->isOpen();
        for (std::size_t i = first; i < end; ++i) {
            if (lines.stopRequested()) {
                counts.cancelled = true;
                break;
            }
            const std::string& name = plan.oldName(i);
            ++counts.entries;
            if (!recorded) {
                ++counts.errors;
                lines.failed(i + 1, name, journalStoppedText(journal->error()));
                continue;
            }
            assignNewName(newName, name, plan.newExt);
            while (nextList != plan.mayBeList.end() && *nextList < i)
                ++nextList;
            const bool isList = nextList != plan.mayBeList.end() && *nextList == i && list.is(name);
            const std::optional<std::string> refused =
                isList ? std::nullopt : folder.refusal(name, newName);
            const platform::RenameResult result =
                isList || refused ? platform::RenameResult{} : folder.rename(name, newName);
            const bool renamed = !isList && !refused && result.ok();
            if (renamed) {
                ++renamedCount;
                lines.renamed(i + 1, name, newName);
            } else {
                ++counts.errors;
                lines.failed(i + 1, name,
                             refused  ? *refused
                             : isList ? resultListEntryText()
                                      : reasonFor(result, newName));
            }
            if (journaled) {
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
                ++held;
                heldFailed += renamed ? 0 : 1;
            }
        }
        if (journaled && recorded)
            counts.journalFailed |= !journal->writeOutcomes();
        if (counts.cancelled)
            break;
    }
    if (journaled) {
        // A run that renamed nothing has nothing to undo: its journal would only push a real run
        // out of the kept ones.
        if (renamedCount == 0)
            journal->discard();
        else
            counts.journalFailed |= !journal->finish(held, heldFailed);
    }
    return counts;
}

std::size_t pairsToUndo(const JournalContents& journal) {
    std::size_t count = 0;
    for (const JournalPair& pair : journal.pairs)
        if (pair.outcome != JournalPair::Outcome::Failed)
            ++count;
    return count;
}

namespace {

// The pair's entry's identity on the device the folder is on now.
std::optional<EntryId> entryNow(const JournalContents& journal, const JournalPair& pair,
                                dev_t deviceNow) {
    std::optional<EntryId> id = pair.id;
    if (id && deviceNow != 0 && id->device == journal.folderId.id.device)
        id->device = deviceNow;
    return id;
}

// True when `found` can be the entry the run renamed in `pair`, `id` on the folder's device now:
// the same device and inode, and where `found` has a birth time, the one recorded, or one no
// later than the run's listing where the journal has the listing's number (ext4 gives a freed
// inode number to the next file made).
bool isRunsEntry(const JournalContents& journal, const JournalPair& pair, const EntryId& id,
                 const std::optional<EntryId>& found) {
    if (!found || *found != id)
        return false;
    if (!found->born)
        return true;
    if (id.born)
        return *found->born == *id.born;
    return pair.idAfterRename || !journal.started || *found->born <= *journal.started;
}

// Checks, after the undo's rename of `pair` went through, that the old name holds the pair's
// entry: another program may have put its own file under the new name between the check and
// the rename. Such a file is moved back to the new name (never over another entry) and the pair
// fails. The kernel's rename is checked from what the kernel knows already; the fallback checked
// the entry it moved itself, and a model has nothing to check. Only another account can swap
// the entry, and only in a folder it may change: elsewhere the check would cost a stat per entry
// and could not fail.
bool renamedRunsEntry(const JournalContents& journal, const JournalPair& pair, const EntryId& id,
                      RenameFolder& folder, const platform::RenameResult& result) {
    if (result.entry || !folder.othersMayReplace())
        return true;
    const std::optional<EntryId> back = folder.renamedIdentity(pair.oldName, result);
    if (!back || isRunsEntry(journal, pair, id, back))
        return true;
    folder.rename(pair.oldName, pair.newName);
    return false;
}

} // namespace

std::size_t entriesRenamed(const JournalContents& journal, RenameFolder& disk, dev_t deviceNow) {
    std::size_t count = 0;
    for (const JournalPair& pair : journal.pairs) {
        if (pair.oldName == pair.newName || pair.outcome == JournalPair::Outcome::Failed)
            continue;
        if (pair.outcome == JournalPair::Outcome::Renamed)
            ++count;
        else if (const std::optional<EntryId> id = entryNow(journal, pair, deviceNow))
            count += disk.identity(pair.newName) == id ? 1 : 0;
        else
            count += disk.exists(pair.newName) && !disk.exists(pair.oldName) ? 1 : 0;
    }
    return count;
}

ApplyCounts applyUndo(const JournalContents& journal, RenameFolder& folder, ResultLines& lines,
                      RenameFolder* disk, dev_t deviceNow) {
    RenameFolder& identities = disk ? *disk : folder;
    ApplyCounts counts;
    counts.planned = entriesRenamed(journal, identities, deviceNow);
    lines.start(counts.planned);
    for (auto it = journal.pairs.rbegin(); it != journal.pairs.rend(); ++it) {
        if (lines.stopRequested()) {
            counts.cancelled = true;
            break;
        }
        const JournalPair& pair = *it;
        if (pair.outcome == JournalPair::Outcome::Failed || pair.oldName == pair.newName)
            continue;
        std::string reason;
        const std::optional<EntryId> id = entryNow(journal, pair, deviceNow);
        if (id) {
            // The entry itself decides, whatever names other pairs, other undos or other
            // programs gave meanwhile: the new name goes back only while it names the pair's
            // entry, and the entry at its old name already is done. Undoing last first, no
            // earlier step of this undo puts anything at this pair's new name, nor this pair's
            // entry at its old one, so the answers of the disk hold for the dry run as well. The
            // old name is asked only where the new one does not lead on: one question per pair.
            const std::optional<EntryId> atNew = identities.identity(pair.newName);
            if (isRunsEntry(journal, pair, *id, atNew)) {
                const platform::RenameResult result = folder.rename(pair.newName, pair.oldName);
                if (result.ok() && renamedRunsEntry(journal, pair, *id, folder, result)) {
                    ++counts.entries;
                    lines.renamed(pair.n, pair.newName, pair.oldName);
                    continue;
                }
                reason =
                    result.ok() ? notRunsEntryText(pair.newName) : reasonFor(result, pair.oldName);
            } else {
                reason = atNew ? notRunsEntryText(pair.newName) : systemErrorText(ENOENT);
            }
            if (isRunsEntry(journal, pair, *id, identities.identity(pair.oldName))) {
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
            // before their outcomes) go by names. Undoing last first, the folder is as the run
            // left it right after this pair: its old name is free exactly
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
