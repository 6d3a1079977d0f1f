/*
 * Ignores the message kind, so all kinds look alike on stderr.
 */
#include "app/core/StderrMessageBoxes.h"

#include "app/core/StderrLine.h"

namespace extora {

void StderrMessageBoxes::show(MessageKind, const std::string& text) {
    writeStderrLine(text);
}

} // namespace extora
