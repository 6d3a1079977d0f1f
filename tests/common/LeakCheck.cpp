/*
 * Takes two counts at construction and compares them again on request, by equality, so a count
 * that has dropped fails the test too.
 */
#include "LeakCheck.h"

#include "platform/com/TaskAllocator.h"
#include "platform/menus/Menus.h"

#include <gtest/gtest.h>

LeakCheck::LeakCheck()
    : blocks_(platform::TaskAllocator::instance().liveBlocks()), menus_(platform::liveMenuCount()) {
}

void LeakCheck::expectNone() const {
    EXPECT_EQ(platform::TaskAllocator::instance().liveBlocks(), blocks_)
        << "identifier lists left unfreed";
    EXPECT_EQ(platform::liveMenuCount(), menus_) << "menus left undestroyed";
}
