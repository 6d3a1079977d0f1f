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
        // The block's pairs reach the journal before any of its renames is tried.
        if (journaling()) {
            for (std::size_t i = first; i < end; ++i) {
                // The listing's number where it is the identity: no system call per entry.
                const std::optional<EntryId> listed = plan.listedId(i);
                journal->addPair(plan.oldName(i),
                                 listed ? listed : folder.identity(plan.oldName(i)));
            }
            counts.journalFailed |= !journal->writeBlock();
        }
        for (std::size_t i = first; i < end; ++i) {
            if (lines.stopRequested()) {
                counts.cancelled = true;
                break;
            }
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
            if (journaling())
                journal->addOutcome(renamed);
        }
        if (journaling())
            counts.journalFailed |= !journal->writeOutcomes();
        if (counts.cancelled)
            break;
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
        if (lines.stopRequested()) {
            counts.cancelled = true;
            break;
        }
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
            if (atNew == pair.id) {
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
            if (identities.identity(pair.oldName) == pair.id) {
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
