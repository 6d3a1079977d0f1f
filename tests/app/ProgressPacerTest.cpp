/*
 * Checks how often a progress pacer says an update is due, by feeding it lines in a tight loop and
 * counting the true results for different pairs of delay and interval.
 */
#include "app/core/ProgressPacer.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

int dueCount(extora::ProgressPacer& pacer, int lines) {
    int due = 0;
    for (int i = 0; i < lines; ++i)
        due += pacer.lineAdded();
    return due;
}

TEST(ProgressPacerTest, NothingBeforeTheDelayThenAtMostOncePerInterval) {
    extora::ProgressPacer quick(0ms, 0ms);
    quick.start();
    EXPECT_EQ(dueCount(quick, 640), 10) << "the clock is read every 64 lines";
    EXPECT_TRUE(quick.showing());

    extora::ProgressPacer slow(1h, 0ms);
    slow.start();
    EXPECT_EQ(dueCount(slow, 6400), 0);
    EXPECT_FALSE(slow.showing());

    // 6400 lines give 100 clock reads: the first is due at once, and the one-hour interval holds
    // back the other 99.
    extora::ProgressPacer spaced(0ms, 1h);
    spaced.start();
    EXPECT_EQ(dueCount(spaced, 6400), 1);

    extora::ProgressPacer later(20ms, 1h);
    later.start();
    EXPECT_EQ(dueCount(later, 640), 0);
    std::this_thread::sleep_for(25ms);
    EXPECT_EQ(dueCount(later, 640), 1);
}

} // namespace
