#include "MouseGestures.h"
#include "Recorders.h"
#include "ShellViewsFixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>

namespace {

class FolderTree : public ShellViewsTest {
protected:
    // Folders that the first checks rely on must exist before this call, since the root's children
    // are filled while loading. The form is shown so that clicks and keys meet a laid-out tree.
    void load() {
        ShellViewsTest::load();
        form->show();
    }
    QPoint centerOf(const TFolderNode* node) const { return tree->visualItemRect(node).center(); }
    void click(const TFolderNode* node, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(tree->viewport(), button, {}, centerOf(node));
    }
    // The editor of `node`'s label while one is open.
    QLineEdit* editorOf(const TFolderNode* node) const {
        // The delegate's open editor is the index widget of its cell; without one the cast yields
        // null.
        return qobject_cast<QLineEdit*>(tree->indexWidget(tree->indexFromItem(node)));
    }
    // Ends a label edit of the selected node the way the user does: F2, the new text, Return.
    void typeLabel(const std::string& text) {
        QLineEdit* editor = beginLabel(text);
        // A failed assertion here leaves only this helper, so the calling test goes on and its own
        // checks fail as well.
        ASSERT_TRUE(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the delegate commits after the editor saw the key
    }
    // F2 on the selected node and the new text typed; the editor, or null when none opened.
    QLineEdit* beginLabel(const std::string& text) {
        QTest::keyClick(tree, Qt::Key_F2);
        QLineEdit* editor = editorOf(tree->Selected());
        if (!editor)
            return nullptr;
        // Key clicks carry ASCII only; the text goes in as an input method would put it.
        editor->selectAll();
        // Inserting replaces the text selected above, so the old name does not remain in front of
        // the new one.
        editor->insert(platform::toQString(text));
        return editor;
    }
};

// The six names the tree skips stand for virtual items; real folders of those names show.
TEST_F(FolderTree, BuildsOneSelectedExpandedRootWithTheDesktopsFoldersInTheShellsOrder) {
    for (const char* name :
         {"beta", "Alpha", ".hidden", "zeta10", "zeta9", "Control Panel", "Web Folder",
          "Web フォルダ", "ｺﾝﾄﾛｰﾙ ﾊﾟﾈﾙ", "予定されているﾀｽｸ", "コントロール パネル"})
        makeDir(std::string("desktop/") + name);
    makeFile("desktop/notes.txt");
    load();

    ASSERT_EQ(tree->topLevelItemCount(), 1);
    TFolderNode* root = tree->Root();
    EXPECT_EQ(root->Text(), "Desktop");
    EXPECT_EQ(tree->Selected(), root);
    EXPECT_EQ(tree->CurrentNode(), root);
    EXPECT_TRUE(root->isExpanded());
    EXPECT_GE(root->ImageIndex, 0);
    EXPECT_GE(root->SelectedIndex, 0);

    std::vector<std::string> shown = childTexts(root);
    // Both lists are sorted by bytes, so this compares only which names are there; the order is
    // checked on the nodes themselves further down.
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> expected = {"home",
                                         "Computer",
                                         ".hidden",
                                         "Alpha",
                                         "beta",
                                         "zeta9",
                                         "zeta10",
                                         "Control Panel",
                                         "Web Folder",
                                         "Web フォルダ",
                                         "ｺﾝﾄﾛｰﾙ ﾊﾟﾈﾙ",
                                         "予定されているﾀｽｸ",
                                         "コントロール パネル"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(root->Item(0)->Text(), "home");
    EXPECT_EQ(root->Item(1)->Text(), "Computer");
    // Strictly less for each pair of neighbours, so equal items side by side would fail too.
    for (int i = 1; i < root->Count(); ++i)
        EXPECT_LT(CompareShellItems(DesktopFolder.get(), root->Item(i - 1)->Data(),
                                    root->Item(i)->Data()),
                  0)
            << root->Item(i - 1)->Text() << " before " << root->Item(i)->Text();
    for (int i = 0; i < root->Count(); ++i) {
        // Only the root is filled at loading; a child stays without nodes of its own even where it
        // has subfolders.
        EXPECT_EQ(root->Item(i)->Count(), 0) << "filled before its first expansion";
        EXPECT_GE(root->Item(i)->ImageIndex, 0);
        EXPECT_GE(root->Item(i)->SelectedIndex, 0);
    }
}

// What is on disk and what the node must show before and after its first expansion. The button is
// first judged without filling the node, then corrected by the filling.
struct ButtonCase {
    const char* name;
    std::vector<std::string> subfolders;
    bool buttonBefore;
    std::vector<std::string> removedBeforeExpanding;
    std::vector<std::string> childrenAfter;
    bool buttonAfter;
    // A folder made after the first expansion shows after folding and expanding again.
    bool lateFolderShows;
};

class ExpandButtons : public FolderTree, public testing::WithParamInterface<ButtonCase> {};

// Goes through one node's life: the button after loading, the first filling, and a second
// expansion that must not read the folder again. The file in the folder is there to show that
// files neither earn a button nor become children.
TEST_P(ExpandButtons, FollowTheShellAndTheFirstFilling) {
    const ButtonCase& c = GetParam();
    makeDir("desktop/folder");
    makeFile("desktop/folder/file.txt");
    for (const std::string& sub : c.subfolders)
        makeDir("desktop/folder/" + sub);
    load();
    TFolderNode* node = child(tree->Root(), "folder");
    ASSERT_TRUE(node);
    EXPECT_EQ(node->HasChildren(), c.buttonBefore);

    // Removed after loading, when the button has already been decided, so that the first filling
    // finds less than the button promised.
    for (const std::string& sub : c.removedBeforeExpanding)
        std::filesystem::remove(path("desktop/folder/" + sub));
    click(node);
    ASSERT_EQ(tree->Selected(), node);
    // Right expands the selected node, which is why the click and the check of the selection come
    // first.
    QTest::keyClick(tree, Qt::Key_Right);
    EXPECT_EQ(childTexts(node), c.childrenAfter);
    EXPECT_EQ(node->HasChildren(), c.buttonAfter);

    makeDir("desktop/folder/late");
    // Left folds the node and Right unfolds it again. The children of the first filling are kept,
    // so `late` stays absent in each of the cases below.
    QTest::keyClick(tree, Qt::Key_Left);
    QTest::keyClick(tree, Qt::Key_Right);
    EXPECT_EQ(child(node, "late") != nullptr, c.lateFolderShows);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ExpandButtons,
    testing::Values(
        ButtonCase{"NoSubfolders", {}, false, {}, {}, false, false},
        ButtonCase{"Subfolders", {"b", "a"}, true, {}, {"a", "b"}, true, false},
        ButtonCase{"HiddenSubfolder", {".secret"}, true, {}, {".secret"}, true, false},
        ButtonCase{"SubfoldersOfSkippedNames",
                   {"Web Folder", "Control Panel"},
                   true,
                   {},
                   {"Control Panel", "Web Folder"},
                   true,
                   false},
        ButtonCase{"SubfoldersGoneBeforeExpanding", {"gone"}, true, {"gone"}, {}, false, false}),
    [](const testing::TestParamInfo<ButtonCase>& info) { return info.param.name; });

// Cleared and Unchanged are kept apart because a refused path must not cost the user the present
// selection.
enum class Outcome { Selected, Cleared, Unchanged };

struct SelectPathCase {
    const char* name;
    std::string relative; // below the temporary folder; "!" + text for a text taken as it is
    Outcome outcome;
};

class SelectPath : public FolderTree, public testing::WithParamInterface<SelectPathCase> {};

// Starts from a known selection, a/b, so that a cleared selection, a moved one and an untouched
// one all look different. Any text that is not a folder's path must end in one of the last two.
TEST_P(SelectPath, SelectsClearsOrLeavesTheSelection) {
    const SelectPathCase& c = GetParam();
    makeDir("a/b/c");
    makeDir("a/Control Panel/x");
    makeFile("a/file.txt");
    load();
    tree->SelectPath(path("a/b"));
    TFolderNode* before = tree->Selected();
    ASSERT_TRUE(before);
    ASSERT_EQ(before->Text(), "b");

    // "a/b/c" is put below the temporary folder, while "!not a path" reaches the tree as "not a
    // path".
    const std::string target = c.relative[0] == '!' ? c.relative.substr(1) : path(c.relative);
    tree->SelectPath(target);
    switch (c.outcome) {
    case Outcome::Selected:
        EXPECT_EQ(selectedPath(), target);
        // The walk begins at the parent: every ancestor must be open for the node to show, while
        // nothing is asked of the selected node itself.
        for (TFolderNode* up = tree->Selected()->Parent(); up; up = up->Parent())
            EXPECT_TRUE(up->isExpanded()) << up->Text();
        EXPECT_EQ(tree->CurrentNode(), tree->Selected());
        EXPECT_EQ(tree->PreviousNode(), before);
        break;
    case Outcome::Cleared:
        EXPECT_EQ(tree->Selected(), nullptr);
        EXPECT_EQ(selectedPath(), "");
        EXPECT_EQ(tree->CurrentNode(), nullptr);
        // Clearing counts as a change of selection, so the node left behind is still reported as
        // the previous one.
        EXPECT_EQ(tree->PreviousNode(), before);
        break;
    case Outcome::Unchanged:
        EXPECT_EQ(tree->Selected(), before);
        EXPECT_EQ(selectedPath(), path("a/b"));
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SelectPath,
    testing::Values(
        SelectPathCase{"FolderThreeLevelsDown", "a/b/c", Outcome::Selected},
        SelectPathCase{"File", "a/file.txt", Outcome::Cleared},
        SelectPathCase{"FolderBelowASkippedName", "a/Control Panel/x", Outcome::Selected},
        SelectPathCase{"MissingFolder", "a/missing", Outcome::Unchanged},
        SelectPathCase{"RelativeText", "!not a path", Outcome::Unchanged},
        SelectPathCase{"EmptyText", "!", Outcome::Unchanged},
        SelectPathCase{"TextTooLongForTheShell", "!/" + std::string(300, 'x'), Outcome::Unchanged}),
    [](const testing::TestParamInfo<SelectPathCase>& info) { return info.param.name; });

TEST_F(FolderTree, SelectsByAbsoluteListAndByChild) {
    makeDir("a/b/c");
    load();
    tree->SelectPath(path("a/b"));
    TFolderNode* b = tree->Selected();

    // The empty list stands for the desktop, which is the tree's root.
    const IdListPtr empty(ConcatIDLists(nullptr, nullptr));
    tree->SelectIDList(empty.get());
    EXPECT_EQ(tree->Selected(), tree->Root());
    EXPECT_EQ(selectedPath(), path("desktop")) << "the desktop's parsing name";
    tree->SetSelected(child(tree->Root(), "Computer"));
    EXPECT_EQ(selectedPath(), "::Computer") << "a virtual folder's parsing name";

    tree->SelectIDList(parse(path("a/b")).get());
    // The same node pointer as before: selecting elsewhere in between neither rebuilds nor
    // replaces filled nodes.
    EXPECT_EQ(tree->Selected(), b);

    // A list of a single item, relative to its parent. `c` owns it, so it outlives the temporary
    // list it was taken from.
    const IdListPtr c(LastItemID(parse(path("a/b/c")).get()));
    // Looks among the children of the selected node: the first call finds c below b, the second
    // searches below c and clears the selection.
    tree->SelectChild(c.get());
    ASSERT_TRUE(tree->Selected());
    EXPECT_EQ(selectedPath(), path("a/b/c"));
    tree->SelectChild(c.get()); // c holds no c
    EXPECT_EQ(tree->Selected(), nullptr);
}

TEST_F(FolderTree, RenamingAFolderKeepsItsFilledChildrenUsable) {
    makeDir("a/b/c");
    load();
    tree->SelectPath(path("a/b/c"));
    // Selecting the deep path first fills a and b, so the rename below happens above nodes that
    // already exist.
    TFolderNode* c = tree->Selected();
    tree->SelectPath(path("a"));
    TFolderNode* a = tree->Selected();

    typeLabel("名前 renamed");

    EXPECT_TRUE(std::filesystem::is_directory(path("名前 renamed/b/c")));
    EXPECT_FALSE(std::filesystem::exists(path("a")));
    EXPECT_EQ(tree->Selected(), a);
    EXPECT_EQ(a->Text(), "名前 renamed");
    EXPECT_TRUE(messages.errors.empty());
    // The combo box must name the folder by its new list as well, or choosing that entry would
    // lead to a folder that is gone.
    EXPECT_TRUE(sameItem(combo->Data(combo->currentIndex())->IDList.get(),
                         parse(path("名前 renamed")).get()));

    tree->SelectPath(path("名前 renamed/b/c"));
    // Reaching the very same node by the new path shows that the children were kept and that their
    // lists still resolve below the renamed parent.
    EXPECT_EQ(tree->Selected(), c);
    EXPECT_EQ(selectedPath(), path("名前 renamed/b/c"));
}

TEST_F(FolderTree, AFolderThatCannotBeReadAddsNothingAndKeepsItsButton) {
    makeDir("desktop/one");
    makeDir("desktop/gone/sub");
    load();
    TFolderNode* one = child(tree->Root(), "one");
    TFolderNode* gone = child(tree->Root(), "gone");
    click(one);
    // Deleted after loading, so the node still has the button it got while the folder existed.
    std::filesystem::remove_all(path("desktop/gone"));

    tree->Expand(gone);

    EXPECT_EQ(tree->Selected(), one);
    EXPECT_EQ(gone->Count(), 0);
    // Unlike a folder that is read and found empty, one that cannot be read keeps its button, so
    // the user can try again.
    EXPECT_TRUE(gone->HasChildren());
    EXPECT_FALSE(gone->isExpanded()) << "a failed expansion leaves the node folded";
    EXPECT_EQ(messages.errors.size(), 1u) << "the shell's own message, owned by the tree";

    // The user's expansion (the view expands first and asks afterwards) ends the same way.
    tree->expandItem(gone);
    EXPECT_FALSE(gone->isExpanded());
    EXPECT_TRUE(gone->HasChildren());
    // A failed filling does not count as the first one: the second attempt reads again and reports
    // again, once per attempt.
    EXPECT_EQ(messages.errors.size(), 2u);
}

TEST_F(FolderTree, AClickOnAnotherNodeEndsTheEditOfTheFirst) {
    makeDir("desktop/one");
    makeDir("desktop/two");
    load();
    TFolderNode* one = child(tree->Root(), "one");
    TFolderNode* two = child(tree->Root(), "two");
    click(one);
    // Leaves the editor open with the new text, without Return; the click on the other node has to
    // end the edit.
    ASSERT_TRUE(beginLabel("uno"));
    click(two);
    QCoreApplication::processEvents();

    // The rename must go to the node that was edited, not to the one selected by the time the text
    // is committed.
    EXPECT_TRUE(std::filesystem::is_directory(path("desktop/uno")));
    EXPECT_TRUE(std::filesystem::is_directory(path("desktop/two")));
    EXPECT_EQ(one->Text(), "uno");
    EXPECT_EQ(two->Text(), "two");
    EXPECT_EQ(tree->Selected(), two);
}

struct RefusedRename {
    const char* name;
    std::string typed;
};

class RefusedRenames : public FolderTree, public testing::WithParamInterface<RefusedRename> {};

// Each refused name gives exactly one message and leaves disk and node as they were. The subfolder
// a/x is there to show that the node's list still leads to its children.
TEST_P(RefusedRenames, BringTheOldNameBack) {
    makeDir("a/x");
    makeDir("taken");
    load();
    tree->SelectPath(path("a"));
    TFolderNode* a = tree->Selected();

    typeLabel(GetParam().typed);

    EXPECT_EQ(a->Text(), "a");
    EXPECT_EQ(messages.errors.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(path("a/x")));
    EXPECT_TRUE(std::filesystem::is_directory(path("taken")));
    // A node left with a changed list would show the right text and still fail to find its child,
    // so the path below it is tried too.
    tree->SelectPath(path("a/x"));
    EXPECT_EQ(selectedPath(), path("a/x"));
}

INSTANTIATE_TEST_SUITE_P(
    Names, RefusedRenames,
    testing::Values(RefusedRename{"ExistingSibling", "taken"},
                    RefusedRename{"HoldingASlash", "x/y"},
                    RefusedRename{"TooLongForTheShell", std::string(300, 'n')}),
    [](const testing::TestParamInfo<RefusedRename>& info) { return info.param.name; });

TEST_F(FolderTree, TheRootsLabelCannotBeEdited) {
    load();
    // Tries both ways into an edit, the direct call and F2, since they reach the editor by
    // different routes.
    tree->editItem(tree->Root());
    EXPECT_EQ(editorOf(tree->Root()), nullptr);
    QTest::keyClick(tree, Qt::Key_F2);
    EXPECT_EQ(editorOf(tree->Root()), nullptr);
}

struct RightClickCase {
    const char* name;
    std::string target;  // a desktop folder, "root", or "" for below every node
    std::string menuFor; // the desktop folder the menu is for; empty for no menu
};

class RightClicks : public FolderTree, public testing::WithParamInterface<RightClickCase> {};

// Selects `one`, right-clicks elsewhere and expects the selection to stay there, although
// RightClickSelect() is true. The root gets no menu, and a click below the nodes gets the menu of
// the selected folder.
TEST_P(RightClicks, ShowTheMenuForTheClickedNodeWithoutMovingTheSelection) {
    const RightClickCase& c = GetParam();
    makeDir("desktop/one");
    makeDir("desktop/two");
    auto* menu = new RecordingContextMenu;
    // The form owns the menu from here on, so the test does not delete it.
    menu->setParent(form.get());
    tree->SetContextMenu(menu);
    load();
    EXPECT_TRUE(tree->RightClickSelect());
    TFolderNode* one = child(tree->Root(), "one");
    click(one);
    ASSERT_EQ(tree->Selected(), one);

    const QPoint at = c.target == "root" ? centerOf(tree->Root())
                      : c.target.empty() ? QPoint(5, tree->viewport()->height() - 5)
                                         : centerOf(child(tree->Root(), c.target));
    QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, at);

    EXPECT_EQ(tree->Selected(), one);
    if (c.menuFor.empty()) {
        EXPECT_TRUE(menu->calls.empty());
        return;
    }
    ASSERT_EQ(menu->calls.size(), 1u);
    EXPECT_EQ(menu->calls[0].item, path("desktop/" + c.menuFor));
    EXPECT_EQ(menu->calls[0].count, 1);
    EXPECT_EQ(menu->calls[0].owner, tree);
    // The click is given in viewport coordinates, the menu gets the same point in screen
    // coordinates.
    EXPECT_EQ(menu->calls[0].point, tree->viewport()->mapToGlobal(at));
}

INSTANTIATE_TEST_SUITE_P(Targets, RightClicks,
                         testing::Values(RightClickCase{"OtherNode", "two", "two"},
                                         RightClickCase{"SelectedNode", "one", "one"},
                                         RightClickCase{"Root", "root", ""},
                                         RightClickCase{"BelowEveryNode", "", "one"}),
                         [](const testing::TestParamInfo<RightClickCase>& info) {
                             return info.param.name;
                         });

// Works through the presses that must not drag (the root, a move that is too short, another
// folder's expand button) before the one that must. The recorder keeps all calls, so a single call
// at the end also covers the earlier steps.
TEST_F(FolderTree, ALeftDragDragsThePressedFolderButNeverTheRoot) {
    makeDir("desktop/one");
    makeDir("desktop/two/inside");
    auto* source = new RecordingDropSource;
    source->setParent(form.get());
    tree->SetDropSource(source);
    load();
    EXPECT_TRUE(tree->RightClickSelect());

    leftDrag(tree->viewport(), centerOf(tree->Root()), dragDistance());
    EXPECT_TRUE(source->calls.empty());
    const QPoint one = centerOf(child(tree->Root(), "one"));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, one);
    // One pixel short of the threshold, the longest move that still counts as a click.
    leftDrag(tree->viewport(), one, dragDistance() - 1);
    EXPECT_TRUE(source->calls.empty()) << "a click, and a move short of the drag distance";
    // A press on the expand button beside another folder, then a move: the selected folder
    // is not dragged.
    ASSERT_EQ(selectedPath(), path("desktop/one"));
    const QRect two = tree->visualItemRect(child(tree->Root(), "two"));
    // The node's rectangle begins right of its button, so the button's centre lies half an
    // indentation further left: with a left edge of 40 and an indentation of 20, at x = 30.
    const QPoint expandButton(two.left() - tree->indentation() / 2, two.center().y());
    leftDrag(tree->viewport(), expandButton, dragDistance());
    EXPECT_TRUE(child(tree->Root(), "two")->isExpanded()) << "the press was on the button";
    EXPECT_TRUE(source->calls.empty()) << "a press on another folder's expand button";
    // Expanding a node can move rows or scroll the view, so the centre is taken again instead of
    // reusing `one`.
    const QPoint oneNow = centerOf(child(tree->Root(), "one"));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, oneNow);
    leftDrag(tree->viewport(), oneNow, dragDistance());
    ASSERT_EQ(source->calls.size(), 1u);
    EXPECT_EQ(source->calls[0].item, path("desktop/one"));
    EXPECT_EQ(source->calls[0].count, 1);
    EXPECT_EQ(source->calls[0].owner, tree);
}

TEST_F(FolderTree, LinksFollowTheirPropertiesAndClearWhenTheLinkedObjectGoes) {
    makeDir("a/b");
    auto* files = new RecordingFileView(form.get());
    // Without a parent, because the test deletes the menu itself near its end.
    auto* menu = new RecordingContextMenu;
    tree->SetFileView(files);
    tree->SetContextMenu(menu);
    EXPECT_EQ(files->FolderView(), tree);
    load();

    ASSERT_FALSE(files->shown.empty());
    EXPECT_EQ(IDListSize(files->shown.back().get()), 2u) << "the desktop, shown at building";
    // Counted after loading, since building the tree already shows the desktop in the list.
    const std::size_t before = files->shown.size();
    tree->SelectPath(path("a/b"));
    ASSERT_EQ(files->shown.size(), before + 1) << "one new selection, shown once";
    EXPECT_TRUE(sameItem(files->shown.back().get(), parse(path("a/b")).get()));

    // A second list takes the first one's place on both sides.
    auto* other = new RecordingFileView(form.get());
    tree->SetFileView(other);
    EXPECT_EQ(files->FolderView(), nullptr);
    EXPECT_EQ(other->FolderView(), tree);
    // Deleting the linked object must reset the tree's pointer, or the next selection would call
    // into freed memory. The object also leaves the form's children, so the form does not delete
    // it twice.
    delete other;
    EXPECT_EQ(tree->FileView(), nullptr);
    tree->SetFileView(files);

    tree->SetFileView(nullptr);
    EXPECT_EQ(files->FolderView(), nullptr);
    EXPECT_EQ(tree->FileView(), nullptr);
    tree->SetFileView(files);
    delete files;
    EXPECT_EQ(tree->FileView(), nullptr);
    // Selecting with the list gone, and below with the combo box gone, has to work without the
    // missing partner.
    tree->SelectPath(path("a"));

    destroyCombo();
    EXPECT_EQ(tree->ComboView(), nullptr);
    tree->SelectPath(path("a/b"));

    tree->SetContextMenu(nullptr);
    EXPECT_EQ(tree->ContextMenu(), nullptr);
    // Taking the menu away leaves this property as it was.
    EXPECT_TRUE(tree->RightClickSelect());
    tree->SetContextMenu(menu);
    delete menu;
    EXPECT_EQ(tree->ContextMenu(), nullptr);
    // A right click with no menu linked must simply pass.
    click(tree->Selected(), Qt::RightButton);
}

TEST_F(FolderTree, WhileFillingTheTreeIgnoresReentryAndTellsNobody) {
    makeDir("desktop/one/sub");
    makeDir("desktop/two/sub");
    auto* files = new RecordingFileView(form.get());
    tree->SetFileView(files);
    load();
    TFolderNode* one = child(tree->Root(), "one");
    TFolderNode* two = child(tree->Root(), "two");
    // Taken after loading, so that only updates made during the fill would raise the number.
    const std::size_t shownBefore = files->shown.size();

    // A handler of the model's insertion runs inside the fill, before the fill returns.
    bool ran = false;
    QObject::connect(tree->model(), &QAbstractItemModel::rowsInserted, tree, [&] {
        // The handler acts on the first insertion only; the flag is set before the nested calls,
        // so insertions they might cause do not enter it again.
        if (ran)
            return;
        ran = true;
        EXPECT_FALSE(tree->updatesEnabled()) << "painting suspended";
        ASSERT_TRUE(QGuiApplication::overrideCursor());
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // The selection itself does move to `two`, but the linked list is not told, and the
        // expansion of `two` is ignored.
        tree->SetSelected(two);
        tree->Expand(two);
    });
    tree->Expand(one);

    EXPECT_TRUE(ran);
    EXPECT_EQ(childTexts(one), std::vector<std::string>{"sub"});
    EXPECT_EQ(two->Count(), 0) << "no fill inside a fill";
    EXPECT_EQ(tree->CurrentNode(), two);
    EXPECT_EQ(files->shown.size(), shownBefore) << "no linked update inside a fill";
    // The fill must undo what it switched: painting is on again and no override cursor is left on
    // the stack.
    EXPECT_TRUE(tree->updatesEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(FolderTree, EveryDeletedNodeHasItsListFreedBeforeOnDeleting) {
    makeDir("desktop/one/two");
    load();
    tree->Expand(child(tree->Root(), "one"));
    int nodes = 0;
    // The iterator visits nodes inside folded branches as well, so the number covers the whole
    // tree, root included.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        ++nodes;
    int deleted = 0;
    int withList = 0;
    // Kept as a QObject pointer, the type the signal passes, and used only for comparing
    // addresses.
    QObject* const sent = tree;
    QObject::connect(tree, &TFolderView::OnDeleting, [&](QObject* sender, TFolderNode* node) {
        EXPECT_EQ(sender, sent);
        ++deleted;
        // Counts the nodes that still hold a list when the signal comes; one is enough to fail the
        // test.
        withList += node->Data() != nullptr;
    });
    // The signal comes while the tree is being destroyed, once for each node, so the counters are
    // complete only after this call.
    destroyTree();
    EXPECT_EQ(deleted, nodes);
    EXPECT_EQ(withList, 0);
    EXPECT_EQ(combo->FolderView(), nullptr);
}

} // namespace
