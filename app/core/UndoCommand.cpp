/*
 * Carries out the undo and the history listing of the command line over the journals that a
 * JournalStore keeps. Both take a run's number from its place in store.journals(), counted from 1,
 * so a number read in the history selects the same run in an undo while the set of kept journals
 * stays the same. The store's calls for one journal take its file name, so paths are cut down to
 * that first. An undo settles on one journal, hands it to runUndo and turns the result into an
 * exit status. The history reads the journals one after another and gives each a line or a record.
 */
#include "app/core/UndoCommand.h"

#include "app/core/JournalStore.h"
#include "app/core/JsonLine.h"
#include "app/core/MessageTexts.h"
#include "app/core/RenameRunHost.h"
#include "app/core/StdoutLines.h"
#include "app/core/UndoRun.h"

#include <algorithm>
#include <ctime>

namespace extora {
namespace {

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole text is returned.
std::string nameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// "YYYY-MM-DD HH:MM:SS" in local time.
std::string timeText(long long seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // This stays the answer when localtime_r fails, as it does for a time whose year does not fit
    // in an int.
    char text[32] = "\?\?\?\?-\?\?-\?\? \?\?:\?\?:\?\?"; // escaped: no trigraphs
    if (localtime_r(&time, &local))
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// A kept run as `lines` wants it: its text line or its record.
void writeHistoryLine(LineOutput& lines, const std::string& line, const JsonLine& record) {
    if (lines.wantsJson())
        lines.writeRecord(record.text());
    else
        lines.writeLine(line);
}

// The time comes from the journal's file name, not its contents, so a run whose journal is not
// whole yet can be named too.
std::string runText(std::size_t number, const std::string& path) {
    return "run " + std::to_string(number) + " (" +
           timeText(JournalStore::startTime(nameOf(path))) + ")";
}

} // namespace

ExitStatus undoFromCommandLine(const std::string& journalFolder, bool dryRun, std::size_t run,
                               RenameRunHost& host) {
    const JournalStore store(journalFolder);
    const std::vector<std::string> kept = store.journals();
    std::optional<JournalContents> journal;
    if (run > 0) {
        // Must come before kept[run - 1] is used: with three kept runs, 3 reads kept[2] and 4
        // stops here.
        if (run > kept.size()) {
            host.showMessage(MessageKind::Warning, noSuchRunText(run));
            return ExitStatus::Stopped;
        }
        if (store.stillGoing(nameOf(kept[run - 1]))) {
            host.showMessage(MessageKind::Warning, runStillGoingText(run));
            return ExitStatus::Stopped;
        }
        // A read that gives no journal falls through to the nothing-to-undo message below. The
        // folder is not checked here, as runUndo does that and tells it.
        journal = store.read(nameOf(kept[run - 1]));
        if (journal && journal->undone) {
            host.showMessage(MessageKind::Warning, runUndoneText(run));
            return ExitStatus::Stopped;
        }
    } else {
        // A run whose folder is gone is passed over, so that one gone folder never keeps the
        // older runs from being undone; so is a run still going, whose journal is not whole yet.
        const auto number = [&](const std::string& path) {
            const auto at = std::find(kept.begin(), kept.end(), path);
            return static_cast<std::size_t>(at - kept.begin()) + 1;
        };
        journal = store.newestNotUndone(
            [&](const JournalContents& candidate) {
                // The descriptor is closed again at once; runUndo opens and compares the folder
                // anew, so a folder that goes in between is still noticed.
                if (openRunFolder(candidate))
                    return true;
                host.showMessage(MessageKind::Warning,
                                 passedOverText(runText(number(candidate.path), candidate.path),
                                                candidate.folder));
                return false;
            },
            [&](const std::string& path) {
                host.showMessage(MessageKind::Warning,
                                 passedOverGoingText(runText(number(path), path)));
            });
    }
    if (!journal) {
        host.showMessage(MessageKind::Warning, nothingToUndoText());
        return ExitStatus::Stopped;
    }
    const UndoResult result = runUndo(*journal, host, dryRun);
    host.closeMainWindow();
    // `stopped` starts out true and runUndo clears it only after its opening checks, so a journal
    // whose read failed ends here too.
    if (result.stopped)
        return ExitStatus::Stopped;
    return result.errors == 0 && !result.incomplete && !result.markFailed
               ? ExitStatus::NormalEnd
               : ExitStatus::RenamesFailed;
}

ExitStatus historyFromCommandLine(const std::string& journalFolder, LineOutput& lines,
                                  MessageBoxes& messages) {
    const JournalStore store(journalFolder);
    const std::vector<std::string> kept = store.journals();
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const std::string name = nameOf(kept[i]);
        const long long started = JournalStore::startTime(name);
        std::string line = std::to_string(i + 1) + "  " + timeText(started);
        JsonLine record;
        record.number("run", i + 1).number("started", static_cast<std::size_t>(started));
        // Its journal is not whole yet: what it holds so far says nothing of the run.
        if (store.stillGoing(name)) {
            writeHistoryLine(lines, line + "  still going", record.bytes("state", "still going"));
            continue;
        }
        const std::optional<JournalContents> journal = store.read(name);
        // A journal with a read error may hold only part of its pairs, so no count or folder is
        // given for it.
        if (!journal || journal->readError != 0) {
            if (journal)
                messages.show(MessageKind::Warning,
                              journalReadFailedText(journal->path, journal->readError));
            writeHistoryLine(lines, line + "  cannot be read",
                             record.bytes("state", "cannot be read"));
            continue;
        }
        // The undone mark is tested first: an undone run whose folder has gone is listed as
        // "undone", and its folder is not opened.
        const char* state = journal->undone           ? "undone"
                            : openRunFolder(*journal) ? "not undone"
                                                      : "folder gone";
        const std::size_t count = journal->pairs.size();
        line += "  " + std::to_string(count) + (count == 1 ? " entry  " : " entries  ") + state +
                "  " + journal->folder;
        writeHistoryLine(lines, line,
                         record.bytes("state", state)
                             .number("entries", journal->pairs.size())
                             .bytes("folder", journal->folder));
    }
    lines.flush();
    if (kept.empty())
        messages.show(MessageKind::Warning, noRunsKeptText());
    // Journals that cannot be read leave the status as it is; failed writes to stdout are weighed
    // in afterwards by `ended` in main.cpp.
    return ExitStatus::NormalEnd;
}

} // namespace extora
