/*
 * Checks the counting of OleInitialize and OleUninitialize, and that a ShellMenuUnit holds one
 * start and the context menu factory for its lifetime. Counts are compared with the value found on
 * entry, since OLE may already be started.
 */
#include "platform/ole/Ole.h"

#include "platform/shell/UiObjectFactories.h"
#include "shell_menu/ShellMenuUnit.h"

#include <gtest/gtest.h>

TEST(Ole, StartsAndEndsCounted) {
    const int before = platform::oleInitializeCount();
    const HRESULT first = OleInitialize(nullptr);
    EXPECT_EQ(first, before == 0 ? S_OK : S_FALSE);
    EXPECT_EQ(OleInitialize(nullptr), S_FALSE);
    int reserved = 0;
    EXPECT_EQ(OleInitialize(&reserved), E_INVALIDARG);
    // Three calls but two counted: the refused one needs no matching end.
    EXPECT_EQ(platform::oleInitializeCount(), before + 2);
    OleUninitialize();
    OleUninitialize();
    EXPECT_EQ(platform::oleInitializeCount(), before);
    // With an outside start still open, the extra end would take that one away.
    if (before == 0) {
        OleUninitialize();
        EXPECT_EQ(platform::oleInitializeCount(), 0) << "an extra end must not go below zero";
    }
}

TEST(ShellMenuUnit, StartsOleAndContextMenusAndEndsThem) {
    const int before = platform::oleInitializeCount();
    EXPECT_FALSE(platform::uiObjectFactory(IID_IContextMenu));
    {
        ShellMenuUnit unit;
        EXPECT_EQ(platform::oleInitializeCount(), before + 1);
        EXPECT_TRUE(platform::uiObjectFactory(IID_IContextMenu));
    }
    EXPECT_EQ(platform::oleInitializeCount(), before);
    EXPECT_FALSE(platform::uiObjectFactory(IID_IContextMenu));
}
