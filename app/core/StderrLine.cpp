/*
 * Joins the text and its line end in one string first, then flushes so that the line appears at
 * once.
 */
#include "app/core/StderrLine.h"

#include "app/core/TerminalText.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace extora {

void writeStderrLine(std::string_view line) {
    std::string shown = writesToTerminal(STDERR_FILENO) ? terminalText(line) : std::string(line);
    shown += '\n';
    std::fwrite(shown.data(), 1, shown.size(), stderr);
    std::fflush(stderr);
}

} // namespace extora
