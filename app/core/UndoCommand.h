#pragma once

#include "app/core/ExitStatus.h"

#include <string>

namespace extora {

class LineOutput;
class MessageBoxes;

// "extora --undo" (with `dryRun`, "--undo --dry-run"): undoes the newest run kept in
// `journalFolder` that has not been undone, or shows what that would do, without a window. Every
// result line goes to `lines`; a message (nothing to undo, the run's folder gone) to `messages`.
// Returns the exit status of a run: 0 all went back, 1 some failed, 2 nothing was done.
ExitStatus undoFromCommandLine(const std::string& journalFolder, bool dryRun, LineOutput& lines,
                               MessageBoxes& messages);

} // namespace extora
