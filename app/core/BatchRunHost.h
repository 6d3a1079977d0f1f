#pragma once

#include "app/core/ProgressPacer.h"
#include "app/core/RenameRunHost.h"

namespace extora {

class LineOutput;

// The host of a run, preview or undo without a window: each result line goes to `lines` (when
// given) and reaches its reader within a fraction of a second, each message to `messages`, and
// each failed entry gets "extora: NAME: REASON" on stderr, escaped where stderr is a terminal.
// Where `lines` wants JSON, each result line is its record (ResultRecords.h) in place of its
// text; the reason still goes to stderr as well.
class BatchRunHost : public RenameRunHost {
public:
    BatchRunHost(LineOutput* lines, MessageBoxes& messages);

    void clearListBox() override {}
    void startLines(std::size_t total) override;
    void addListBoxLine(std::string_view line) override;
    void entryRenamed(std::size_t number, std::string_view from, std::string_view to) override;
    void entryFailed(std::size_t number, std::string_view name, std::string_view reason) override;
    void showMessage(MessageKind kind, const std::string& text) override;
    void closeMainWindow() override;
    // A SIGINT or SIGTERM came (StopSignals).
    bool stopRequested() override;

    // The result lines given so far, and of them the failed entries (for the summary).
    std::size_t entries() const { return entries_; }
    std::size_t failures() const { return failures_; }

private:
    void writeRecord(const std::string& record);

    LineOutput* lines_;
    MessageBoxes& messages_;
    ProgressPacer pacer_;
    bool json_;
    bool stderrIsTerminal_;
    std::size_t entries_ = 0;
    std::size_t failures_ = 0;
};

} // namespace extora
