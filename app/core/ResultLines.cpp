/*
 * Formats each outcome once into a shared buffer and hands that same text to the result-list file,
 * if open, and then to the host.
 */
#include "app/core/ResultLines.h"

#include "app/core/RenameRules.h"
#include "platform/fs/TextFileWriter.h"

namespace extora {

void ResultLines::start(std::size_t total) {
    host_.clearListBox();
    host_.startLines(total);
}

void ResultLines::renamed(std::size_t n, std::string_view from, std::string_view to) {
    // The buffer is reused from line to line; without clearing, the previous result would stay in
    // front.
    line_.clear();
    appendSuccessLine(line_, n, from, to);
    send();
    host_.entryRenamed(n, from, to);
}

void ResultLines::failed(std::size_t n, std::string_view name, std::string_view reason) {
    line_.clear();
    appendFailureLine(line_, n, name);
    send();
    host_.entryFailed(n, name, reason);
}

void ResultLines::send() {
    if (resultList_ && resultList_->isOpen())
        resultList_->writeLine(line_);
    host_.addListBoxLine(line_);
}

} // namespace extora
