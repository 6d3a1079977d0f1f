#include "app/core/BatchRunHost.h"

#include "app/core/StdoutLines.h"
#include "app/core/TerminalText.h"

#include <unistd.h>

namespace extora {

BatchRunHost::BatchRunHost(LineOutput* lines, MessageBoxes& messages)
    : lines_(lines), messages_(messages), stderrIsTerminal_(writesToTerminal(STDERR_FILENO)) {}

void BatchRunHost::startLines(std::size_t) {
    pacer_.start();
}

void BatchRunHost::addListBoxLine(std::string_view line) {
    ++entries_;
    if (!lines_)
        return;
    lines_->writeLine(line);
    if (pacer_.lineAdded())
        lines_->flush();
}

void BatchRunHost::entryFailed(std::size_t, std::string_view name, std::string_view reason) {
    ++failures_;
    std::string text = "extora: ";
    text.append(name);
    text.append(": ");
    text.append(reason);
    writeStderrLine(text, stderrIsTerminal_);
}

void BatchRunHost::showMessage(MessageKind kind, const std::string& text) {
    if (lines_)
        lines_->flush();
    messages_.show(kind, text);
}

void BatchRunHost::closeMainWindow() {
    if (lines_)
        lines_->flush();
}

} // namespace extora
