#pragma once

#include "app/core/ExitStatus.h"

#include <cstddef>
#include <string>

namespace extora {

class LineOutput;
class MessageBoxes;
class RenameRunHost;

// "extora --undo" (with `dryRun`, "--undo --dry-run"), without a window. With `run` 0: undoes
// the newest run kept in `journalFolder` that has not been undone and whose folder is still
// there (the run's own, not another made at its path); each newer run passed over for its folder,
// or because it is still going (its journal locked), gets one message saying so. With `run` N
// ("--undo=N"): the run historyFromCommandLine lists as N; one still going stops with a message.
// Every result line, each failed entry's reason and every message (nothing to undo, no run N, a run
// passed over) go to `host`, the same host a run without a window has (BatchRunHost). Returns the
// exit status of a run: 0 all went back, 1 some failed, the journal does not hold the whole run or
// could not be marked undone, 2 nothing was done (a journal that cannot be read included).
ExitStatus undoFromCommandLine(const std::string& journalFolder, bool dryRun, std::size_t run,
                               RenameRunHost& host);

// "extora --history": one line per kept run, newest first, numbered from 1 as "--undo=N" takes
// them: "N  YYYY-MM-DD HH:MM:SS  E entries  STATE  FOLDER" (local time; STATE "undone",
// "not undone" or "folder gone"), "N  YYYY-MM-DD HH:MM:SS  still going" for a journal its run
// still holds, or "N  YYYY-MM-DD HH:MM:SS  cannot be read" for a journal that fails the rule of
// trust or cannot be read (its note on stderr). A message when no run is kept. Returns 0.
// Where `lines` wants JSON, each kept run is a record:
// {"run":N,"started":SECONDS,"state":STATE,"entries":E,"folder":FOLDER} (seconds since the
// epoch; STATE also "still going" or "cannot be read", which have neither entries nor folder).
ExitStatus historyFromCommandLine(const std::string& journalFolder, LineOutput& lines,
                                  MessageBoxes& messages);

} // namespace extora
