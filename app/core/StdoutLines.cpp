/*
 * Gathers lines and records in one buffer, written out at 64 KiB, on flush() or on destruction.
 * The first failure sets broken_, after which no write is tried again.
 */
#include "app/core/StdoutLines.h"

#include "app/core/TerminalText.h"

#include <cerrno>
#include <unistd.h>

namespace extora {
namespace {

constexpr std::size_t bufferLimit = 64 * 1024;

} // namespace

StdoutLines::StdoutLines(bool closed, StdoutFormat format)
    : closed_(closed), format_(format), terminal_(!closed && writesToTerminal(STDOUT_FILENO)) {}

StdoutLines::~StdoutLines() {
    flush();
}

void StdoutLines::writeLine(std::string_view line) {
    if (terminal_)
        buffer_.append(terminalText(line));
    else
        buffer_.append(line);
    buffer_.push_back(format_.nulEnded ? '\0' : '\n');
    if (buffer_.size() >= bufferLimit)
        flush();
}

void StdoutLines::writeRecord(std::string_view record) {
    buffer_.append(record);
    buffer_.push_back(format_.nulEnded ? '\0' : '\n');
    if (buffer_.size() >= bufferLimit)
        flush();
}

void StdoutLines::flush() {
    // Having nothing to write is no error, so a run without output leaves error() at 0.
    if (closed_ && !buffer_.empty() && !broken_) {
        broken_ = true;
        error_ = EBADF;
    }
    std::string_view rest = buffer_;
    while (!rest.empty() && !broken_) {
        const ssize_t written = ::write(STDOUT_FILENO, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        // A write returning 0 sets no errno, so EIO stands in for it.
        if (written <= 0) {
            broken_ = true;
            error_ = written < 0 ? errno : EIO;
        } else
            rest.remove_prefix(static_cast<std::size_t>(written));
    }
    // Cleared after a failure too, so that lost output does not pile up in memory.
    buffer_.clear();
}

} // namespace extora
