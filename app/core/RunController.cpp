#include "app/core/RunController.h"

#include "app/core/BatchRunHost.h"
#include "app/core/MessageBoxes.h"
#include "app/core/MessageTexts.h"
#include "app/core/ParameterFileLocation.h"
#include "app/core/PreviewedPlan.h"
#include "app/core/RunSummary.h"
#include "app/core/StdoutLines.h"
#include "app/core/StopSignals.h"
#include "app/core/TerminalQuestion.h"
#include "app/core/TerminalText.h"
#include "app/core/UndoCommand.h"
#include "platform/fs/UniqueFd.h"

#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace extora {
namespace {

class DiscardedLines : public LineOutput {
public:
    void writeLine(std::string_view) override {}
    void flush() override {}
};

} // namespace

RunController::RunController(std::string executablePath, CommandLine commandLine,
                             std::string journalFolder)
    : executablePath_(std::move(executablePath)), commandLine_(std::move(commandLine)),
      journalFolder_(std::move(journalFolder)) {
    // The window's initial texts, kept when no parameter file can be read.
    settings_.OldExt = "*";
    settings_.NewExt = "hgl";
    loaded_ = {settings_.OutDir, settings_.OldExt, settings_.NewExt, settings_.FileListFname};
}

bool RunController::hasUnattendedWork() const {
    const GnuOptions& options = commandLine_.options;
    return options.dryRun || options.interactive ||
           (commandLine_.switches.AutoRun && !options.folder);
}

bool RunController::loadSettings(MessageBoxes& messages) {
    const ParameterFilePlaces places = parameterFilePlaces(executablePath_);
    settings_.ParFileName = places.save;
    settings_.AutoRun = false;
    ParameterFileLoad load;
    load.problem = ParameterFileProblem::Missing;
    if (!places.read.empty())
        load = loadParameterFile(places.read);
    const std::optional<ParameterValues>& file = load.values;
    if (load.refused() && places.read == places.save)
        refusedSaveFile_ = load;
    if (file && places.read == places.save)
        savedValues_ = *file;
    if (file) {
        loaded_ = *file;
        const SwitchValues& switches = commandLine_.switches;
        for (auto [value, setting] : {std::pair{&switches.folder, &loaded_.folder},
                                      {&switches.newExt, &loaded_.newExt},
                                      {&switches.fileListFname, &loaded_.fileListFname},
                                      {&switches.oldExt, &loaded_.oldExt}})
            if (*value)
                *setting = **value;
        settings_.AutoRun = switches.AutoRun && !commandLine_.options.folder;
    }
    if (commandLine_.options.folder)
        loaded_.folder = *commandLine_.options.folder;
    settings_.OutDir = loaded_.folder;
    settings_.OldExt = loaded_.oldExt;
    settings_.NewExt = loaded_.newExt;
    settings_.FileListFname = loaded_.fileListFname;
    if (!file) {
        // An existing file that cannot be read is named; on a first start, where it will be made.
        exitStatus_ = worse(exitStatus_, ExitStatus::Stopped);
        messages.show(MessageKind::Warning,
                      places.read.empty()
                          ? parameterFileFailedText(places.save)
                          : parameterFileFailedText(places.read, load.problem, load.error));
    }
    return file.has_value();
}

RunResult RunController::run(RunInputs inputs, RenameRunHost& host) {
    inputs.fileListFname = settings_.FileListFname;
    inputs.autoRun = settings_.AutoRun;
    JournalStore store = journals();
    const RunResult result = runRename(std::move(inputs), host, &store);
    if (!result.journalError.empty())
        writeStderrLine("extora: " + result.journalError);
    // A stopped run ends as one with failed entries: not everything it was asked was done.
    noteOutcome(result.outcome == RunOutcome::StoppedAtCheck,
                result.errors + (result.cancelled ? 1 : 0));
    if (!result.resultListComplete) {
        exitStatus_ = worse(exitStatus_, ExitStatus::ResultListIncomplete);
        writeStderrLine("extora: " +
                        resultListIncompleteText(settings_.FileListFname, result.resultListError));
    }
    return result;
}

PreviewResult RunController::preview(RunInputs inputs, RenameRunHost& host) {
    inputs.fileListFname = settings_.FileListFname;
    inputs.journalFolder = journals().folder();
    return previewRename(std::move(inputs), host);
}

UndoResult RunController::undo(const JournalContents& journal, RenameRunHost& host) {
    const UndoResult result = runUndo(journal, host, false);
    noteOutcome(result.stopped, result.errors + (result.incomplete || result.cancelled ? 1 : 0) +
                                    (result.markFailed ? 1 : 0));
    return result;
}

JournalStore RunController::journals() const {
    return JournalStore(journalFolder_.empty() ? JournalStore::defaultFolder() : journalFolder_);
}

bool RunController::saveSettings(const ParameterValues& values, MessageBoxes& messages) {
    if (commandLine_.options.dryRun || commandLine_.options.undo || commandLine_.options.history)
        return true;
    if (refusedSaveFile_.refused()) {
        if (values != loaded_)
            messages.show(MessageKind::Warning,
                          parameterFileFailedText(settings_.ParFileName, refusedSaveFile_.problem,
                                                  refusedSaveFile_.error));
        return false;
    }
    // A script that runs the same switches again and again finds them saved already: the file is
    // not made anew (a new file, its flush and its folder's) for the same four values.
    if (savedValues_ == values)
        return true;
    const platform::ReplaceResult saved = saveParameterFile(settings_.ParFileName, values);
    if (saved.ok)
        return true;
    exitStatus_ = worse(exitStatus_, ExitStatus::Stopped);
    messages.show(MessageKind::Warning,
                  parameterFileSaveFailedText(settings_.ParFileName, saved.error));
    return false;
}

void RunController::noteOutcome(bool stopped, std::size_t errors) {
    if (stopped)
        exitStatus_ = worse(exitStatus_, ExitStatus::Stopped);
    else if (errors > 0)
        exitStatus_ = worse(exitStatus_, ExitStatus::RenamesFailed);
}

std::optional<RunResult> RunController::askedRun(RunInputs inputs, LineOutput* lines,
                                                 MessageBoxes& messages, RenameRunHost& host) {
    BatchRunHost shown(lines, messages);
    PreviewedPlan plan(shown);
    const PreviewResult previewed = preview(inputs, plan);
    if (previewed.stopped) {
        noteOutcome(true, 0);
        return std::nullopt;
    }
    if (lines)
        lines->flush();
    // Which entry each shown name is, taken right after the listing the preview made: the run
    // renames an entry only while it is still the one shown.
    {
        const platform::UniqueFd folder(
            ::open(inputs.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (folder.valid())
            plan.identify(folder.get());
    }
    if (plan.size() == 0) {
        noteOutcome(false, previewed.errors);
        return std::nullopt;
    }
    if (!askOnTerminal(renameQuestionText(plan.size(), inputs.folder))) {
        writeStderrLine("extora: " + nothingRenamedText());
        // A no is an answer; a stop signal stops, as it stops a run.
        if (StopSignals::requested())
            noteOutcome(true, 0);
        return std::nullopt;
    }
    // The answer was the person's last word: the run is unattended from here, without the
    // closing message of a run started in the window.
    settings_.AutoRun = true;
    inputs.previewedFolder = previewed.folder;
    inputs.previewedPlan = &plan;
    return run(std::move(inputs), host);
}

ExitStatus RunController::runWithoutWindow(LineOutput* lines, MessageBoxes& messages) {
    if (commandLine_.options.history) {
        DiscardedLines discarded;
        exitStatus_ =
            historyFromCommandLine(journals().folder(), lines ? *lines : discarded, messages);
        return exitStatus_;
    }
    // SIGINT and SIGTERM stop the run, the preview or the undo between two renames (and the
    // question of "-i", which they answer no).
    const StopSignals stopSignals;
    // One host for the run, its preview and the undo: the same lines, messages and reasons. The
    // run "-i" asked for has shown its lines in its preview already: it repeats them for "-v".
    const bool interactive = commandLine_.options.interactive;
    BatchRunHost host(interactive && !commandLine_.options.verbose ? nullptr : lines, messages);
    // The line that ends what was done, for a person at a terminal; nothing for a stop.
    std::optional<RunSummary> summary;
    const bool dryRun = commandLine_.options.dryRun;
    if (commandLine_.options.undo) {
        exitStatus_ =
            undoFromCommandLine(journals().folder(), dryRun, commandLine_.options.undoRun, host);
        if (exitStatus_ != ExitStatus::Stopped)
            summary.emplace().kind =
                dryRun ? RunSummary::Kind::UndoPreview : RunSummary::Kind::Undo;
    } else {
        if (loadSettings(messages)) {
            const RunInputs inputs{loaded_.folder, loaded_.oldExt, loaded_.newExt, {}, false};
            if (interactive) {
                const std::optional<RunResult> result = askedRun(inputs, lines, messages, host);
                if (result && result->outcome == RunOutcome::Completed)
                    summary =
                        RunSummary{RunSummary::Kind::Run, 0, 0, {}, result->journalError.empty()};
            } else if (dryRun) {
                const PreviewResult result = preview(inputs, host);
                noteOutcome(result.stopped, result.errors + (result.cancelled ? 1 : 0));
                if (!result.stopped && !result.cancelled)
                    summary.emplace().kind = RunSummary::Kind::Preview;
            } else if (settings_.AutoRun) {
                const RunResult result = run(inputs, host);
                if (result.outcome == RunOutcome::Completed)
                    summary =
                        RunSummary{RunSummary::Kind::Run, 0, 0, {}, result.journalError.empty()};
            }
            if (summary)
                summary->folder = loaded_.folder;
        }
        saveSettings(loaded_, messages);
    }
    if (summary && writesToTerminal(STDERR_FILENO)) {
        // After every result line: on one terminal the summary is what is read last.
        if (lines)
            lines->flush();
        summary->entries = host.entries();
        summary->failed = host.failures();
        writeStderrLine("extora: " + runSummaryText(*summary), true);
    }
    return exitStatus_;
}

} // namespace extora
