#pragma once

#include "app/core/MessageBoxes.h"

namespace extora {

// The message boxes of a run without a display: each message is written to stderr as its text on
// one line (escaped as terminalText does where stderr is a terminal) and counts as answered with
// "OK" at once.
class StderrMessageBoxes : public MessageBoxes {
public:
    void show(MessageKind kind, const std::string& text) override;
};

} // namespace extora
