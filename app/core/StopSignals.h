#pragma once

#include <csignal>

namespace extora {

// While one lives, SIGINT and SIGTERM no longer end the process at once: they are noted, and a
// run without a window asks requested() between two renames (BatchRunHost::stopRequested), so
// that it stops there with its journal's outcomes and end record written. The handlers before it
// come back when it goes. One at a time; not for the window, whose toolkit owns its signals.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Whether a stop signal came since the first StopSignals was made.
    static bool requested();

private:
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
};

} // namespace extora
