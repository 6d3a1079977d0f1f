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

ApplyCounts applyPlan(const RenamePlan& plan, RenameFolder& folder, const ResultListCheck& list,
                      ResultLines& lines, RenameJournal* journal) {
    ApplyCounts counts;
    // A run whose journal could not be made goes on without one; a run whose journal stops taking
    // records renames nothing more, so the journal holds every rename it made.
    const bool journaled = journal && journal->isOpen();
    std::size_t held = 0;       // entries whose pairs are in the journal
    std::size_t heldFailed = 0; // of those, failed
    std::size_t renamedCount = 0;
    lines.start(plan.size());
    std::string newName;
    auto nextList = plan.mayBeList.begin();
    std::size_t block = firstJournalBlock;
    for (std::size_t first = 0; first < plan.size();
         first += block, block = std::min(2 * block, largestJournalBlock)) {
        const std::size_t end = std::min(plan.size(), first + block);
        // The block's pairs reach the journal's disk before any of its renames is tried.
        if (journaled && journal->isOpen()) {
            for (std::size_t i = first; i < end; ++i) {
                // The listing's number where it is the identity: no system call per entry.
                const std::optional<EntryId> listed = plan.listedId(i);
                journal->addPair(plan.oldName(i),
                                 listed ? listed : folder.identity(plan.oldName(i)));
            }
            counts.journalFailed |= !journal->writeBlock();
        }
        const bool recorded = !journaled || journal->isOpen();
        for (std::size_t i = first; i < end; ++i) {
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
            const platform::RenameResult result =
                isList ? platform::RenameResult{} : folder.rename(name, newName);
            const bool renamed = !isList && result.ok();
            if (renamed) {
                ++renamedCount;
                lines.renamed(i + 1, name, newName);
            } else {
                ++counts.errors;
                lines.failed(i + 1, name,
                             isList ? resultListEntryText() : reasonFor(result, newName));
            }
            if (journaled) {
                journal->addOutcome(renamed);
                ++held;
                heldFailed += renamed ? 0 : 1;
            }
        }
        if (journaled && recorded)
            counts.journalFailed |= !journal->writeOutcomes();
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
    lines.start(entriesRenamed(journal, identities, deviceNow));
    for (auto it = journal.pairs.rbegin(); it != journal.pairs.rend(); ++it) {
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
            if (atNew == id) {
                const platform::RenameResult result = folder.rename(pair.newName, pair.oldName);
                if (result.ok()) {
                    ++counts.entries;
                    lines.renamed(pair.n, pair.newName, pair.oldName);
                    continue;
                }
                reason = reasonFor(result, pair.oldName);
            } else {
                reason = atNew ? notRunsEntryText(pair.newName) : systemErrorText(ENOENT);
            }
            if (identities.identity(pair.oldName) == id) {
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
            // Journals without identities (versions 1 and 2) go by names. Undoing last first, the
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
