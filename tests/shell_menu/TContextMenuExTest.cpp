/*
 * Tests the context menu component: which arguments `Popup` refuses, how a chosen id becomes a
 * command, how `FindMenuItem` matches captions, and when `InvokeItemCommand` runs or reports
 * failure. Some tests use real files and the real file menu; others pass a fake folder whose menu,
 * attributes and results the test sets and which records the verbs invoked. `tracker.choose` plays
 * the user: 0 dismisses the menu, and an ordinary id n runs verb n - 1. Refusal, dismissal and a
 * failed command all return false, so the records of calls, verbs and messages tell them apart.
 */
#include "ComponentFixture.h"
#include "platform/com/TaskAllocator.h"
#include "platform/commands/FileContextMenu.h"
#include "platform/shell/UiObjectFactories.h"

namespace {

const std::pair<std::string, std::string> failedMessage{" InvokeCommand failed! ",
                                                        " TContextMenuEx component version 2.05"};

class TContextMenuExTest : public ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        for (const char* name : {"a.txt", "b.txt", "c.txt"})
            writeFile(work + "/" + name, name);
    }
};

TEST_F(TContextMenuExTest, RefusedArgumentsShowNothing) {
    IShellFolder* folder = folderAt(work);
    LPCITEMIDLIST items = packed(folder, {"a.txt", "b.txt"});
    struct Row {
        const char* name;
        bool withOwner, withFolder, withItems;
        int count;
    };
    // Each row breaks one argument and keeps the others valid: the null rows use count 1, and 3 is
    // one more than the two items packed above.
    const Row rows[] = {
        {"count 0", true, true, true, 0},
        {"count 1025", true, true, true, 1025},
        {"negative count", true, true, true, -1},
        {"null owner", false, true, true, 1},
        {"null folder", true, false, true, 1},
        {"null items", true, true, false, 1},
        {"count beyond the packed items", true, true, true, 3},
    };
    tracker.choose = [](HMENU) { return 1u; };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Taken anew for each row, so a list copied before the refusal and not freed is pinned to
        // the row that caused it.
        const long blocks = platform::TaskAllocator::instance().liveBlocks();
        EXPECT_FALSE(component.Popup(row.withOwner ? &owner : nullptr,
                                     row.withFolder ? folder : nullptr,
                                     row.withItems ? items : nullptr, row.count, QPoint(1, 2)));
        EXPECT_EQ(platform::TaskAllocator::instance().liveBlocks(), blocks) << "copies freed";
    }
    EXPECT_EQ(tracker.calls, 0);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(seams.opened.empty());
}

TEST_F(TContextMenuExTest, CountTakesTheFirstItemsOnly) {
    std::vector<std::vector<std::string>> asked;
    // Puts a recording factory in front of the real one. It notes the names of the items passed,
    // then hands the call on to `FileContextMenu::create`, so the popup still gets a real menu.
    const platform::UiObjectFactory real = platform::registerUiObjectFactory(
        IID_IContextMenu,
        [&](HWND owner, IShellFolder* folder, UINT count, LPCITEMIDLIST* items, void** object) {
            std::vector<std::string> names;
            for (UINT i = 0; i < count; ++i) {
                std::string name;
                STRRET answer{};
                folder->GetDisplayNameOf(items[i], SHGDN_INFOLDER, &answer);
                EXPECT_EQ(answer.uType, STRRET_OFFSET);
                // STRRET_OFFSET means the name lies inside the item itself, `uOffset` bytes from
                // its start, so there is no separate string to free.
                names.push_back(reinterpret_cast<const char*>(items[i]) + answer.uOffset);
            }
            asked.push_back(names);
            return platform::FileContextMenu::create(owner, folder, count, items, object);
        });
    IShellFolder* folder = folderAt(work);
    LPCITEMIDLIST items = packed(folder, {"a.txt", "b.txt", "c.txt"});
    EXPECT_FALSE(component.Popup(&owner, folder, items, 1, QPoint()));
    EXPECT_FALSE(component.Popup(&owner, folder, items, 3, QPoint()));
    // The registration is not tied to this scope and the lambda refers to the local `asked`, so
    // the previous factory must go back before the test ends. The checks above use EXPECT, which
    // continues after a failure, so this line is still reached.
    platform::registerUiObjectFactory(IID_IContextMenu, real);
    EXPECT_EQ(asked,
              (std::vector<std::vector<std::string>>{{"a.txt"}, {"a.txt", "b.txt", "c.txt"}}));
    EXPECT_EQ(tracker.calls, 2);
    EXPECT_TRUE(messages.shown.empty()) << "dismissing is no failure";
}

TEST_F(TContextMenuExTest, AChosenCommandRunsWithVerbIdMinusOne) {
    IShellFolder* folder = folderAt(work);
    LPCITEMIDLIST items = packed(folder, {"b.txt", "a.txt"});
    // Menu id 26 becomes verb 25. The clipboard must list b.txt before a.txt, the order in which
    // the items were packed.
    tracker.choose = [](HMENU) { return 26u; }; // copy
    EXPECT_TRUE(component.Popup(&owner, folder, items, 2, QPoint(5, 5)));
    platform::ClipboardFiles files;
    ASSERT_TRUE(platform::filesOnClipboard(files));
    EXPECT_EQ(files.paths, (std::vector<std::string>{work + "/b.txt", work + "/a.txt"}));
}

TEST(FindMenuItem, FirstOccurrenceAtThePositionOnEligibleItemsOnly) {
    struct Item {
        const char* caption;
        UINT state;
        int submenuItems; // -1: none
    };
    struct Row {
        const char* name;
        std::vector<Item> items;
        const char* text;
        // Byte position in the caption, counted from 1: in "Send(&N)" the text "(&N)" starts at 5.
        int position;
        // Item position, also counted from 1, or -1 for no match; a match on the second item gives
        // 2.
        int expected;
    };
    const Row rows[] = {
        {"key first at byte 5", {{"Open(&O)", 0, -1}, {"Send(&N)", 0, 1}}, "(&N)", 5, 2},
        {"byte 3 then 5 does not match", {{"ab(&N)(&N)", 0, -1}}, "(&N)", 5, -1},
        {"byte 7 does not match, a later item does",
         {{"Sendto(&N)", 0, -1}, {"Send(&N)", 0, -1}},
         "(&N)",
         5,
         2},
        {"grayed never matches", {{"Send(&N)", MF_GRAYED, -1}}, "(&N)", 5, -1},
        {"disabled never matches", {{"Send(&N)", MF_DISABLED, -1}}, "(&N)", 5, -1},
        {"separator never matches", {{nullptr, MF_SEPARATOR, -1}}, "", 1, -1},
        {"grayed submenu never matches", {{"Send(&N)", MF_GRAYED, 1}}, "(&N)", 5, -1},
        {"submenu of eight items is no separator", {{"Send(&N)", 0, 8}}, "(&N)", 5, 1},
        {"paste key at byte 9", {{"Paste(&P)", 0, -1}, {"Paste in(&P)", 0, -1}}, "(&P)", 9, 2},
        {"case matters", {{"Send(&n)", 0, -1}}, "(&N)", 5, -1},
        {"submenus are not entered", {{"Menu", 0, 3}}, "inner", 1, -1},
        {"empty menu", {}, "(&N)", 5, -1},
    };
    TContextMenuEx component;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HMENU menu = CreatePopupMenu();
        for (const Item& item : row.items) {
            if (item.submenuItems >= 0) {
                HMENU sub = CreatePopupMenu();
                // GetMenuState gives a submenu's item count in the high byte. Eight items make
                // 0x0800, the value of MF_SEPARATOR, so a plain flag test would take such an item
                // for a separator; the eight-item row covers this.
                for (int i = 0; i < item.submenuItems; ++i)
                    AppendMenuA(sub, MF_STRING, 100 + static_cast<UINT>(i), "inner");
                AppendMenuA(menu, MF_POPUP | item.state, reinterpret_cast<UINT_PTR>(sub),
                            item.caption);
            } else {
                AppendMenuA(menu, item.state, 1, item.caption);
            }
        }
        EXPECT_EQ(component.FindMenuItem(menu, row.text, row.position), row.expected);
        DestroyMenu(menu);
    }
    EXPECT_EQ(component.FindMenuItem(nullptr, "(&N)", 5), -1);
}

// Menus the shell might make, through a stand-in menu object.
class FakeMenuTest : public ComponentFixture {
protected:
    ComPtr<FakeFolder> fake = ComPtr<FakeFolder>::adopt(new FakeFolder);
    // The item list comes from the real work folder, while the tests pass the fake folder along
    // with it, so the menu and the results are the fake's.
    LPCITEMIDLIST item() {
        writeFile(work + "/f.txt", "f");
        return packed(folderAt(work), {"f.txt"});
    }
};

TEST_F(FakeMenuTest, WithoutASendToItemTheMenuStaysAsMadeAndIdsAreOrdinary) {
    // Neither of the first two captions has "(&N)" at byte 5: "Send to" lacks it, and in
    // "Envoyer(&N)" it starts at byte 8. Each submenu keeps its one placeholder, hence the sum of
    // 2, and id 1525 runs as ordinary verb 1524.
    fake->menuItems = {{"Send to", 0, MF_STRING, 1},
                       {"Envoyer(&N)", 0, MF_STRING, 1},
                       {"Open(&O)", 4, MF_STRING, -1}};
    fake->attributes = SFGAO_CANCOPY;
    LPCITEMIDLIST items = item();
    int placeholders = -1;
    tracker.choose = [&](HMENU menu) {
        placeholders =
            GetMenuItemCount(GetSubMenu(menu, 0)) + GetMenuItemCount(GetSubMenu(menu, 1));
        return TContextMenuEx::sendToFirstId;
    };
    EXPECT_TRUE(component.Popup(&owner, fake.get(), items, 1, QPoint()));
    EXPECT_EQ(placeholders, 2) << "no submenu was touched";
    EXPECT_EQ(fake->verbs, std::vector<UINT>{TContextMenuEx::sendToFirstId - 1});
}

TEST_F(FakeMenuTest, ASendToItemWithoutSubmenuTurnsSendToOff) {
    // The first item matches but has no submenu. The second has its key at byte 5 too, yet its
    // placeholder must remain, and id 41 runs verb 40 as usual.
    fake->menuItems = {{"Send(&N)", 40, MF_STRING, -1}, {"Send(&T)", 0, MF_STRING, 1}};
    LPCITEMIDLIST items = item();
    int submenuCount = -1;
    tracker.choose = [&](HMENU menu) {
        submenuCount = GetMenuItemCount(GetSubMenu(menu, 1));
        return 41u;
    };
    EXPECT_TRUE(component.Popup(&owner, fake.get(), items, 1, QPoint()));
    EXPECT_EQ(submenuCount, 1) << "(&T) is not tried";
    EXPECT_EQ(fake->verbs, std::vector<UINT>{40u});
}

TEST_F(FakeMenuTest, AFailedCommandShowsTheOneMessage) {
    fake->menuItems = {{"Open(&O)", 0, MF_STRING, -1}};
    fake->invokeResult = E_FAIL;
    LPCITEMIDLIST items = item();
    tracker.choose = [](HMENU) { return 1u; };
    EXPECT_FALSE(component.Popup(&owner, fake.get(), items, 1, QPoint()));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], failedMessage);
    // The fake would still fail, so unchanged message and verb counts show that dismissal invokes
    // nothing.
    tracker.choose = [](HMENU) { return 0u; };
    EXPECT_FALSE(component.Popup(&owner, fake.get(), items, 1, QPoint()));
    EXPECT_EQ(messages.shown.size(), 1u) << "dismissed: no message";
    EXPECT_EQ(fake->verbs.size(), 1u);
}

TEST_F(FakeMenuTest, InvokeItemCommandChecksAttributesAndThePasteItem) {
    const std::vector<FakeMenuItem> withPaste = {{"Paste in(&P)", 26, MF_STRING, -1}};
    struct Row {
        const char* name;
        int index;
        SFGAOF attributes;
        HRESULT attributesResult = S_OK;
        std::vector<FakeMenuItem> menu{};
        HRESULT invokeResult = S_OK;
        bool asksForMenu = false;
        bool expected = false;
        std::vector<UINT> verbs{};
        bool message = false;
    };
    // Indexes 0 to 4 each need one attribute: link, delete, property sheet, move, copy. Index 5
    // works without these but needs an enabled paste item in the menu, and 6 is refused. `0x177 &
    // ~SFGAO_CANLINK` is 0x173, so just the link bit is missing. S_FALSE is a COM success code,
    // yet the attributes count only when the answer is S_OK.
    const Row rows[] = {
        {.name = "index 0 without CANLINK", .index = 0, .attributes = 0x177 & ~SFGAO_CANLINK},
        {.name = "index 0 with CANLINK",
         .index = 0,
         .attributes = SFGAO_CANLINK,
         .asksForMenu = true,
         .expected = true,
         .verbs = {16}},
        {.name = "index 1 without CANDELETE", .index = 1, .attributes = SFGAO_CANLINK},
        {.name = "index 2 with HASPROPSHEET",
         .index = 2,
         .attributes = SFGAO_HASPROPSHEET,
         .asksForMenu = true,
         .expected = true,
         .verbs = {19}},
        {.name = "index 3 without CANMOVE", .index = 3, .attributes = SFGAO_CANCOPY},
        {.name = "index 4 with CANCOPY",
         .index = 4,
         .attributes = SFGAO_CANCOPY,
         .asksForMenu = true,
         .expected = true,
         .verbs = {25}},
        {.name = "attributes answered S_FALSE",
         .index = 4,
         .attributes = SFGAO_CANCOPY,
         .attributesResult = S_FALSE},
        {.name = "index 5 with a paste item",
         .index = 5,
         .attributes = 0,
         .menu = withPaste,
         .asksForMenu = true,
         .expected = true,
         .verbs = {26}},
        {.name = "index 5 without a paste item",
         .index = 5,
         .attributes = 0,
         .menu = {{"Open(&O)", 0, MF_STRING, -1}},
         .asksForMenu = true},
        {.name = "index 5 with a grayed paste item",
         .index = 5,
         .attributes = 0,
         .menu = {{"Paste in(&P)", 26, MF_GRAYED, -1}},
         .asksForMenu = true},
        {.name = "index 5, paste fails",
         .index = 5,
         .attributes = 0,
         .menu = withPaste,
         .invokeResult = E_FAIL,
         .asksForMenu = true,
         .verbs = {26},
         .message = true},
        {.name = "index 6", .index = 6, .attributes = 0x177, .menu = withPaste},
    };
    writeFile(work + "/f.txt", "f");
    LPCITEMIDLIST items = item();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new fake per row starts the request, verb and attribute records afresh; the message
        // list belongs to the fixture and is cleared by hand.
        ComPtr<FakeFolder> folder = ComPtr<FakeFolder>::adopt(new FakeFolder);
        folder->attributes = row.attributes;
        folder->attributesResult = row.attributesResult;
        folder->menuItems = row.menu;
        folder->invokeResult = row.invokeResult;
        messages.shown.clear();
        EXPECT_EQ(component.InvokeItemCommand(&owner, folder.get(), items,
                                              static_cast<std::uint8_t>(row.index)),
                  row.expected);
        EXPECT_EQ(folder->uiObjectRequests > 0, row.asksForMenu);
        EXPECT_EQ(folder->verbs, row.verbs);
        EXPECT_EQ(messages.shown.size(), row.message ? 1u : 0u);
        // Zero means the attributes were not asked for. When they are, the same mask is expected
        // whatever the index, not just the bit that index needs.
        if (row.index <= 5 && folder->askedAttributes != 0) {
            EXPECT_EQ(folder->askedAttributes, 0x800F0177u);
        }
    }
    ComPtr<FakeFolder> folder = ComPtr<FakeFolder>::adopt(new FakeFolder);
    EXPECT_FALSE(component.InvokeItemCommand(nullptr, folder.get(), items, 4));
    EXPECT_FALSE(component.InvokeItemCommand(&owner, nullptr, items, 4));
    EXPECT_FALSE(component.InvokeItemCommand(&owner, folder.get(), nullptr, 4));
    // Still zero, so the null arguments were refused before the folder was asked for attributes.
    EXPECT_EQ(folder->askedAttributes, 0u);
}

TEST(TContextMenuExProperties, CMFileNameCopiesLinesAndIgnoresNull) {
    TContextMenuEx component;
    QStringList lines{"a", "b"};
    component.setCMFileName(&lines);
    QStringList& owned = component.CMFileName();
    // Changing the caller's list after the call must not reach the component, which shows that it
    // keeps a copy.
    lines.append("c");
    EXPECT_EQ(owned, (QStringList{"a", "b"}));
    component.setCMFileName(nullptr);
    // The address check shows that null leaves the same list object in place, so the reference
    // taken earlier still refers to the component's list.
    EXPECT_EQ(&component.CMFileName(), &owned);
    EXPECT_EQ(owned.size(), 2);
}

} // namespace
