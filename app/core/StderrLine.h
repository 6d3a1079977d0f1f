#pragma once

#include <string_view>

namespace extora {

// Writes `line` and a line feed to stderr in one write: escaped as terminalText does where stderr
// is a terminal, so that a name read from disk cannot drive it, and the raw bytes elsewhere.
void writeStderrLine(std::string_view line);

} // namespace extora
