/*
 * Checks a folder combo box that is linked to a folder tree: which entries it holds, how a chain
 * of parent entries comes and goes with the tree's selection, and how it paints and drops down. A
 * test makes its folders first and then calls load(), because the expected entries are those
 * present at loading. Selections then go in through the tree or through real mouse and key events,
 * and the results are read from the combo box's entries, the tree's selected path or a recorded
 * painting.
 */
#include "RecordingPaintDevice.h"
#include "ShellViewsFixture.h"
#include "platform/shell/ShellPaths.h"

#include <QAbstractItemView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <filesystem>
#include <iterator>

namespace {

class FolderCombo : public ShellViewsTest {
protected:
    void load() {
        ShellViewsTest::load();
        form->show();
    }
    // The position of the entry naming `list`, or -1.
    int entryOf(LPCITEMIDLIST list) const {
        for (int i = 0; i < combo->count(); ++i)
            if (sameItem(combo->Data(i)->IDList.get(), list))
                return i;
        return -1;
    }
    // The parsed list is a temporary that lives until the call returns, long enough for the scan;
    // a pointer to it must not be kept.
    int entryOf(const std::string& fullPath) const { return entryOf(parse(fullPath).get()); }
    int entriesOfLevel(int level) const {
        int n = 0;
        for (int i = 0; i < combo->count(); ++i)
            n += combo->Data(i)->Level == level;
        return n;
    }
    // Every level of the entry at `index` has its entry before it, each the parent of the next,
    // and the entry is the selected one.
    void expectChainEndingAt(int index) const {
        ASSERT_GE(index, 0);
        EXPECT_EQ(combo->currentIndex(), index);
        // A copy, since the loop replaces the list and the combo box's entry must stay as it is.
        IdListPtr list(ConcatIDLists(combo->Data(index)->IDList.get(), nullptr));
        int at = index;
        for (int level = combo->Data(index)->Level - 1; level >= 1; --level) {
            list.reset(ParentIDList(list.get()));
            while (at > 0 && combo->Data(at)->Level != level)
                --at;
            ASSERT_TRUE(sameItem(combo->Data(at)->IDList.get(), list.get()))
                << "no parent entry of level " << level;
        }
    }
};

TEST_F(FolderCombo, AfterLoadingHoldsTheDesktopItsFoldersAndComputersVolumes) {
    makeDir("desktop/.hidden");
    makeDir("desktop/work");
    makeFile("desktop/notes.txt");
    load();

    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(combo->Data(0)->Level, 0);
    // The desktop is the empty list, whose size is 2.
    EXPECT_EQ(IDListSize(combo->Data(0)->IDList.get()), 2u);
    const std::size_t volumes = platform::currentVolumes().size();
    // One desktop, four folders below it and the volumes; notes.txt adds none. With two volumes
    // that makes 7.
    ASSERT_EQ(combo->count(), 1 + 4 + static_cast<int>(volumes));
    EXPECT_EQ(entriesOfLevel(1), 4); // home, Computer, .hidden, work
    EXPECT_EQ(entriesOfLevel(2), static_cast<int>(volumes));
    const int computer = entryOf("::Computer");
    ASSERT_EQ(computer, 2);
    // The volumes come directly behind Computer, before the next folder of the desktop.
    for (int i = 1; i <= static_cast<int>(volumes); ++i)
        EXPECT_EQ(combo->Data(computer + i)->Level, 2);
    int previous = 1; // the desktop's folders in the desktop's order
    for (int i = 2; i < combo->count(); ++i) {
        // Volumes lie between the desktop's folders, so the comparison skips them and pairs each
        // level 1 entry with the last one seen.
        if (combo->Data(i)->Level != 1)
            continue;
        EXPECT_LT(CompareShellItems(DesktopFolder.get(), combo->Data(previous)->IDList.get(),
                                    combo->Data(i)->IDList.get()),
                  0);
        previous = i;
    }
}

TEST_F(FolderCombo, ShowsTheChainOfTheTreesFolderAndReplacesItForTheNextOne) {
    makeDir("a/b/c");
    makeDir("x");
    load();
    // The entries that stay whatever the tree selects; the later counts build on it.
    const int fixed = combo->count();

    tree->SelectPath(path("a/b/c"));
    const int c = entryOf(path("a/b/c"));
    expectChainEndingAt(c);
    const int chain = combo->Data(c)->Level - 2; // the levels below the volume "/"
    EXPECT_EQ(combo->count(), fixed + chain);
    EXPECT_EQ(combo->Data(c - 1)->Level, combo->Data(c)->Level - 1);

    tree->SelectPath(path("x"));
    expectChainEndingAt(entryOf(path("x")));
    EXPECT_EQ(entryOf(path("a/b/c")), -1);
    EXPECT_EQ(entryOf(path("a")), -1);
    // x lies two levels above c. With a temporary folder /tmp/t, c has level 7 and a chain of 5
    // (tmp, t, a, b, c), while x has level 5 and a chain of 3.
    EXPECT_EQ(combo->count(), fixed + chain - 2);

    const IdListPtr desktop(ConcatIDLists(nullptr, nullptr));
    tree->SelectIDList(desktop.get());
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(combo->count(), fixed);
    // A null list must add no entry either.
    combo->ShowIDList(nullptr);
    EXPECT_EQ(combo->count(), fixed);
}

TEST_F(FolderCombo, PlacesASubfolderOfALaterDesktopFolderRightAfterIt) {
    makeDir("desktop/zz/sub");
    load();
    TFolderNode* zz = child(tree->Root(), "zz");
    // zz has no child nodes before its first expansion, so child() could not find sub without
    // this.
    tree->Expand(zz);
    tree->SetSelected(child(zz, "sub"));

    const int sub = combo->currentIndex();
    // Level 2 is also the level of the volumes, so the level alone does not show where the entry
    // belongs; the parent check below does.
    EXPECT_EQ(combo->Data(sub)->Level, 2);
    IdListPtr parent(ParentIDList(combo->Data(sub)->IDList.get()));
    EXPECT_TRUE(sameItem(combo->Data(sub - 1)->IDList.get(), parent.get()));
    EXPECT_GT(sub, entryOf("::Computer"));
}

TEST_F(FolderCombo, ChoosingAnEntryMovesTheTreeAndTheChainFollows) {
    makeDir("a/b/c");
    load();
    QSignalSpy changes(combo, &TComboView::OnChange);
    tree->SelectPath(path("a/b/c"));
    EXPECT_EQ(changes.count(), 0) << "code changes raise no OnChange";

    combo->showPopup();
    QAbstractItemView* list = combo->view();
    const QModelIndex a = list->model()->index(entryOf(path("a")), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(a).center());

    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(selectedPath(), path("a"));
    expectChainEndingAt(entryOf(path("a")));
    EXPECT_EQ(entryOf(path("a/b")), -1);

    // The chain lists each folder right behind its parent, so one step up from a reaches the
    // temporary folder.
    QTest::keyClick(combo, Qt::Key_Up); // the parent of a
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(selectedPath(), temp.path());
}

TEST_F(FolderCombo, WithoutATreeChoosingOnlyRaisesOnChange) {
    makeDir("desktop/work");
    load();
    destroyTree();
    EXPECT_EQ(combo->FolderView(), nullptr);
    QSignalSpy changes(combo, &TComboView::OnChange);
    // The desktop is current after loading, so one step down goes from entry 0 to entry 1.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(combo->currentIndex(), 1);
}

// Compares the pixels of the arrow for a short and a very long name; a name painted beyond its
// field would change them.
TEST_F(FolderCombo, ALongNameLeavesTheArrowAsItIs) {
    makeDir("a");
    makeDir(std::string(200, 'w'));
    load();
    const auto arrowWith = [&](const std::string& folder) {
        tree->SelectPath(path(folder));
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxArrow, combo);
        QImage image(combo->size(), QImage::Format_ARGB32);
        // A new QImage has undefined contents, so pixels the widget leaves unpainted could differ
        // between the two pictures without the fill.
        image.fill(Qt::white);
        combo->render(&image);
        return image.copy(arrow);
    };
    const QImage shortName = arrowWith("a");
    // Two null images compare equal, which would let the comparison below pass without a picture.
    ASSERT_FALSE(shortName.isNull());
    EXPECT_EQ(arrowWith(std::string(200, 'w')), shortName);
}

TEST_F(FolderCombo, IndentsByLevelInTheListAndNotInTheSelectionField) {
    makeDir("a");
    load();
    tree->SelectPath(path("a"));
    // The temporary folder's parent below Computer (level 1) and the volume "/" (level 2): /tmp
    // is level 3, and each further component of a TMPDIR elsewhere one more.
    const std::filesystem::path parent = std::filesystem::path(temp.path()).parent_path();
    const int entry = entryOf(parent.string());
    ASSERT_GE(entry, 0);
    // The root "/" counts as one element of the path, hence the minus 1: /tmp gives 1 and level 3,
    // /var/tmp gives 2 and level 4.
    const int components = static_cast<int>(std::distance(parent.begin(), parent.end())) - 1;
    const int level = 2 + components;
    ASSERT_EQ(combo->Data(entry)->Level, level);
    const int indent = 10 * level;
    const QString name = QString::fromStdString(parent.filename().string());
    const int h = combo->ItemHeight();

    combo->showPopup();
    ASSERT_TRUE(combo->DroppedDown());
    QAbstractItemView* list = combo->view();
    const QRect row = list->visualRect(list->model()->index(entry, 0));
    // The block below ends the painter before the recordings are read and well before the device
    // goes away.
    RecordingPaintDevice inList(list->viewport()->size());
    {
        QPainter painter(&inList);
        list->viewport()->render(&painter);
    }
    bool iconFound = false;
    for (const auto& pixmap : inList.engine.pixmaps)
        iconFound |= pixmap.target == QRectF(indent, row.top(), h, h);
    EXPECT_TRUE(iconFound) << "icon at x = 10 * level";
    bool nameFound = false;
    for (const auto& text : inList.engine.texts)
        nameFound |= text.text == name && text.origin.x() == indent + h + 3;
    EXPECT_TRUE(nameFound) << "name at x = 10 * level + ItemHeight + 3";
    combo->hidePopup();

    // Puts the indented entry itself into the field, so the same icon and name are looked for
    // without their indent.
    combo->setCurrentIndex(entry);
    const QRect field = combo->SelectionFieldRect();
    // With a field starting at 0, its left edge could not be told from that of the combo box.
    ASSERT_GT(field.left(), 0);
    RecordingPaintDevice inField(combo->size());
    {
        QPainter painter(&inField);
        combo->render(&painter);
    }
    iconFound = false;
    for (const auto& pixmap : inField.engine.pixmaps)
        iconFound |= pixmap.target == QRectF(field.left() + 1, field.top(), h, h);
    EXPECT_TRUE(iconFound) << "icon at the field's left edge + 1";
    nameFound = false;
    for (const auto& text : inField.engine.texts)
        nameFound |= text.text == name && text.origin.x() == field.left() + 1 + h + 3;
    EXPECT_TRUE(nameFound);
}

} // namespace

namespace {

struct DropCase {
    const char* name;
    int desktopFolders;
};

class DroppedList : public FolderCombo, public testing::WithParamInterface<DropCase> {};

// At most eight rows show at once; a scroll bar reaches the others.
TEST_P(DroppedList, ShowsEightRowsAndAScrollBarWhenThereAreMore) {
    // Twelve folders make at least 15 entries with the desktop, home and Computer, so the case
    // "Many" always scrolls.
    for (int i = 0; i < GetParam().desktopFolders; ++i)
        makeDir("desktop/folder " + std::to_string(i));
    load();
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    QCoreApplication::processEvents();
    ASSERT_TRUE(list->isVisible());
    const int rows = combo->count();
    // Whole rows only: the division drops a partly visible one.
    const int shown = list->viewport()->height() / combo->ItemHeight();
    EXPECT_EQ(shown, std::min(rows, 8)) << rows << " entries";
    // Computer's volumes depend on the machine: whether there are more than eight entries is
    // read from the combo box.
    EXPECT_EQ(list->verticalScrollBar()->isVisible(), rows > 8);
    if (rows > 8) {
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        // The point lies 2 pixels above the viewport's lower edge, inside the lowest visible row.
        EXPECT_EQ(list->indexAt({5, list->viewport()->height() - 2}).row(), rows - 1)
            << "the last entry can be reached";
    }
    combo->hidePopup();
}

INSTANTIATE_TEST_SUITE_P(Entries, DroppedList,
                         testing::Values(DropCase{"Few", 0}, DropCase{"Many", 12}),
                         [](const testing::TestParamInfo<DropCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
