// The tree keeps up with folders changed after it read them: a lookup that misses reads the folder
// again, F5 rereads the selected folder, the context menu's commands are followed by rereading
// the folders they may have changed, and changes outside to shown expanded folders are seen.
#include "ShellViewsFixture.h"
#include "shell_menu/TContextMenuEx.h"
#include "shell_views/FolderWatch.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

namespace {

// A context menu whose "command" is a step the test gives; it records what the tree showed while
// the menu was open.
class ScriptedContextMenu final : public TContextMenuEx {
public:
    explicit ScriptedContextMenu(TFolderView* tree) : tree_(tree) {}
    bool Popup(HWND, IShellFolder*, LPCITEMIDLIST, int, QPoint where) override {
        at = where;
        targetWhileOpen = tree_->MenuTarget();
        selectedWhileOpen = tree_->Selected();
        if (targetWhileOpen) {
            const QRect row = tree_->visualItemRect(targetWhileOpen);
            rowWhileOpen = QRect(tree_->viewport()->mapToGlobal(row.topLeft()), row.size());
            // A point of the row right of its text: only the row's background is drawn there.
            markWhileOpen =
                tree_->viewport()->grab().toImage().pixelColor(row.right() - 2, row.center().y());
        }
        if (command)
            command();
        return true;
    }
    std::function<void()> command;
    TFolderNode* targetWhileOpen = nullptr;
    TFolderNode* selectedWhileOpen = nullptr;
    QColor markWhileOpen;
    QPoint at; // where the menu opened (screen pixels)
    // The target's row on the screen while the menu was open: the rereading that follows the
    // menu may move it (an entry made or removed above it meanwhile).
    QRect rowWhileOpen;

private:
    TFolderView* tree_;
};

class KeepingUp : public ShellViewsTest {
protected:
    void load() {
        menu = new ScriptedContextMenu(tree);
        menu->setParent(form.get());
        tree->SetContextMenu(menu);
        ShellViewsTest::load();
        form->show();
        QObject::connect(tree, &TFolderView::OnRenamed,
                         [this](TFolderNode* node) { renamed.push_back(node); });
    }
    TFolderNode* select(const std::string& relative) {
        tree->SelectPath(path(relative));
        return tree->Selected();
    }
    void rightClick(const TFolderNode* node) {
        QTest::mouseClick(tree->viewport(), Qt::RightButton, {},
                          tree->visualItemRect(node).center());
    }
    ScriptedContextMenu* menu = nullptr;
    std::vector<TFolderNode*> renamed;
};

// Each way of looking for a folder made after its parent node was read finds it.
TEST_F(KeepingUp, ALookupThatMissesInAReadFolderReadsItOnceMore) {
    makeDir("a/old");
    makeDir("empty");
    load();
    TFolderNode* a = select("a");
    tree->Expand(a);
    TFolderNode* empty = select("empty");
    tree->Expand(empty);
    ASSERT_TRUE(a->Filled());
    ASSERT_FALSE(empty->HasChildren()) << "so never read: expanding it reads nothing";

    makeDir("a/new by path");
    makeDir("a/new by list");
    makeDir("a/new child");
    makeDir("empty/first");

    EXPECT_TRUE(tree->SelectPath(path("a/new by path")));
    EXPECT_EQ(selectedPath(), path("a/new by path"));
    EXPECT_TRUE(tree->SelectPath(path("empty/first")));
    EXPECT_EQ(selectedPath(), path("empty/first"));
    const IdListPtr list = parse(path("a/new by list"));
    tree->SelectIDList(list.get());
    EXPECT_EQ(selectedPath(), path("a/new by list"));
    tree->SetSelected(a);
    const IdListPtr item(LastItemID(parse(path("a/new child")).get()));
    tree->SelectChild(item.get());
    EXPECT_EQ(selectedPath(), path("a/new child"));

    EXPECT_EQ(childTexts(a),
              (std::vector<std::string>{"new by list", "new by path", "new child", "old"}))
        << "each folder once, in the shell's order";
    EXPECT_TRUE(empty->HasChildren());
    EXPECT_TRUE(messages.errors.empty());
}

// A reread keeps every node that still names a folder (with its children, expansion and the
// selection), deletes those that went and adds the new ones in order.
TEST_F(KeepingUp, F5RereadsTheSelectedFolderKeepingWhatStayed) {
    makeDir("a/keep/inner/deep");
    makeDir("a/go/sub");
    makeDir("a/unread");
    load();
    TFolderNode* inner = select("a/keep/inner");
    TFolderNode* keep = inner->Parent();
    TFolderNode* a = keep->Parent();
    TFolderNode* unread = child(a, "unread");
    ASSERT_FALSE(unread->HasChildren());
    tree->SetSelected(a);

    std::filesystem::remove_all(path("a/go"));
    makeDir("a/b new");
    makeDir("a/unread/now");
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_F5);

    EXPECT_EQ(childTexts(a), (std::vector<std::string>{"b new", "keep", "unread"}));
    EXPECT_EQ(child(a, "keep"), keep) << "the same node";
    EXPECT_TRUE(keep->isExpanded());
    EXPECT_EQ(child(keep, "inner"), inner);
    EXPECT_EQ(tree->Selected(), a);
    EXPECT_TRUE(unread->HasChildren()) << "the button of a folder never read follows the folder";
    tree->SetSelected(inner);
    EXPECT_EQ(selectedPath(), path("a/keep/inner"));
}

TEST_F(KeepingUp, ARereadThatDeletesTheSelectionsFolderSelectsTheRereadFolder) {
    makeDir("a/b/c");
    load();
    TFolderNode* c = select("a/b/c");
    TFolderNode* a = c->Parent()->Parent();
    std::filesystem::remove_all(path("a/b"));

    EXPECT_TRUE(tree->Reread(a));

    EXPECT_EQ(a->Count(), 0);
    EXPECT_FALSE(a->HasChildren());
    EXPECT_EQ(tree->Selected(), a);
    EXPECT_EQ(tree->CurrentNode(), a);
    EXPECT_EQ(combo->Data(combo->currentIndex())->Level, tree->Selected()->Level());
}

// A right click on "a/b" while "a/b/c" is selected, and a command that changes the disk.
struct CommandCase {
    const char* name;
    std::function<void(const std::string& root)> command;
    std::vector<std::string> childrenOfA;
    std::string bAfter; // the name b's node shows afterwards; empty when it went
    std::vector<std::string> childrenOfB;
    std::string selectedAfter; // below the temporary folder
    bool followedRename;
};

class MenuCommands : public KeepingUp, public testing::WithParamInterface<CommandCase> {};

TEST_P(MenuCommands, RereadTheFoldersTheyChanged) {
    const CommandCase& c = GetParam();
    makeDir("a/b/c/d");
    makeDir("a/other");
    load();
    TFolderNode* cNode = select("a/b/c");
    TFolderNode* b = cNode->Parent();
    TFolderNode* a = b->Parent();
    tree->Expand(b);
    const QColor base = tree->viewport()->palette().color(QPalette::Base);
    menu->command = [&] { c.command(temp.path()); };

    rightClick(child(a, "b"));

    EXPECT_EQ(menu->targetWhileOpen, b) << "the clicked node is the menu's";
    EXPECT_EQ(menu->selectedWhileOpen, cNode) << "the selection stays";
    EXPECT_NE(menu->markWhileOpen, base) << "the target is marked";
    EXPECT_EQ(tree->MenuTarget(), nullptr);
    EXPECT_EQ(childTexts(a), c.childrenOfA);
    EXPECT_EQ(selectedPath(), path(c.selectedAfter));
    if (c.followedRename) {
        EXPECT_EQ(a->Item(0), b) << "the renamed node stays with its children";
        EXPECT_EQ(tree->Selected(), cNode);
        EXPECT_EQ(renamed, std::vector<TFolderNode*>{b});
        EXPECT_TRUE(sameItem(combo->Data(combo->currentIndex())->IDList.get(),
                             parse(path(c.selectedAfter)).get()))
            << "the combo box names the folder by its new path";
    } else {
        EXPECT_TRUE(renamed.empty());
    }
    if (!c.bAfter.empty()) {
        EXPECT_EQ(childTexts(child(a, c.bAfter)), c.childrenOfB);
    }
    EXPECT_TRUE(messages.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, MenuCommands,
    testing::Values(
        CommandCase{"Delete",
                    [](const std::string& root) { std::filesystem::remove_all(root + "/a/b"); },
                    {"other"},
                    "",
                    {},
                    "a",
                    false},
        CommandCase{"Rename",
                    [](const std::string& root) {
                        std::filesystem::rename(root + "/a/b", root + "/a/Ab renamed");
                    },
                    {"Ab renamed", "other"},
                    "Ab renamed",
                    {"c"},
                    "a/Ab renamed/c",
                    true},
        CommandCase{"CreateLink",
                    [](const std::string& root) {
                        std::filesystem::create_directory_symlink(root + "/a/b",
                                                                  root + "/a/Link to b");
                    },
                    {"b", "Link to b", "other"},
                    "b",
                    {"c"},
                    "a/b/c",
                    false},
        CommandCase{"PasteIn",
                    [](const std::string& root) {
                        std::filesystem::create_directories(root + "/a/b/pasted/inside");
                    },
                    {"b", "other"},
                    "b",
                    {"c", "pasted"},
                    "a/b/c",
                    false}),
    [](const testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

// A folder that was read and then collapsed: what a command of its menu put into it is there
// once it is expanded again.
struct IntoCollapsed {
    const char* name;
    std::function<void(const std::string& folder)> command;
    std::vector<std::string> childrenAfter;
};

class CommandsIntoACollapsedFolder : public KeepingUp,
                                     public testing::WithParamInterface<IntoCollapsed> {};

TEST_P(CommandsIntoACollapsedFolder, ShowWhenItIsExpandedAgain) {
    makeDir("a/x/old");
    load();
    TFolderNode* x = select("a/x");
    tree->Expand(x);
    ASSERT_TRUE(x->Filled());
    ASSERT_EQ(childTexts(x), std::vector<std::string>{"old"});
    tree->collapseItem(x);
    ASSERT_FALSE(x->isExpanded());
    const std::string folder = path("a/x");
    menu->command = [&] { GetParam().command(folder); };

    rightClick(x);
    tree->Expand(x);

    EXPECT_EQ(childTexts(x), GetParam().childrenAfter);
    EXPECT_TRUE(messages.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandsIntoACollapsedFolder,
    testing::Values(IntoCollapsed{"PasteIn",
                                  [](const std::string& folder) {
                                      std::filesystem::create_directories(folder +
                                                                          "/pasted/inside");
                                  },
                                  {"old", "pasted"}},
                    IntoCollapsed{"NewLink",
                                  [](const std::string& folder) {
                                      std::filesystem::create_directory_symlink(
                                          folder + "/old", folder + "/Link to old");
                                  },
                                  {"Link to old", "old"}}),
    [](const testing::TestParamInfo<IntoCollapsed>& info) { return info.param.name; });

} // namespace

namespace {

constexpr int watchTimeout = 10000; // ms: generous, the machine may be busy

void removeAll(const std::string& path) {
    std::filesystem::remove_all(path);
}

} // namespace

// What another program does to a shown folder appears by itself; what the user set up stays.
TEST_F(KeepingUp, ChangesOutsideToShownExpandedFoldersAppearKeepingSelectionExpansionAndScroll) {
    makeDir("a/keep/inner");
    makeDir("a/go");
    for (int i = 10; i < 70; ++i)
        makeDir("a/many " + std::to_string(i));
    load();
    TFolderNode* inner = select("a/keep/inner");
    TFolderNode* keep = inner->Parent();
    TFolderNode* a = keep->Parent();
    QScrollBar* scroll = tree->verticalScrollBar();
    scroll->setValue(scroll->maximum() / 2);
    const int scrolled = scroll->value();
    ASSERT_GT(scrolled, 0);
    const std::vector<std::string> watched = tree->WatchedFolders();
    EXPECT_NE(std::find(watched.begin(), watched.end(), path("a")), watched.end());
    EXPECT_NE(std::find(watched.begin(), watched.end(), path("a/keep")), watched.end());

    removeAll(path("a/go"));
    makeDir("a/new");
    makeDir("a/keep/beside");

    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return child(a, "new") && !child(a, "go") && child(keep, "beside"); }, watchTimeout));
    EXPECT_EQ(childTexts(a).size(), 62u);
    EXPECT_EQ(child(a, "keep"), keep) << "the same node";
    EXPECT_TRUE(keep->isExpanded());
    EXPECT_EQ(tree->Selected(), inner);
    EXPECT_EQ(scroll->value(), scrolled);
    EXPECT_TRUE(messages.errors.empty());
}

// A shown folder without subfolders gets its expand button when another program makes its first
// one, without F5.
TEST_F(KeepingUp, AShownFolderGetsItsExpandButtonWithItsFirstSubfolder) {
    makeDir("a/leaf");
    load();
    TFolderNode* a = select("a");
    tree->Expand(a);
    TFolderNode* leaf = child(a, "leaf");
    ASSERT_NE(leaf, nullptr);
    ASSERT_FALSE(leaf->HasChildren());
    makeDir("a/leaf/first");
    EXPECT_TRUE(QTest::qWaitFor([&] { return leaf->HasChildren(); }, watchTimeout));
    EXPECT_EQ(child(a, "leaf"), leaf) << "the same node";
    EXPECT_FALSE(leaf->Filled()) << "read only when opened";
}

// Deleted outside, the selected folder (or one of its parents) hands the selection to the nearest
// parent that is still there, silently: through the watch and through F5 alike.
struct GoneCase {
    const char* name;
    const char* removed;
    bool byF5;
};

class SelectionGone : public KeepingUp, public testing::WithParamInterface<GoneCase> {};

TEST_P(SelectionGone, MovesTheSelectionToTheNearestExistingParentWithoutAMessage) {
    makeDir("a/b/c/d");
    load();
    select("a/b/c/d");
    if (GetParam().byF5)
        tree->setFocus();

    removeAll(path(GetParam().removed));
    if (GetParam().byF5)
        QTest::keyClick(tree, Qt::Key_F5);

    const std::string parent = std::filesystem::path(path(GetParam().removed)).parent_path();
    ASSERT_TRUE(QTest::qWaitFor([&] { return selectedPath() == parent; }, watchTimeout))
        << selectedPath();
    EXPECT_EQ(tree->CurrentNode(), tree->Selected());
    EXPECT_TRUE(messages.errors.empty()) << messages.errors.front();
    EXPECT_EQ(combo->Data(combo->currentIndex())->Level, tree->Selected()->Level());
}

INSTANTIATE_TEST_SUITE_P(Ways, SelectionGone,
                         testing::Values(GoneCase{"ItselfSeenByTheWatch", "a/b/c/d", false},
                                         GoneCase{"AParentSeenByTheWatch", "a/b", false},
                                         GoneCase{"ItselfOnF5", "a/b/c/d", true},
                                         GoneCase{"AParentOnF5", "a/b", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A burst of changes in a watched folder is gathered into one read of it (two at most on a busy
// machine). The changes come while the event loop runs, a few every millisecond, as another
// program copying or unpacking makes them, so the system's watcher reports them in many pieces.
TEST_F(KeepingUp, ABurstOfChangesCostsOneRead) {
    makeDir("a/burst/first"); // a folder with a child is read, so expanded and watched
    load();
    TFolderNode* burst = select("a/burst");
    tree->Expand(burst);
    auto* watch = tree->findChild<FolderWatch*>();
    ASSERT_TRUE(watch);
    const std::vector<std::string> watched = watch->Watched();
    ASSERT_NE(std::find(watched.begin(), watched.end(), path("a/burst")), watched.end());
    std::vector<std::set<std::string>> reports;
    QObject::connect(watch, &FolderWatch::Changed,
                     [&](const std::set<std::string>& folders) { reports.push_back(folders); });
    const auto readsOfBurst = [&] {
        return std::count_if(reports.begin(), reports.end(),
                             [&](const auto& folders) { return folders.count(path("a/burst")); });
    };

    // 200 changes over about 100 ms: a file made and deleted each millisecond, then one folder.
    const std::string folder = path("a/burst/");
    int made = 0;
    QTimer changes;
    changes.setTimerType(Qt::PreciseTimer);
    changes.setInterval(1);
    QObject::connect(&changes, &QTimer::timeout, [&] {
        if (made == 100) {
            changes.stop();
            makeDir("a/burst/last");
            return;
        }
        const std::string file = folder + std::to_string(made++);
        std::ofstream{file};
        std::filesystem::remove(file);
    });
    changes.start();

    ASSERT_TRUE(QTest::qWaitFor([&] { return child(burst, "last") != nullptr; }, watchTimeout));
    QTest::qWait(500); // a further report would come by now
    EXPECT_GE(readsOfBurst(), 1);
    EXPECT_LE(readsOfBurst(), 2) << "the burst is gathered";
}

// Changes that keep coming less than the quiet interval apart (a copy in progress) still let a
// watched folder be read again, about a second after the first of them, not only once they
// stop.
TEST_F(KeepingUp, ChangesThatNeverPauseStillRefreshTheView) {
    makeDir("a/copying/first");
    load();
    TFolderNode* copying = select("a/copying");
    tree->Expand(copying);
    ASSERT_EQ(childTexts(copying), std::vector<std::string>{"first"});

    const std::string folder = path("a/copying/");
    makeDir("a/copying/new");
    int made = 0;
    QTimer changes;
    changes.setInterval(50); // the quiet interval is 150 ms
    QObject::connect(&changes, &QTimer::timeout, [&] {
        // A part made, then removed, then made again: every tick changes the folder.
        if (made++ % 2 == 0)
            std::ofstream{folder + "part"};
        else
            std::filesystem::remove(folder + "part");
    });
    changes.start();
    QElapsedTimer since;
    since.start();
    const bool shown =
        QTest::qWaitFor([&] { return child(copying, "new") != nullptr; }, watchTimeout);
    const qint64 after = since.elapsed();
    EXPECT_TRUE(changes.isActive());
    changes.stop();
    EXPECT_TRUE(shown) << "not shown while the changes went on (" << made << " changes)";
    std::printf("shown %lld ms after the first change, while changes went on\n",
                static_cast<long long>(after));
}

// The Menu key and Shift+F10 open the context menu of the selected node at that node.
struct MenuKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class KeyboardMenu : public KeepingUp, public testing::WithParamInterface<MenuKey> {};

TEST_P(KeyboardMenu, OpensTheSelectedNodesMenuAtIt) {
    makeDir("a/b");
    load();
    TFolderNode* b = select("a/b");
    int popups = 0;
    menu->command = [&] { ++popups; };
    tree->setFocus();

    QTest::keyClick(tree, GetParam().key, GetParam().modifiers);

    ASSERT_EQ(popups, 1);
    EXPECT_EQ(menu->targetWhileOpen, b);
    EXPECT_EQ(menu->selectedWhileOpen, b);
    EXPECT_TRUE(menu->rowWhileOpen.contains(menu->at)) << "at the node";
    EXPECT_EQ(tree->MenuTarget(), nullptr) << "closed";
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardMenu,
                         testing::Values(MenuKey{"Menu", Qt::Key_Menu, Qt::NoModifier},
                                         MenuKey{"ShiftF10", Qt::Key_F10, Qt::ShiftModifier}),
                         [](const auto& info) { return std::string(info.param.name); });
