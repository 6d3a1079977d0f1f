#pragma once

#include "app/core/RenameRun.h"
#include "app/core/RenameRunHost.h"

#include <cstddef>
#include <optional>
#include <string>

namespace extora {

struct PreviewResult {
    bool stopped = true; // a check would stop the run: its warning was shown, no lines given
    std::size_t entries = 0;
    std::size_t errors = 0;
    bool cancelled = false; // stopped by the host between two entries: the lines so far only
    // The folder that was listed (when it was opened), for the run that follows the preview.
    std::optional<FolderIdentity> folder;
};

// The dry run: gives, through the host, exactly the lines (and failure reasons) a run with these
// inputs would give on the folder as it is now, renaming nothing and creating nothing (not the
// result list either). It makes the run's plan from one listing of the folder and applies it to
// a SimulatedFolder over the same listing (see there for what it models), so it sees chains, two
// entries aiming at one name and targets that exist already (of any kind).
// A result-list file that does not exist yet but will be created in the folder is placed after
// the listed entries: where a file system lists a new entry elsewhere, the run numbers it there.
// Like the run it stops, with the run's warning, at a missing folder or a result list that cannot
// be created, and also at a folder that cannot be read. `inputs.autoRun` is not used: the caller
// shows its own closing message.
PreviewResult previewRename(RunInputs inputs, RenameRunHost& host);

} // namespace extora
