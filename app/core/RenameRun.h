#pragma once

#include "app/core/FolderIdentity.h"
#include "app/core/RenameRunHost.h"

#include <cstddef>
#include <optional>
#include <string>

namespace extora {

class PreviewedPlan;

// What a run (or its preview) works with: the main window's edits, or the settings and switches
// of a run without one.
struct RunInputs {
    std::string folder;             // folder edit
    std::string oldExt;             // extension before change, "*" for all
    std::string newExt;             // extension after change, without its dot
    std::string fileListFname = {}; // result-list file, empty for none
    bool autoRun = false;           // an unattended run: no closing message
    // Where the undo's journals are kept: a run (or preview) that would rename what holds them
    // stops before any rename (see journalsInTheWay). Empty: the run's JournalStore, if any.
    std::string journalFolder = {};
    // The folder the window's preview listed: a run whose path now leads to another folder
    // stops before it renames anything and asks for a new preview. Nothing: no preview to match.
    std::optional<FolderIdentity> previewedFolder = {};
    // The renames of the preview the user agreed to ("-i"): the run renames only those, each
    // only while its entry is the one the preview listed; every other entry fails, saying why.
    // Not owned; null: no such preview.
    const PreviewedPlan* previewedPlan = nullptr;
};

enum class RunOutcome {
    StoppedAtCheck, // folder missing or unreadable, or result list not creatable: nothing
                    // renamed, window open
    Completed,      // every collected entry was tried and the window was closed
};

struct RunResult {
    RunOutcome outcome = RunOutcome::StoppedAtCheck;
    std::size_t entries = 0;
    std::size_t errors = 0;
    bool resultListComplete = true; // false when a named result list missed some of its bytes
    int resultListError = 0;        // then the errno of the write that failed
    bool cancelled = false; // stopped by the host between two renames: ended, but not every entry
    // Why the run's journal could not be kept (in full); empty when it was, or none was asked for.
    std::string journalError;
};

class JournalStore;

// The extension-moving rename run started by "Execute" or by the unattended start: the plan of
// the folder (RenamePlan, from one listing) applied to the folder on disk (RenameEngine). Every
// matching entry of the folder is collected first, then renamed in the listing's order, and gets
// one numbered result line in the list box and in the result-list file when one is named; a
// failed entry's reason goes to the host's entryFailed. Renames never replace an existing entry
// and never leave the folder. A folder that exists but cannot be opened or read to its end stops
// the run like a missing one, with its own warning. The result-list file itself, when it is one
// of the entries, is not renamed: it stays at its name and gets a failure line, as an entry in
// use does. Ends with the closing message (not in an unattended run) and by closing the main
// window, unless a check stopped it. A run the host stops (stopRequested) ends between two
// renames: the journal takes the outcomes so far and its end record, the message says how far
// the run got (in an unattended run too), and the window closes as after a whole run.
// A run that would move the journal folder (see journalsInTheWay) stops with a warning before
// any rename.
// With `journals`, a run that renamed at least one entry keeps its journal there (written and
// flushed ahead of the renames, see RenameJournal) and the oldest journals beyond the kept number
// go. A journal that cannot be made does not stop the run: it goes on without one. A journal that
// stops taking records midway stops the renames: each entry left fails with that reason, and the
// journal holds every rename of the run.
RunResult runRename(RunInputs inputs, RenameRunHost& host, JournalStore* journals = nullptr);

} // namespace extora
