/*
 * Checks that OLE starts and ends are counted, measured from the count found on entry so that it
 * also holds where OLE is already started.
 */
#include "platform/ole/Ole.h"

#include <gtest/gtest.h>

TEST(Ole, StartsAndEndsCounted) {
    const int before = platform::oleInitializeCount();
    const HRESULT first = OleInitialize(nullptr);
    EXPECT_EQ(first, before == 0 ? S_OK : S_FALSE);
    EXPECT_EQ(OleInitialize(nullptr), S_FALSE);
    int reserved = 0;
    // A refused start adds nothing to the count, so two ends are enough.
    EXPECT_EQ(OleInitialize(&reserved), E_INVALIDARG);
    EXPECT_EQ(platform::oleInitializeCount(), before + 2);
    OleUninitialize();
    OleUninitialize();
    EXPECT_EQ(platform::oleInitializeCount(), before);
    if (before == 0) {
        OleUninitialize();
        EXPECT_EQ(platform::oleInitializeCount(), 0) << "an extra end must not go below zero";
    }
}
