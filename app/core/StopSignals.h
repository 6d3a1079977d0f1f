#pragma once

#include "platform/fs/UniqueFd.h"

#include <csignal>

namespace extora {

// While one lives, SIGINT and SIGTERM no longer end the process at once: they are noted, and a
// run asks requested() between two renames (BatchRunHost::stopRequested, TForm1), so that it
// stops there with its journal's outcomes and end record written. An event loop learns of a
// signal by watching wakeFd(), which becomes readable at each one. The handlers before it come
// back when it goes. One at a time.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Whether a stop signal came since the newest StopSignals was made.
    static bool requested();
    // A descriptor that is readable once a stop signal came (a byte for each; the reader drains
    // it); -1 where no pipe could be made, where only requested() tells.
    int wakeFd() const { return wakeRead_.get(); }

private:
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
    platform::UniqueFd wakeRead_;
    platform::UniqueFd wakeWrite_;
};

} // namespace extora
