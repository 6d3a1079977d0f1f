#pragma once

#include "app/core/RenamePlan.h"

#include <string>

namespace extora {

// Whether a run over the folder open as `folder` would rename what holds the journals kept in
// `journalFolder` (which need not exist yet): the folder is the journal folder or lies inside
// it, or `plan` renames the entry of the folder that the journal folder's path goes through.
// Such a run would move its own journal and those of earlier runs out of the undo's reach, so it
// is stopped before any rename (and so is its preview). Returns the warning to stop with; empty
// when the journals are out of the run's way. `folderText` is the folder as the user named it.
std::string journalsInTheWay(int folder, const std::string& folderText, const RenamePlan& plan,
                             const std::string& journalFolder);

} // namespace extora
