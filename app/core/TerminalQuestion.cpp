#include "app/core/TerminalQuestion.h"

#include "app/core/RunSummary.h"
#include "app/core/StopSignals.h"
#include "app/core/TerminalText.h"

#include <cctype>
#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace extora {
namespace {

// Writes all of `text` to stderr; a failed write is lost quietly, as every stderr line is.
void writeStderr(const std::string& text) {
    std::string_view rest = text;
    while (!rest.empty()) {
        const ssize_t written = ::write(STDERR_FILENO, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace

bool askOnTerminal(const std::string& question) {
    writeStderr(writesToTerminal(STDERR_FILENO) ? terminalText(question) : question);
    // Byte by byte up to the line end, so nothing after the answer is taken from stdin.
    std::string answer;
    char byte = 0;
    for (;;) {
        // A stop signal (Ctrl-C) is a no: the wait in poll ends at it, where a read would be
        // restarted (StopSignals asks for that) and wait on.
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (::poll(&input, 1, -1) < 0 && errno != EINTR)
            return false;
        if (StopSignals::requested()) {
            writeStderr("\n");
            return false;
        }
        if (!(input.revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        const ssize_t got = ::read(STDIN_FILENO, &byte, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            // The end of input leaves the cursor after the question: the next line starts anew.
            writeStderr("\n");
            return false;
        }
        if (byte == '\n')
            break;
        answer.push_back(byte);
    }
    const std::size_t first = answer.find_first_not_of(" \t\r");
    const std::size_t last = answer.find_last_not_of(" \t\r");
    std::string word = first == std::string::npos ? "" : answer.substr(first, last - first + 1);
    for (char& c : word)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word == "y" || word == "yes";
}

std::string renameQuestionText(std::size_t entries, const std::string& folder) {
    return "Rename " + groupedCount(entries) + (entries == 1 ? " entry" : " entries") + " in " +
           folder + "? [y/N] ";
}

} // namespace extora
