#pragma once

#include "app/core/JournalFile.h"
#include "app/core/RenameEngine.h"
#include "app/core/RenameRunHost.h"

#include <cstddef>

namespace extora {

struct UndoResult {
    bool stopped = true;     // the run's folder is gone or is another folder now: nothing done
    std::size_t entries = 0; // result lines given
    std::size_t errors = 0;
    bool markedUndone = false;
};

// Undoes the journal's run: its plan applied reversed (applyUndo) to the folder on disk, with
// the lines and reasons given through the host. Stops with the run's warning for a missing
// folder when the journal's folder path no longer leads to the folder the run renamed in.
// When every pair went back, the journal is marked undone; after a failure it is kept as it is,
// so that a second undo retries the same run rather than an older one.
// With `dryRun`, applies to a SimulatedFolder instead: gives the lines that undo would give and
// changes nothing.
UndoResult runUndo(const JournalContents& journal, RenameRunHost& host, bool dryRun);

} // namespace extora
