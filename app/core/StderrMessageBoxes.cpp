#include "app/core/StderrMessageBoxes.h"

#include <cstdio>

namespace extora {

void StderrMessageBoxes::show(MessageKind, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

} // namespace extora
