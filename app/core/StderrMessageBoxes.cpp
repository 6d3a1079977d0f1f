#include "app/core/StderrMessageBoxes.h"

#include "app/core/TerminalText.h"

#include <cstdio>
#include <unistd.h>

namespace extora {

void StderrMessageBoxes::show(MessageKind, const std::string& text) {
    const std::string shown = writesToTerminal(STDERR_FILENO) ? terminalText(text) : text;
    std::fwrite(shown.data(), 1, shown.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

} // namespace extora
