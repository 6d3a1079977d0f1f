#pragma once

namespace extora {

// Exit statuses of the program, with a display or without; a worse (higher) status is never
// lowered by a later event.
enum class ExitStatus {
    NormalEnd = 0, // the run completed without a failed rename
    RenamesFailed = 1,
    Stopped = 2, // a check stopped the run, the parameter file could not be opened or written, or
                 // nothing was asked for
    ResultListIncomplete = 3, // the run ended, but its result list could not be written in full
};

inline ExitStatus worse(ExitStatus a, ExitStatus b) {
    return static_cast<int>(a) >= static_cast<int>(b) ? a : b;
}

} // namespace extora
