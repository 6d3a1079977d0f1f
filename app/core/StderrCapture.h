#pragma once

#include "platform/fs/UniqueFd.h"

#include <string>

namespace extora {

// Holds back what is written to stderr (descriptor 2) from construction until finish(), in a
// file in memory, so that the caller decides afterwards whether it is shown. Used while the
// windowing system is tried: its notes about a display that cannot be reached are replaced by
// one line of the program's own. Where no such file can be made, nothing is held back.
class StderrCapture {
public:
    StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;
    ~StderrCapture();

    // Puts the original stderr back and returns what was written meanwhile; later calls return
    // an empty text.
    std::string finish();

private:
    platform::UniqueFd original_;
    platform::UniqueFd held_;
};

} // namespace extora
