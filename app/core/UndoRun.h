#pragma once

#include "app/core/JournalFile.h"
#include "app/core/RenameEngine.h"
#include "app/core/RenameRunHost.h"
#include "platform/fs/UniqueFd.h"

#include <cstddef>

namespace extora {

struct UndoResult {
    bool stopped = true;     // the run's folder is gone or is another folder now: nothing done
    std::size_t entries = 0; // result lines given
    std::size_t errors = 0;
    bool markedUndone = false;
    // Every entry went back, but the "undone" record could not be written or flushed: told in one
    // message naming the journal; the undo ends as a failed one (the next undo comes back here).
    bool markFailed = false;
    // The journal does not hold the whole run (no "end" record, or fewer pairs than it counts):
    // told in one message; the undo ends as one with failed entries.
    bool incomplete = false;
    std::size_t notCovered = 0; // entries the "end" record counts beyond the pairs
    bool cancelled = false;     // stopped by the host between two renames; not marked undone
    bool unreadable = false;    // the journal could not be read in full: nothing done (stopped)
};

// The folder the journal's run renamed in, opened by its path, when the path still leads to it
// (same device, inode and, where both are known, birth time); not open otherwise.
platform::UniqueFd openRunFolder(const JournalContents& journal);

// The entries the undo of `journal` would put back (entriesRenamed over the run's folder, as the
// undo's question counts them); the pairs renamed or without outcome when the folder cannot be
// opened.
std::size_t entriesToPutBack(const JournalContents& journal);

// Undoes the journal's run: its plan applied reversed (applyUndo) to the folder on disk, with
// the lines and reasons given through the host. Stops with the run's warning for a missing
// folder when the journal's folder path no longer leads to the folder the run renamed in.
// When every pair it holds went back (or had its old name already, which a message tells when
// nothing else was done), the journal is marked undone; after a failure it is kept as it is, so
// that a second undo retries the same run rather than an older one. A journal that does not hold
// the whole run (an older version's without its "end" record, or one short of what that counts)
// is undone as far as it goes, told in one message, and counts as failed. A journal whose read
// failed (readError) is refused with one message: nothing is renamed, marked or cut.
// An undo the host stops (stopRequested) ends between two renames, says how far it got, and is
// not marked undone: a second undo goes on with the same run.
// With `dryRun`, applies to a SimulatedFolder instead: gives the lines that undo would give and
// changes nothing.
UndoResult runUndo(const JournalContents& journal, RenameRunHost& host, bool dryRun);

} // namespace extora
