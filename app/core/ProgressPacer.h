#pragma once

#include <chrono>
#include <cstddef>

namespace extora {

// Decides when a long run shows its progress: not before `delay` has passed since start(), then
// at most once per `interval`. Asked once per line, it reads the clock only every 64 lines, so
// a run of a million lines pays for about sixteen thousand clock reads.
class ProgressPacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit ProgressPacer(Clock::duration delay = std::chrono::milliseconds(250),
                           Clock::duration interval = std::chrono::milliseconds(100))
        : delay_(delay), interval_(interval) {}

    void start() {
        lines_ = 0;
        showing_ = false;
        next_ = Clock::now() + delay_;
    }
    // True when progress is due now; `showing()` is true from the first such answer on.
    bool lineAdded() {
        if ((++lines_ & 63) != 0)
            return false;
        const Clock::time_point now = Clock::now();
        if (now < next_)
            return false;
        next_ = now + interval_;
        showing_ = true;
        return true;
    }
    bool showing() const { return showing_; }

private:
    Clock::duration delay_;
    Clock::duration interval_;
    Clock::time_point next_{};
    std::size_t lines_ = 0;
    bool showing_ = false;
};

} // namespace extora
