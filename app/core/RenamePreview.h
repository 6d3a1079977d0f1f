#pragma once

#include "app/core/RenameRun.h"
#include "app/core/RenameRunHost.h"

#include <cstddef>
#include <string>

namespace extora {

struct PreviewResult {
    bool stopped = true; // a check would stop the run: its warning was shown, no lines given
    std::size_t entries = 0;
    std::size_t errors = 0;
};

// The dry run: gives, through the host, exactly the lines a run with these inputs would give on
// the folder as it is now, renaming nothing and creating nothing (not the result list either).
// It replays the run over the folder's current names in listing order: a rename takes its new
// name and frees its old one for the entries after it, so it sees chains, two entries aiming at
// one name and targets that exist already (of any kind). An entry fails as in the run when its
// new name is taken, holds "/", is longer than the folder's file system allows, or when it is the
// result-list file itself (the run keeps that one at its name); every entry fails when the folder
// cannot be changed (no write permission, read-only mount, immutable or append-only folder), and
// in a sticky folder the entries of other owners fail.
// Names are compared as the file system compares them: byte for byte, and ignoring ASCII letter
// case on a file system known to fold case (FAT, exFAT, NTFS, a case-folding ext4 or f2fs folder).
// A result-list file that does not exist yet but will be created in the folder is placed after
// the listed entries: where a file system lists a new entry elsewhere, the run numbers it there.
// Like the run it stops, with the run's warning, at a missing folder or a result list that cannot
// be created, and also at a folder that cannot be read.
PreviewResult previewRename(const std::string& fileListFname, const RunInputs& inputs,
                            RenameRunHost& host);

} // namespace extora
