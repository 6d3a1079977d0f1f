#include "app/core/UndoCommand.h"

#include "app/core/JournalStore.h"
#include "app/core/MessageTexts.h"
#include "app/core/RenameRunHost.h"
#include "app/core/StdoutLines.h"
#include "app/core/UndoRun.h"

namespace extora {
namespace {

// The undo's host without a window: lines to the output, messages to the message seam.
class CommandLineHost : public RenameRunHost {
public:
    CommandLineHost(LineOutput& lines, MessageBoxes& messages)
        : lines_(lines), messages_(messages) {}

    void clearListBox() override {}
    void addListBoxLine(std::string_view line) override { lines_.writeLine(line); }
    void showMessage(MessageKind kind, const std::string& text) override {
        lines_.flush();
        messages_.show(kind, text);
    }
    void closeMainWindow() override { lines_.flush(); }

private:
    LineOutput& lines_;
    MessageBoxes& messages_;
};

} // namespace

ExitStatus undoFromCommandLine(const std::string& journalFolder, bool dryRun, LineOutput& lines,
                               MessageBoxes& messages) {
    CommandLineHost host(lines, messages);
    const std::optional<JournalContents> journal = JournalStore(journalFolder).newestNotUndone();
    if (!journal) {
        host.showMessage(MessageKind::Warning, nothingToUndoText());
        return ExitStatus::Stopped;
    }
    const UndoResult result = runUndo(*journal, host, dryRun);
    host.closeMainWindow();
    if (result.stopped)
        return ExitStatus::Stopped;
    return result.errors == 0 && !result.incomplete ? ExitStatus::NormalEnd
                                                    : ExitStatus::RenamesFailed;
}

} // namespace extora
