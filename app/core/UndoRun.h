#pragma once

#include "app/core/JournalFile.h"
#include "app/core/RenameRunHost.h"

#include <cstddef>

namespace extora {

struct UndoResult {
    bool stopped = true;     // the run's folder is gone or is another folder now: nothing done
    std::size_t entries = 0; // result lines given
    std::size_t errors = 0;
    bool markedUndone = false;
};

// The pairs of `journal` that an undo would rename back: those renamed or possibly renamed.
std::size_t pairsToUndo(const JournalContents& journal);

// Renames the new names of the journal's run back to their old names, last pair first, never
// replacing an entry, with one result line per pair it renames back: "  n new --> old", or
// "* n new" when that fails (n being the number of the run's line). Pairs the run did not carry
// out are left alone without a line: those that failed, and those the run had not got to when it
// was stopped. So is a pair whose entry has its old name again (an earlier undo that was stopped
// part way). Stops with the run's warning for a missing folder when the journal's folder path no
// longer leads to the folder the run renamed in.
// When every pair went back, the journal is marked undone; after a failure it is kept as it is,
// so that a second undo retries the same run rather than an older one.
// With `dryRun`, gives the lines that undo would give and changes nothing.
UndoResult runUndo(const JournalContents& journal, RenameRunHost& host, bool dryRun);

} // namespace extora
