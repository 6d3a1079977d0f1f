/*
 * Turns the events of a run without a window into text lines or JSON records, and failures into
 * stderr lines too. Text passes through addListBoxLine and records through writeRecord; after
 * either, the pacer decides whether to flush. A message or the closing of the run flushes whatever
 * is still held back.
 */
#include "app/core/BatchRunHost.h"

#include "app/core/ResultRecords.h"
#include "app/core/StdoutLines.h"
#include "app/core/StopSignals.h"
#include "app/core/TerminalText.h"

#include <unistd.h>

namespace extora {

// json_ can be true only with a non-null `lines`, which is why writeRecord uses lines_ without a
// test.
BatchRunHost::BatchRunHost(LineOutput* lines, MessageBoxes& messages)
    : lines_(lines), messages_(messages), json_(lines && lines->wantsJson()),
      stderrIsTerminal_(writesToTerminal(STDERR_FILENO)) {}

void BatchRunHost::startLines(std::size_t) {
    pacer_.start();
}

void BatchRunHost::addListBoxLine(std::string_view line) {
    // Counted before the early return, so entries() is right even when no text is written.
    ++entries_;
    if (!lines_ || json_)
        return;
    lines_->writeLine(line);
    if (pacer_.lineAdded())
        lines_->flush();
}

void BatchRunHost::entryRenamed(std::size_t number, std::string_view from, std::string_view to) {
    if (json_)
        writeRecord(renamedRecord(number, from, to));
}

void BatchRunHost::entryFailed(std::size_t number, std::string_view name, std::string_view reason) {
    ++failures_;
    if (json_)
        writeRecord(failedRecord(number, name, reason));
    std::string text = "extora: ";
    text.append(name);
    text.append(": ");
    text.append(reason);
    writeStderrLine(text, stderrIsTerminal_);
}

void BatchRunHost::writeRecord(const std::string& record) {
    lines_->writeRecord(record);
    if (pacer_.lineAdded())
        lines_->flush();
}

void BatchRunHost::showMessage(MessageKind kind, const std::string& text) {
    if (lines_)
        lines_->flush();
    messages_.show(kind, text);
}

bool BatchRunHost::stopRequested() {
    return StopSignals::requested();
}

void BatchRunHost::closeMainWindow() {
    if (lines_)
        lines_->flush();
}

} // namespace extora
