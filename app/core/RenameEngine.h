#pragma once

#include "app/core/JournalFile.h"
#include "app/core/RenameFolder.h"
#include "app/core/RenamePlan.h"
#include "app/core/ResultLines.h"
#include "app/core/ResultListCheck.h"

#include <cstddef>
#include <string>
#include <sys/types.h>

namespace extora {

class RenameJournal;

// How an apply went.
struct ApplyCounts {
    std::size_t entries = 0; // result lines given
    std::size_t errors = 0;
    bool journalFailed = false;  // a journal write failed; the journal holds what it could take
    std::size_t alreadyBack = 0; // undo: pairs whose entry had its old name already, without line
    bool cancelled = false;      // the host stopped it between two renames
    std::size_t planned = 0;     // the lines it announced (ResultLines::start)
};

// Adds the pairs of `plan`'s first block to `journal` before it is made (RenameJournal::create),
// so that the header and those pairs reach the disk in one flush; applyPlan then writes the
// blocks after them.
void addFirstJournalBlock(const RenamePlan& plan, RenameJournal& journal);

// Carries out `plan` in `folder`, in order: each entry is renamed to its new name, never over
// another entry, and gets one result line through `lines` ("  n old --> new", or "* n old" and
// its reason). An entry that `list` says is the result list is kept at its name and fails.
// The run applies to a RealFolder with `journal` open; the preview applies the same plan to a
// SimulatedFolder without a journal, so that both give the same lines by construction. With a
// journal, each block of pairs is written before its renames and their outcomes after them.
ApplyCounts applyPlan(const RenamePlan& plan, RenameFolder& folder, const ResultListCheck& list,
                      ResultLines& lines, RenameJournal* journal);

// The pairs of `journal` that an undo would rename back: those renamed or possibly renamed.
std::size_t pairsToUndo(const JournalContents& journal);
// The entries the run of `journal` renamed, as the journal and the folder tell: the pairs renamed,
// and of those without an outcome (the last block of a killed run) the ones whose entry is at its
// new name (asked of `disk`, one question per such pair). `deviceNow` as for applyUndo.
std::size_t entriesRenamed(const JournalContents& journal, RenameFolder& disk, dev_t deviceNow = 0);

// Applies the journal's plan reversed: last pair first, each new name back to its old name,
// never replacing an entry, with one result line per pair it renames back ("  n new --> old",
// or "* n new" and its reason; n is the number of the run's line). Pairs the run did not carry
// out are left alone without a line: those that failed, and those the run had not got to when it
// was stopped. So is a pair whose entry has its old name already (an earlier undo, complete or
// stopped part way; counted in alreadyBack). Where the journal knows each pair's entry (version
// 3), a name goes back only while it still names that entry: asked of `disk` (the folder itself
// when null) before each rename; an entry that is at neither name fails. Older journals go by
// names, asking the folder only where a rename back fails. Applied to a RealFolder for the undo,
// to a SimulatedFolder with the RealFolder as `disk` for its dry run. `deviceNow`, where not 0,
// is the device the run's folder is on now, when it came back under another device number (see
// sameFolder): identities recorded on the folder's old device are taken as on that one.
ApplyCounts applyUndo(const JournalContents& journal, RenameFolder& folder, ResultLines& lines,
                      RenameFolder* disk = nullptr, dev_t deviceNow = 0);

} // namespace extora
