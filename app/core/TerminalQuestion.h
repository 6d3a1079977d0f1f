#pragma once

#include <string>

namespace extora {

// A yes-or-no question to the person at the terminal ("-i"): the question on stderr (escaped as
// terminalText gives it, without a line end: the answer follows on the same line), the answer
// one line read from stdin. Only "y" or "yes" (any letter case, blanks around ignored) is a yes;
// an empty line, anything else, the end of input, a failed read and a stop signal noted by
// StopSignals (Ctrl-C) are a no. The caller makes
// sure stdin is a terminal.
bool askOnTerminal(const std::string& question);

// The question of "-i": "Rename 5,000 entries in DIR? [y/N] ".
std::string renameQuestionText(std::size_t entries, const std::string& folder);

} // namespace extora
