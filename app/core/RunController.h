#pragma once

#include "app/core/CommandLine.h"
#include "app/core/ExitStatus.h"
#include "app/core/JournalStore.h"
#include "app/core/ParameterFile.h"
#include "app/core/RenamePreview.h"
#include "app/core/RenameRun.h"
#include "app/core/Settings.h"
#include "app/core/UndoRun.h"

#include <optional>
#include <string>

namespace extora {

class LineOutput;
class MessageBoxes;
class RenameRunHost;

// One program run of the renamer, with a window or without: it owns the settings, finds and
// loads the parameter file, reads the command line once, carries out the run, the preview and the
// undo, keeps the exit status and saves the parameter file. The window (TForm1) is a view over
// it: it shows, asks and decides when to close, and calls the controller for everything else.
// Plain C++: a run without a window never loads Qt.
class RunController {
public:
    // `journalFolder` empty: the user's default (JournalStore::defaultFolder()).
    RunController(std::string executablePath, CommandLine commandLine,
                  std::string journalFolder = {});

    const CommandLine& commandLine() const { return commandLine_; }
    // Whether a run without a window has something to do: the dry run, or a switch with its value
    // and no "--folder" (which only opens the window). "--undo" and "--history" are decided
    // before.
    bool hasUnattendedWork() const;

    // Finds the parameter file (see parameterFilePlaces) and reads it into the settings; then the
    // switches override its values and AutoRun is set. When no file exists or it cannot be read:
    // the warning naming it (and why a file that is there was not read) goes to `messages`, the
    // settings keep their initial values (empty folder, "*", "hgl", no result list), the switches
    // are not read, the exit status becomes Stopped, and false. "--folder DIR" sets the folder in
    // both cases: it starts nothing.
    bool loadSettings(MessageBoxes& messages);
    // The settings shared with the window. ParFileName is where they are saved; the four texts as
    // loaded are in loadedValues().
    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }
    const ParameterValues& loadedValues() const { return loaded_; }

    // The run over the folder and extensions of `inputs` with the result list and AutoRun of
    // settings() (which replace those of `inputs`), its journal kept; a journal that cannot be
    // written is reported on stderr. Notes the outcome in the status.
    RunResult run(RunInputs inputs, RenameRunHost& host);
    // The preview of that run; the status is left alone (see noteOutcome).
    PreviewResult preview(RunInputs inputs, RenameRunHost& host);
    // Renames back the run of `journal` (found through journals()); notes the outcome.
    UndoResult undo(const JournalContents& journal, RenameRunHost& host);
    JournalStore journals() const;

    // Writes `values` to settings().ParFileName, except in a dry run, an undo or a history from
    // the command line, which never write it. When it cannot be written: the warning to
    // `messages`, the status becomes Stopped, and false. A file there that loadSettings found
    // and could not read or trust is left as it is (false): the settings in it are the user's,
    // for all this run knows; the start's warning is given again only when `values` differ from
    // the settings loadSettings fell back to, since those changes are not kept. A file that held
    // `values` when loadSettings read it is not written again.
    bool saveSettings(const ParameterValues& values, MessageBoxes& messages);

    // A stop at a check makes the status Stopped, failed entries RenamesFailed (never lowering it).
    void noteOutcome(bool stopped, std::size_t errors);
    ExitStatus exitStatus() const { return exitStatus_; }

    // The whole program run without a window: the history, the undo, the dry run or the
    // unattended run, its result lines also to `lines` when given ("--verbose" or the dry run),
    // every message to `messages`, each failed entry's reason on stderr; then the parameter file
    // is saved as the window would save it at close. Returns the exit status.
    ExitStatus runWithoutWindow(LineOutput* lines, MessageBoxes& messages);

private:
    // "-i": the preview of the run over `inputs` with its lines to `lines`, one question on the
    // terminal, and on yes the run (through `host`) of exactly the renames it showed. Nothing
    // where the preview stopped, showed no rename or the answer was no.
    std::optional<RunResult> askedRun(RunInputs inputs, LineOutput* lines, MessageBoxes& messages,
                                      RenameRunHost& host);

    std::string executablePath_;
    CommandLine commandLine_;
    std::string journalFolder_;
    Settings settings_;
    ParameterValues loaded_;
    // The values read from the file at settings().ParFileName, before any switch, when it is the
    // one they were read from: a save of the same values leaves it as it is.
    std::optional<ParameterValues> savedValues_;
    // Why the file at settings().ParFileName was not read, when it is there and was refused.
    ParameterFileLoad refusedSaveFile_;
    ExitStatus exitStatus_ = ExitStatus::NormalEnd;
};

} // namespace extora
