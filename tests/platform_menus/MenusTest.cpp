/*
 * Checks the Windows-style menu calls on the platform's own menu model, and how that model is
 * shown through Qt. A fixture builds one menu with a submenu for each test and afterwards checks
 * that no menu is left alive. Tests of TrackPopupMenu put a scripted tracker in place of a real
 * popup, while those of QMenuTracker::fill inspect the QMenu it builds without opening it.
 */
#include "platform/menus/Menus.h"

#include "platform/menus/MenuTracker.h"
#include "platform/menus/QMenuTracker.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <string_view>

namespace {

// Reads a caption by position and checks that the returned count equals the text's length. The
// buffer starts as "x", so an expected "" proves that the call wrote a terminator, even for a
// position past the end. maxCount may not exceed the buffer's 256 bytes.
std::string caption(HMENU menu, UINT position, int maxCount = 256) {
    char buffer[256] = "x";
    const int n = GetMenuStringA(menu, position, buffer, maxCount, MF_BYPOSITION);
    EXPECT_EQ(n, static_cast<int>(std::string(buffer).size()));
    return buffer;
}

// Stands in for a real popup: it notes where and for which window the menu was to open, then
// answers with what choose returns. choose has to be set first, since calling an empty
// std::function throws.
class ScriptedTracker : public platform::MenuTracker {
public:
    std::function<UINT(HMENU)> choose;
    QPoint point;
    HWND owner = nullptr;
    UINT track(HMENU menu, QPoint screenPoint, HWND ownerWindow) override {
        point = screenPoint;
        owner = ownerWindow;
        return choose(menu);
    }
};

// A menu of: "Open(&O)" 1, separator, grayed "Cut" 2, disabled checked "Copy" 3, submenu "Send"
// holding "a" 10 and "b" 11.
class MenusTest : public testing::Test {
protected:
    void SetUp() override {
        // Counted before the fixture's own menus are made, so TearDown can expect exactly this
        // number again.
        before = platform::liveMenuCount();
        menu = CreatePopupMenu();
        sub = CreatePopupMenu();
        ASSERT_TRUE(AppendMenuA(menu, MF_STRING, 1, "Open(&O)"));
        ASSERT_TRUE(AppendMenuA(menu, MF_SEPARATOR, 0, nullptr));
        ASSERT_TRUE(AppendMenuA(menu, MF_STRING | MF_GRAYED, 2, "Cut"));
        ASSERT_TRUE(AppendMenuA(menu, MF_STRING | MF_DISABLED | MF_CHECKED, 3, "Copy"));
        ASSERT_TRUE(AppendMenuA(sub, MF_STRING, 10, "a"));
        ASSERT_TRUE(AppendMenuA(sub, MF_STRING, 11, "b"));
        // With MF_POPUP the id argument carries the submenu's handle. From here on menu owns sub,
        // so nothing else destroys sub.
        ASSERT_TRUE(AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "Send"));
    }
    void TearDown() override {
        // This has to take sub along, or the count below would be one too high. In the test that
        // deletes the submenu's item, sub is already gone by now.
        DestroyMenu(menu);
        EXPECT_EQ(platform::liveMenuCount(), before) << "a menu was not destroyed";
    }
    int before = 0;
    HMENU menu = nullptr;
    HMENU sub = nullptr;
};

TEST_F(MenusTest, StatesCaptionsAndIdsByPosition) {
    struct Row {
        const char* name;
        UINT position;
        UINT state;
        const char* caption;
        UINT id;
    };
    // A submenu's state holds the flags in the low byte and its item count above them, so two
    // items give 0x10 | 0x200 = 0x210. A submenu has no command id and answers 0xFFFFFFFF, the
    // same value as a position past the end.
    const Row rows[] = {
        {"command", 0, MF_STRING, "Open(&O)", 1},
        {"separator", 1, MF_SEPARATOR, "", 0},
        {"grayed", 2, MF_GRAYED, "Cut", 2},
        {"disabled and checked", 3, MF_DISABLED | MF_CHECKED, "Copy", 3},
        {"submenu with two items", 4, MF_POPUP | (2u << 8), "Send", 0xFFFFFFFFu},
        {"past the end", 5, 0xFFFFFFFFu, "", 0xFFFFFFFFu},
    };
    ASSERT_EQ(GetMenuItemCount(menu), 5);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(GetMenuState(menu, row.position, MF_BYPOSITION), row.state);
        EXPECT_EQ(caption(menu, row.position), row.caption);
        EXPECT_EQ(GetMenuItemID(menu, static_cast<int>(row.position)), row.id);
    }
    EXPECT_EQ(GetSubMenu(menu, 4), sub);
    EXPECT_EQ(GetSubMenu(menu, 0), nullptr);
}

TEST_F(MenusTest, CaptionIsCutToTheBufferAndLengthIsGivenWithoutOne) {
    // The limit of 5 includes the terminator, which leaves four characters of "Open(&O)".
    EXPECT_EQ(caption(menu, 0, 5), "Open");
    // Without a buffer the call returns the full length, 8, not counting a terminator.
    EXPECT_EQ(GetMenuStringA(menu, 0, nullptr, 0, MF_BYPOSITION), 8);
}

TEST_F(MenusTest, ByCommandSearchesSubmenus) {
    EXPECT_EQ(GetMenuState(menu, 11, MF_BYCOMMAND), MF_STRING);
    char buffer[16];
    EXPECT_EQ(GetMenuStringA(menu, 11, buffer, 16, MF_BYCOMMAND), 1);
    EXPECT_STREQ(buffer, "b");
    // Command 10 lies in sub, so deleting it through menu shortens sub from two items to one.
    EXPECT_TRUE(DeleteMenu(menu, 10, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuItemCount(sub), 1);
    EXPECT_EQ(GetMenuState(menu, 99, MF_BYCOMMAND), 0xFFFFFFFFu);
}

TEST_F(MenusTest, DeletingASubmenuItemDestroysTheSubmenu) {
    const int live = platform::liveMenuCount();
    EXPECT_TRUE(DeleteMenu(menu, 4, MF_BYPOSITION));
    EXPECT_EQ(platform::liveMenuCount(), live - 1);
    // The variable still holds the old handle value; the call has to recognise it as dead and
    // answer -1.
    EXPECT_EQ(GetMenuItemCount(sub), -1) << "the submenu's handle must be dead";
    // Four items remain, at positions 0 to 3, so position 4 no longer exists.
    EXPECT_FALSE(DeleteMenu(menu, 4, MF_BYPOSITION));
}

TEST_F(MenusTest, InsertByPositionAndRefusedSubmenus) {
    EXPECT_TRUE(InsertMenuA(menu, 0, MF_BYPOSITION | MF_STRING, 7, "first"));
    // A position past the end appends. The menu then has seven items, which puts this one at
    // position 6.
    EXPECT_TRUE(InsertMenuA(menu, 100, MF_BYPOSITION | MF_STRING, 8, "last"));
    EXPECT_EQ(caption(menu, 0), "first");
    EXPECT_EQ(caption(menu, 6), "last");
    EXPECT_FALSE(AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "again"))
        << "a submenu already placed";
    // A menu placed in itself would form a loop, and a search through submenus could follow it
    // without end.
    EXPECT_FALSE(AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), "itself"));
}

TEST(MenuHandles, DestroyedOrForeignHandlesFail) {
    HMENU menu = CreatePopupMenu();
    // All calls but the last get this destroyed handle and have to return their failure value:
    // false, -1, 0xFFFFFFFF or 0, depending on the call.
    ASSERT_TRUE(DestroyMenu(menu));
    EXPECT_FALSE(DestroyMenu(menu));
    EXPECT_EQ(GetMenuItemCount(menu), -1);
    EXPECT_FALSE(AppendMenuA(menu, MF_STRING, 1, "x"));
    EXPECT_EQ(GetMenuState(menu, 0, MF_BYPOSITION), 0xFFFFFFFFu);
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, nullptr, nullptr), 0);
    EXPECT_EQ(GetMenuItemCount(nullptr), -1);
}

TEST_F(MenusTest, TrackPopupMenuReturnsTheTrackersChoice) {
    ScriptedTracker tracker;
    platform::Service<platform::MenuTracker>::Override installed(tracker);
    // Answers 11 just for the fixture's menu, so the result also proves that the right handle
    // reached the tracker.
    tracker.choose = [&](HMENU shown) { return shown == menu ? 11u : 0u; };
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, 30, 40, 0, nullptr, nullptr),
              11);
    EXPECT_EQ(tracker.point, QPoint(30, 40));
    // Without TPM_RETURNCMD the result reports success as 1 and not the chosen id, 11.
    EXPECT_EQ(TrackPopupMenu(menu, 0, 0, 0, 0, nullptr, nullptr), 1) << "chosen, not returned";
    tracker.choose = [](HMENU) { return 0u; };
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, nullptr, nullptr), 0);
}

TEST_F(MenusTest, QMenuShowsTheModel) {
    QMenu shown;
    // Each command's id travels in its action's data, which is how a chosen action leads back to
    // the menu's command.
    platform::QMenuTracker::fill(shown, menu);
    const QList<QAction*> actions = shown.actions();
    ASSERT_EQ(actions.size(), 5);
    EXPECT_EQ(actions[0]->text(), "Open(&O)");
    EXPECT_EQ(actions[0]->data().toUInt(), 1u);
    EXPECT_TRUE(actions[0]->isEnabled());
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_FALSE(actions[2]->isEnabled());
    EXPECT_FALSE(actions[3]->isEnabled());
    EXPECT_TRUE(actions[3]->isChecked());
    ASSERT_NE(actions[4]->menu(), nullptr);
    EXPECT_EQ(actions[4]->text(), "Send");
    ASSERT_EQ(actions[4]->menu()->actions().size(), 2);
    EXPECT_EQ(actions[4]->menu()->actions()[1]->data().toUInt(), 11u);
}

// A translator for one caption of the shell's menus.
class OneCaption : public QTranslator {
public:
    // Qt does not install a translator that reports itself empty, and one without a loaded file
    // does so by default.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        // A null QString tells Qt that there is no translation here, so the source text is used.
        return std::string_view(context) == "ShellMenu" && std::string_view(source) == "Open(&O)"
                   ? QStringLiteral("&Open")
                   : QString();
    }
};

// The shell's own captions show translated; any other caption (a Send To place, named after a
// file) shows as every control shows names, an odd byte as "\xHH".
TEST(QMenuCaptions, AreTranslatedOrShownAsEveryControlShowsNames) {
    OneCaption translator;
    QCoreApplication::installTranslator(&translator);
    struct Row {
        const char* name;
        std::string caption;
        const char* shown;
    };
    // A backslash in a name is itself shown as \x5C, so the text a\x41 cannot be mistaken for an
    // escaped byte. The row with the shortcut has to stay last, because the checks below look for
    // F5 on the last action.
    const Row rows[] = {
        {"translated", "Open(&O)", "&Open"},
        {"undecodable", "caf\xE9", "caf\\xE9"},
        {"utf8", "caf\xC3\xA9", "café"},
        {"escape-like", "a\\x41", "a\\x5Cx41"},
        {"a key after a tab shows as the shortcut", "Refresh(&E)\tF5", "Refresh(&E)"},
    };
    HMENU menu = CreatePopupMenu();
    for (const Row& row : rows)
        ASSERT_TRUE(AppendMenuA(menu, MF_STRING, 1, row.caption.c_str()));
    QMenu shown;
    platform::QMenuTracker::fill(shown, menu);
    // The menu and the translator go before the texts are read, so fill must have copied and
    // translated the captions by then.
    DestroyMenu(menu);
    QCoreApplication::removeTranslator(&translator);
    const QList<QAction*> actions = shown.actions();
    ASSERT_EQ(actions.size(), std::size(rows));
    EXPECT_EQ(actions.back()->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_TRUE(actions.back()->isShortcutVisibleInContextMenu());
    for (std::size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(actions[static_cast<qsizetype>(i)]->text(), QString::fromUtf8(rows[i].shown))
            << rows[i].name;
}

} // namespace
