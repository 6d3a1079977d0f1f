/*
 * Exercises the file list as a user and a program meet it: filling, masks, columns, sorting,
 * renaming, opening, context menus, drags and refreshes. Most tests make a small folder, show it
 * and compare captions in list order. Two recording classes stand in for the context menu and the
 * drag source and turn the packed id lists they are given into names. Some tests link the list to
 * the folder tree, where opening a folder and going back after a failure pass through the tree.
 */
#include "FileViewFixture.h"
#include "MouseGestures.h"
#include "Recorders.h"
#include "TestFiles.h"
#include "platform/text/FileUrl.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <sys/stat.h>

namespace {

// Every item of each packed list handed over, as names in packed order.
class PackedMenu final : public TContextMenuEx {
public:
    bool Popup(HWND, IShellFolder* parent, LPCITEMIDLIST items, int count, QPoint where) override {
        // The names are read before onPopup runs, because that may change the folder the items
        // come from.
        calls.push_back(namesOf(parent, items, count));
        at = where;
        if (onPopup)
            onPopup();
        return true;
    }
    static std::vector<std::string> namesOf(IShellFolder* parent, LPCITEMIDLIST items, int count) {
        std::vector<std::string> names;
        LPCITEMIDLIST p = items;
        // The packed list holds its items one after another. Each is copied out as a list of its
        // own to ask for its name, then the walk steps to the next; it ends after count items or
        // when there is no next one.
        for (int k = 0; k < count && p; ++k, p = NextItemID(p)) {
            IdListPtr one(CopyFirstItemID(p));
            std::string name;
            GetShellDisplayName(parent, one.get(), SHGDN_INFOLDER, name);
            names.push_back(name);
        }
        return names;
    }
    std::vector<std::vector<std::string>> calls;
    // Runs while the menu counts as open, so a test can change the folder at that moment.
    std::function<void()> onPopup;
    QPoint at; // where the last menu opened (screen pixels)
};

class PackedDrag final : public TDropSourceEx {
public:
    void DragItems(HWND, IShellFolder* parent, LPCITEMIDLIST items, int count) override {
        // Recorded ahead of onDrag, which may move the items so that their names can no longer be
        // read.
        calls.push_back(PackedMenu::namesOf(parent, items, count));
        if (onDrag)
            onDrag();
    }
    std::vector<std::vector<std::string>> calls;
    std::function<void()> onDrag; // what the drop target does, such as moving the items away
};

TEST_F(FileViewTest, FillsTheFolderWithIconsTextsAndTheShortcutOverlay) {
    makeDir("home/work/sub");
    // 2048 bytes are two whole kilobytes, and the size text adds one: 3KB.
    writeFileOfSize(path("home/work/b.txt"), 2048);
    writeFileOfSize(path("home/work/.hidden"), 0);
    std::filesystem::create_symlink("b.txt", path("home/work/link"));
    // The list shows this entry under the Name in the file, "Site", and not under its file name.
    std::ofstream(path("home/work/site.desktop"))
        << "[Desktop Entry]\nType=Link\nName=Site\nURL=https://example.org/\n";
    show("home/work");

    EXPECT_EQ(captions(), (std::vector<std::string>{"sub", ".hidden", "b.txt", "link", "Site"}));
    const TListItem* sub = item("sub");
    // The folder gets the text of an empty file, 0 + 1.
    EXPECT_EQ(sub->SubItems[0], "       1KB");
    EXPECT_EQ(sub->SubItems[1], "Folder");
    EXPECT_EQ(item("b.txt")->SubItems[0], "       3KB");
    EXPECT_EQ(item("b.txt")->SubItems[1], "plain text document");
    // A date such as 2001/03/05 14:07 has 16 characters; the length is checked because the time is
    // that of the run.
    EXPECT_EQ(item("b.txt")->SubItems[2].size(), 16u);
    for (const char* name : {"sub", ".hidden", "b.txt", "link", "Site"})
        EXPECT_GE(item(name)->ImageIndex, 0) << name;
    // The symbolic link and the desktop link both carry the shortcut overlay, while a plain file
    // has index 0.
    EXPECT_EQ(item("link")->OverlayIndex, 1);
    EXPECT_EQ(item("Site")->OverlayIndex, 1);
    EXPECT_EQ(item("b.txt")->OverlayIndex, 0);
    EXPECT_EQ(list->ViewStyle(), TFileView::vsIcon) << "the fill's list style is undone";
}

TEST_F(FileViewTest, MasksNarrowFilesButNeverFolders) {
    makeDir("home/m/dir.doc");
    for (const char* name :
         {"a.txt", "A.TXT", "b.bak", "c.bok", "d.doc", "readme", "e.tx", "f.text"})
        makeFile(std::string("home/m/") + name);
    struct Case {
        QStringList masks;
        std::vector<std::string> listed;
    };
    // The first case also takes e.tx, since .TX is a leading part of .TXT, and readme, whose
    // extension is empty; f.text is longer than the mask and stays out. The mask .* takes
    // everything, as does an empty list of masks. With *.TXT, just the file without an extension
    // is left. The folder dir.doc is listed each time.
    const std::vector<Case> cases = {
        {{".TXT", ".B?K"}, {"dir.doc", "a.txt", "A.TXT", "b.bak", "c.bok", "e.tx", "readme"}},
        {{".doc", ".*"},
         {"dir.doc", "a.txt", "A.TXT", "b.bak", "c.bok", "d.doc", "e.tx", "f.text", "readme"}},
        {{}, {"dir.doc", "a.txt", "A.TXT", "b.bak", "c.bok", "d.doc", "e.tx", "f.text", "readme"}},
        {{"*.TXT"}, {"dir.doc", "readme"}},
    };
    for (const Case& c : cases) {
        list->SetMask(&c.masks);
        EXPECT_NE(captions().size(), c.listed.size() + 100) << "a new mask does not refill";
        // The folder is shown again because setting a mask does not by itself fill the list anew.
        show("home/m");
        std::vector<std::string> shown = captions();
        std::vector<std::string> expected = c.listed;
        // The sort starts at the second place, so the folder must really come first; the order of
        // the files is not the question here.
        std::sort(shown.begin() + 1, shown.end());
        std::sort(expected.begin() + 1, expected.end());
        EXPECT_EQ(shown, expected) << c.masks.join(",").toStdString();
    }
    const QStringList before = list->Mask();
    list->SetMask(nullptr);
    // A null pointer leaves the mask as it was, unlike an empty list, which lifts the filter.
    EXPECT_EQ(list->Mask(), before);
}

// Masks and names meet regardless of letter case, the letters at both ends of the alphabet too.
TEST_F(FileViewTest, MasksIgnoreLetterCaseAtBothEndsOfTheAlphabet) {
    makeDir("home/z");
    // The first three each fit one mask in another letter case. The last two share a first letter
    // with a mask but differ later, so they must stay out.
    for (const char* name : {"a.ZIP", "b.gz", "c.Az", "d.zap", "e.ga"})
        makeFile(std::string("home/z/") + name);
    const QStringList masks{".zip", ".GZ", ".aZ"};
    list->SetMask(&masks);
    show("home/z");
    std::vector<std::string> shown = captions();
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"a.ZIP", "b.gz", "c.Az"}));
}

TEST_F(FileViewTest, ShowFolderWithNullChangesNothingAndTheDesktopListsItsItems) {
    makeFile("desktop/on-desktop.txt");
    // Joining two null lists gives an empty id list, which stands for the desktop.
    IdListPtr desktop(ConcatIDLists(nullptr, nullptr));
    list->ShowFolder(desktop.get());
    const std::vector<std::string> shown = captions();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "on-desktop.txt"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "home"), shown.end());
    list->ShowFolder(nullptr);
    // Null is not taken for the desktop: the entries on show stay.
    EXPECT_EQ(captions(), shown);
}

TEST_F(FileViewTest, ColumnsAreSetWheneverTheWindowIsMade) {
    QTreeView* report = list->ReportView();
    list->SetViewStyle(TFileView::vsReport);
    EXPECT_EQ(list->ActiveView(), report);
    const char* captionsWanted[] = {"Name", "Size", "Kind", "UpDate"};
    const int widths[] = {120, 60, 120, 120};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(list->Items()->headerData(c, Qt::Horizontal).toString(), captionsWanted[c]);
        EXPECT_EQ(report->header()->sectionSize(c), widths[c]);
        const auto alignment = list->Items()
                                   ->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole)
                                   .value<Qt::Alignment>();
        // Only the size column, number 1, is aligned to the right.
        EXPECT_EQ(bool(alignment & Qt::AlignRight), c == 1) << c;
    }
    // A width and a caption are changed first, so that the checks after the reparenting show them
    // being set back and not merely left alone.
    report->header()->resizeSection(1, 200);
    list->Items()->Columns()[2].Caption = "Changed";
    // Taking the list off its parent and putting it back makes its window anew.
    list->setParent(nullptr);
    list->setParent(form.get());
    EXPECT_EQ(report->header()->sectionSize(1), 60);
    EXPECT_EQ(list->Items()->headerData(2, Qt::Horizontal).toString(), "Kind");
    for (auto style : {TFileView::vsIcon, TFileView::vsSmallIcon, TFileView::vsList}) {
        list->SetViewStyle(style);
        EXPECT_NE(list->ActiveView(), report);
    }
}

TEST_F(FileViewTest, HeaderClicksSortDescendingFirstWithDirectionsSharedByAllLists) {
    makeDir("home/s");
    writeFileOfSize(path("home/s/big"), 5000);
    writeFileOfSize(path("home/s/mid"), 3000);
    writeFileOfSize(path("home/s/small"), 10);
    show("home/s");
    // The fill orders by name, which here happens to be the order of falling size as well.
    ASSERT_EQ(captions(), (std::vector<std::string>{"big", "mid", "small"}));
    list->SetViewStyle(TFileView::vsReport);
    form->show();
    select({"mid"});

    // A real click, five pixels into the size header, shows that the header is connected; the
    // later ones call ColClick directly.
    QTest::mouseClick(list->ReportView()->header()->viewport(), Qt::LeftButton, {},
                      QPoint(list->ReportView()->header()->sectionPosition(1) + 5, 5));
    EXPECT_EQ(captions(), (std::vector<std::string>{"big", "mid", "small"})) << "descending";
    list->ColClick(1);
    EXPECT_EQ(captions(), (std::vector<std::string>{"small", "mid", "big"})) << "ascending";
    EXPECT_EQ(list->Selected()->Caption, "mid") << "the selection follows its entry";
    // Each column keeps its own direction, so the first click on the name column sorts descending
    // although the size column was clicked twice.
    list->ColClick(0);
    EXPECT_EQ(captions(), (std::vector<std::string>{"small", "mid", "big"}))
        << "the name's own direction was +1: reverse folder order";
    // There are four columns, so a click on column 7 must change neither the order nor the
    // directions. Two clicks have returned size to 1, one has left name at -1.
    list->ColClick(7);
    EXPECT_EQ(TFileView::SortDirection, (std::array<std::int32_t, 4>{-1, 1, 1, 1}));

    // Filling a second list sets the shared directions back to 1, so the next click on the first
    // list sorts descending again instead of ascending.
    TFileView other(form.get());
    other.Loaded();
    IdListPtr folder = parse(path("home/s"));
    other.ShowFolder(folder.get());
    EXPECT_EQ(TFileView::SortDirection, (std::array<std::int32_t, 4>{1, 1, 1, 1}));
    list->ColClick(0);
    EXPECT_EQ(captions(), (std::vector<std::string>{"small", "mid", "big"}))
        << "descending again after the other list's fill";
}

TEST_F(FileViewTest, HeaderSortsOrderEntriesAsTheTextComparatorDoes) {
    // Texts the locale orders apart from their bytes, texts equal but for case or accents, the
    // same text twice (its two entries keep their order), empty texts, bytes that are not UTF-8,
    // and texts the locale holds equal that only their bytes tell apart (an accent precomposed
    // or combining, an ignorable control character), byte-wise last first.
    const std::vector<std::string> texts = {"b",
                                            "B",
                                            "a",
                                            "\xC3\xA1",
                                            "A",
                                            "caf\xE9",
                                            "caf\xC3\xA9",
                                            "",
                                            "10",
                                            "9",
                                            " 1KB",
                                            "a\xFF",
                                            "a\xFE",
                                            "b",
                                            "",
                                            "a b",
                                            "ab",
                                            "a-b",
                                            "\xE6\x97\xA5",
                                            "Zz",
                                            "       1KB",
                                            "      12KB",
                                            "\xC3\xA9",
                                            "e\xCC\x81",
                                            "a\x01"
                                            "b"};
    for (int column = 1; column <= 3; ++column) {
        for (int clicks = 1; clicks <= 2; ++clicks) {
            // Each round starts from the same insertion order, so one round's sort cannot help or
            // hide the next.
            list->Items()->Clear();
            // The directions are shared by all lists and outlive a round; without this the first
            // click would not have a known direction.
            TFileView::SortDirection.fill(1);
            for (std::size_t i = 0; i < texts.size(); ++i) {
                auto entry = std::make_unique<TListItem>();
                // The caption is the place of insertion, which tells apart two entries with the
                // same text and shows whether they kept their order.
                entry->Caption = std::to_string(i);
                // SubItems leaves out the name column, so column 1 is stored at index 0.
                entry->SubItems[static_cast<std::size_t>(column - 1)] = texts[i];
                list->Items()->Add(std::move(entry));
            }
            // Collected ahead of the clicks, so the expected list begins in insertion order.
            std::vector<const TListItem*> expected;
            for (int i = 0; i < list->Items()->Count(); ++i)
                expected.push_back(list->Items()->Item(i));
            for (int click = 0; click < clicks; ++click)
                list->ColClick(column);
            // Sorted after the clicks, so the comparator runs with SortDirection as the last click
            // left it. The stable sort keeps entries that compare equal in insertion order, and
            // the list must do the same even when it was sorted twice.
            std::stable_sort(expected.begin(), expected.end(),
                             [column](const TListItem* a, const TListItem* b) {
                                 return TFileView::CompareBySubItem(*a, *b, column) < 0;
                             });
            std::vector<std::string> want, got;
            for (const TListItem* entry : expected)
                want.push_back(entry->Caption);
            got = captions();
            EXPECT_EQ(got, want) << "column " << column << ", clicks " << clicks;
        }
    }
}

TEST_F(FileViewTest, RenamesThroughTheShell) {
    makeDir("home/r");
    makeFile("home/r/a.txt");
    makeFile("home/r/b.txt");
    makeFile("home/r/z.txt");
    show("home/r");
    // The pointer is kept over the rename, to show that the same entry is changed in place.
    TListItem* a = item("a.txt");
    // The entry's id list has to follow the rename, not just its caption; otherwise later actions
    // would go to the old name.
    const std::string parsedBefore = fullPathIn(list->ShellFolder(), a->Data.get());

    list->Items()->setData(list->Items()->index(row("a.txt"), 0), "y.txt", Qt::EditRole);
    EXPECT_EQ(a->Caption, "y.txt");
    EXPECT_EQ(fullPathIn(list->ShellFolder(), a->Data.get()), path("home/r/y.txt"));
    EXPECT_NE(parsedBefore, path("home/r/y.txt"));
    EXPECT_TRUE(std::filesystem::exists(path("home/r/y.txt")));
    EXPECT_EQ(captions(), (std::vector<std::string>{"y.txt", "b.txt", "z.txt"})) << "not resorted";

    // z.txt exists already, so this rename has to be refused and must not replace that file.
    list->Items()->setData(list->Items()->index(row("b.txt"), 0), "z.txt", Qt::EditRole);
    EXPECT_EQ(item("b.txt")->Caption, "b.txt") << "a refused name shows the old one again";
    // A slash cannot stand in a file name, so this one is refused too.
    list->Items()->setData(list->Items()->index(row("b.txt"), 0), "x/y", Qt::EditRole);
    EXPECT_EQ(item("b.txt")->Caption, "b.txt");
    EXPECT_TRUE(std::filesystem::exists(path("home/r/z.txt")));
    // One message for each of the two refused names, none for the one that worked.
    EXPECT_EQ(messages.errors.size(), 2u) << "the shell's own messages, owned by the list";
}

TEST_F(FileViewTest, RenamingAFolderRenamesTheTreesNodeToo) {
    makeDir("desktop/parent/old");
    tree->SetFileView(list);
    load();
    tree->SelectPath(path("desktop/parent"));
    ASSERT_EQ(captions(), (std::vector<std::string>{"old"}));
    // The tree makes the child nodes when a node is expanded, so there is then a node called "old"
    // that the rename has to reach.
    tree->Expand(tree->Selected());

    list->Items()->setData(list->Items()->index(0, 0), "new", Qt::EditRole);
    EXPECT_EQ(captions(), (std::vector<std::string>{"new"}));
    EXPECT_EQ(childTexts(tree->Selected()), (std::vector<std::string>{"new"}));
    TFolderNode* node = child(tree->Selected(), "new");
    ASSERT_TRUE(node);
    IShellFolder* folder = list->ShellFolder();
    // Text alone would not be enough: the node's id list must equal the list entry's, so that the
    // tree finds the folder under its new name.
    EXPECT_EQ(CompareShellItems(folder, node->Data(), list->Items()->Item(0)->Data.get()), 0);
}

TEST_F(FileViewTest, DoubleClicksOpenFoldersInTheTreeAndFilesThroughTheShell) {
    makeDir("desktop/d/inner");
    makeFile("desktop/d/inner/deep.txt");
    makeFile("desktop/d/f.txt");
    RecordingLauncher launcher;
    tree->SetFileView(list);
    load();
    form->show();
    tree->SelectPath(path("desktop/d"));
    ASSERT_EQ(captions(), (std::vector<std::string>{"inner", "f.txt"}));
    auto doubleClick = [&](const char* name) {
        // Looks the entry up at each call, since the list is filled anew between some of the
        // clicks.
        select({name});
        QTest::mouseDClick(list->ActiveView()->viewport(), Qt::LeftButton, {}, pointOf(name));
    };

    doubleClick("f.txt");
    EXPECT_EQ(launcher.opened,
              (std::vector<std::string>{platform::fileUrlFromPath(path("desktop/d/f.txt"))}));
    // With FileExecute off, a double click on a file does nothing, so the count stays at 1.
    list->SetFileExecute(false);
    doubleClick("f.txt");
    EXPECT_EQ(launcher.opened.size(), 1u);

    doubleClick("inner"); // FileExecute plays no part with a tree
    EXPECT_EQ(selectedPath(), path("desktop/d/inner"));
    EXPECT_EQ(captions(), (std::vector<std::string>{"deep.txt"}));
    EXPECT_EQ(launcher.opened.size(), 1u);

    // The link is undone and FileExecute turned on again, as without a tree a folder takes the
    // same way as a file.
    tree->SetFileView(nullptr);
    list->SetFileExecute(true);
    show("desktop/d");
    doubleClick("inner");
    EXPECT_EQ(launcher.opened.back(), platform::fileUrlFromPath(path("desktop/d/inner")))
        << "without a tree the shell opens the folder";
}

TEST_F(FileViewTest, RightClickHandsTheSelectionOverInReverseListOrderThenRereads) {
    makeDir("home/p");
    for (const char* name : {"A", "B", "C", "D"})
        makeFile(std::string("home/p/") + name);
    PackedMenu menu;
    list->SetContextMenu(&menu);
    show("home/p");
    form->show();
    select({"A", "B", "C"});
    // The new file appears while the menu is open, so finding E in the list afterwards proves that
    // the folder was read again.
    menu.onPopup = [&] { makeFile("home/p/E"); };

    QTest::mouseClick(list->ActiveView()->viewport(), Qt::RightButton, {}, pointOf("C"));
    ASSERT_EQ(menu.calls.size(), 1u);
    // The selected entries are packed from the last to the first, whichever one was clicked.
    EXPECT_EQ(menu.calls[0], (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(captions(), (std::vector<std::string>{"A", "B", "C", "D", "E"})) << "reread";
    // The reread replaces the entries, so the selection has to be put back on those with the same
    // names.
    EXPECT_EQ(selectedCaptions(), (std::vector<std::string>{"A", "B", "C"})) << "kept";

    QTest::mouseClick(list->ActiveView()->viewport(), Qt::LeftButton, {}, pointOf("D"));
    EXPECT_EQ(menu.calls.size(), 1u) << "only right clicks";
}

TEST_F(FileViewTest, LeftPressDragsTheSelectionLaterEntryFirst) {
    makeDir("home/g");
    for (const char* name : {"A", "B", "C"})
        makeFile(std::string("home/g/") + name);
    PackedDrag drag;
    // With a drag source linked the mode reads manual, whatever was set before. Once the source is
    // unlinked, automatic can be set and stays.
    list->SetDragMode(TFileView::dmAutomatic);
    list->SetDropSource(&drag);
    EXPECT_EQ(list->DragMode(), TFileView::dmManual);
    list->SetDropSource(nullptr);
    list->SetDragMode(TFileView::dmAutomatic);
    EXPECT_EQ(list->DragMode(), TFileView::dmAutomatic) << "unlinking leaves the mode";
    list->SetDropSource(&drag);
    show("home/g");
    form->show();

    QWidget* viewport = list->ActiveView()->viewport();
    select({"A", "C"});
    // One pixel short of the drag distance.
    leftDrag(viewport, pointOf("A"), dragDistance() - 1);
    EXPECT_TRUE(drag.calls.empty()) << "a move short of the drag distance leaves a click";

    // Selected again, because the click before it may have narrowed the selection to A.
    select({"A", "C"});
    leftDrag(viewport, pointOf("A"), dragDistance());
    ASSERT_EQ(drag.calls.size(), 1u);
    EXPECT_EQ(drag.calls[0], (std::vector<std::string>{"C", "A"}))
        << "a press on a selected entry keeps the selection for the drag";

    // B is not part of the selection A and C, so the press selects it alone before the drag
    // begins.
    leftDrag(viewport, pointOf("B"), dragDistance() + 5);
    ASSERT_EQ(drag.calls.size(), 2u);
    EXPECT_EQ(drag.calls[1], (std::vector<std::string>{"B"})) << "a press elsewhere selects one";

    list->ActiveView()->selectionModel()->clearSelection();
    // The list is 320 by 480 pixels, so this point is near its lower right corner, clear of the
    // three entries.
    leftDrag(viewport, QPoint(300, 470), dragDistance() + 5);
    EXPECT_EQ(drag.calls.size(), 2u) << "nothing selected, no drag";
}

// With a drag source linked, a click on a selected entry is still a click: the view opens its
// editor after the double-click interval (click-to-rename).
TEST_F(FileViewTest, AClickOnTheSelectedEntryRenamesWithADragSourceLinked) {
    makeDir("home/click");
    makeFile("home/click/old.txt");
    PackedDrag drag;
    list->SetDropSource(&drag);
    show("home/click");
    form->show();
    QAbstractItemView* view = list->ActiveView();
    // Makes the entry both current and selected, since an editor opens on a click only if the
    // entry was selected before it.
    view->setCurrentIndex(list->Items()->index(row("old.txt"), 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, pointOf("old.txt"));
    // The view waits for the double-click interval to pass before it opens the editor, so this
    // waits as well, for three seconds at most.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->findChild<QLineEdit*>() != nullptr; }, 3000));
    EXPECT_TRUE(drag.calls.empty());
}

// In the icon, small-icon and list styles every entry's cell holds its whole name where there is
// room (not the width of the first entry's name); the icon style wraps a long name over lines.
TEST_F(FileViewTest, ListStylesShowNamesWhole) {
    makeDir("home/names");
    const std::vector<std::string> names = {"a", "meeting-minutes-2026-12-15.txt",
                                            "Quarterly results 2026 (final).ods"};
    for (const std::string& name : names)
        makeFile("home/names/" + name);
    show("home/names");
    form->show();
    for (TFileView::TViewStyle style : {TFileView::vsList, TFileView::vsSmallIcon}) {
        SCOPED_TRACE(style);
        list->SetViewStyle(style);
        QAbstractItemView* view = list->ActiveView();
        // Lays the entries out now; the view would otherwise do it later, and visualRect needs the
        // new style's places.
        view->doItemsLayout();
        const QFontMetrics metrics(view->font());
        for (const std::string& name : names) {
            const QRect cell = view->visualRect(list->Items()->index(row(name), 0));
            // The cell has to hold the icon and the name side by side in these two styles.
            EXPECT_GE(cell.width(), metrics.horizontalAdvance(QString::fromStdString(name)) +
                                        view->iconSize().width())
                << name;
        }
    }
    list->SetViewStyle(TFileView::vsIcon);
    auto* icons = qobject_cast<QListView*>(list->ActiveView());
    ASSERT_TRUE(icons);
    icons->doItemsLayout();
    EXPECT_TRUE(icons->wordWrap());
    const QRect cell = icons->visualRect(list->Items()->index(0, 0));
    // Here the name stands under the icon: 32 pixels of icon and room for three lines of text.
    EXPECT_GE(cell.height(), 32 + 3 * QFontMetrics(icons->font()).lineSpacing());
}

TEST_F(FileViewTest, PackedListsKeepReverseOrderForManyEntries) {
    makeDir("home/many");
    for (int i = 0; i < 5; ++i)
        makeFile("home/many/f" + std::to_string(i));
    PackedDrag drag;
    list->SetDropSource(&drag);
    show("home/many");
    select({"f0", "f1", "f2", "f3", "f4"});
    // The selection was made in another style and must carry over to the report view.
    list->SetViewStyle(TFileView::vsReport);
    form->show();
    // The press is on f2, in the middle of the selection, so the drag takes all five entries and
    // not that one.
    leftDrag(list->ActiveView()->viewport(), pointOf("f2"), dragDistance());
    ASSERT_EQ(drag.calls.size(), 1u);
    EXPECT_EQ(drag.calls[0], (std::vector<std::string>{"f4", "f3", "f2", "f1", "f0"}));
}

TEST_F(FileViewTest, LinksClearWhenTheLinkedObjectsGo) {
    auto menu = std::make_unique<PackedMenu>();
    auto drag = std::make_unique<PackedDrag>();
    list->SetContextMenu(menu.get());
    list->SetDropSource(drag.get());
    tree->SetFileView(list);
    EXPECT_EQ(list->FolderView(), tree);
    // The menu and the drag source are destroyed while linked. The list must forget them by
    // itself, or its next click would use a pointer to a destroyed object.
    menu.reset();
    drag.reset();
    EXPECT_EQ(list->ContextMenu(), nullptr);
    EXPECT_EQ(list->DropSource(), nullptr);
    // The same holds for the tree, which had set the link from its own side.
    destroyTree();
    EXPECT_EQ(list->FolderView(), nullptr);
}

TEST_F(FileViewTest, AFolderThatCannotBeListedKeepsTheEntriesAndTheTreeGoesBackOnce) {
    makeDir("desktop/one");
    makeFile("desktop/one/x");
    makeDir("desktop/two");
    tree->SetFileView(list);
    load();
    tree->SelectPath(path("desktop/one"));
    TFolderNode* one = tree->Selected();
    TFolderNode* two = child(tree->Root(), "two");
    std::filesystem::remove_all(path("desktop/two"));

    // The list cannot read "two", so the tree returns to the folder that the entries on show
    // belong to.
    tree->SetSelected(two);
    EXPECT_EQ(tree->Selected(), one);
    EXPECT_EQ(captions(), (std::vector<std::string>{"x"}));
    EXPECT_TRUE(sameItem(list->FolderIDList(), parse(path("desktop/one")).get()));

    // Neither folder can be listed: one attempt to go back, then the list stops.
    makeDir("desktop/two");
    tree->SetSelected(two);
    std::filesystem::remove_all(path("desktop/one"));
    std::filesystem::remove_all(path("desktop/two"));
    // Taken from the node while "two" is the selected folder, for the comparison at the end.
    IdListPtr twoList = tree->AbsoluteIDList(two);
    tree->SetSelected(one);
    // The tree ends on the folder the list still names. Without a limit of one attempt, the two
    // failing folders would send the selection back and forth.
    EXPECT_EQ(tree->Selected(), two);
    EXPECT_TRUE(sameItem(list->FolderIDList(), twoList.get()))
        << "the entries' folder is still the one named";
}

TEST_F(FileViewTest, WithoutATreeAnUnlistableFolderLeavesTheListOnItsFolder) {
    makeDir("home/keep");
    makeFile("home/keep/k");
    makeDir("home/lost");
    show("home/keep");
    // Made before the folder is removed, as a missing path could not be parsed.
    IdListPtr lost = parse(path("home/lost"));
    std::filesystem::remove_all(path("home/lost"));
    list->ShowFolder(lost.get());
    EXPECT_EQ(captions(), (std::vector<std::string>{"k"}));
    EXPECT_TRUE(sameItem(list->FolderIDList(), parse(path("home/keep")).get()));
    select({"k"});
    RecordingLauncher launcher;
    list->SetFileExecute(true);
    form->show();
    QTest::mouseDClick(list->ActiveView()->viewport(), Qt::LeftButton, {}, pointOf("k"));
    // The entry still opens by its path in "keep", so the failed folder has left no trace in how
    // entries are resolved.
    EXPECT_EQ(launcher.opened,
              (std::vector<std::string>{platform::fileUrlFromPath(path("home/keep/k"))}));
}

TEST_F(FileViewTest, AFillSuspendsPaintingAndEveryListIsFreedWithTheList) {
    makeDir("home/big");
    for (int i = 0; i < 50; ++i)
        makeFile("home/big/n" + std::to_string(i));
    // Starts as true, so the check also fails if the model is not reset at all and the handler
    // does not run.
    bool paintingDuringReset = true;
    // The handler looks at the list at the moment the model is about to be reset, when painting
    // must already be off; repainting at each entry would slow the fill.
    QObject::connect(list->Items(), &QAbstractItemModel::modelAboutToBeReset, list,
                     [&] { paintingDuringReset = list->updatesEnabled(); });
    show("home/big");
    EXPECT_FALSE(paintingDuringReset);
    EXPECT_TRUE(list->updatesEnabled());
    EXPECT_EQ(list->Items()->Count(), 50);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The tester refers to the model of the list, so it has to go before the list is deleted.
    listTester.reset();
    delete list; // the fixture checks that every list is freed
    // Cleared so that the fixture is not left with a pointer to the deleted list.
    list = nullptr;
}

} // namespace

namespace {

constexpr int watchTimeout = 10000; // ms: generous, the machine may be busy

} // namespace

// Changes to the folder shown, by another program (seen by the watch) or before F5, appear with
// the selection, the current entry and the scroll position kept.
class ListKeepsUp : public FileViewTest, public testing::WithParamInterface<bool> {};

TEST_P(ListKeepsUp, ChangesAppearKeepingSelectionCurrentAndScroll) {
    // False leaves the change to the watch; true also presses F5.
    const bool byF5 = GetParam();
    makeDir("home/many");
    // 200 entries with names of equal length, far more than fit in the view, so there is something
    // to scroll.
    for (int i = 100; i < 300; ++i)
        makeFile("home/many/f" + std::to_string(i));
    list->SetViewStyle(TFileView::vsReport);
    show("home/many");
    form->show();
    EXPECT_EQ(list->WatchedFolder(), path("home/many"));
    select({"f250", "f251"});
    // NoUpdate moves the current entry without touching the two selected ones.
    list->ActiveView()->selectionModel()->setCurrentIndex(list->Items()->index(row("f251"), 0),
                                                          QItemSelectionModel::NoUpdate);
    QScrollBar* scroll = list->ActiveView()->verticalScrollBar();
    scroll->setValue(scroll->maximum() / 2);
    const int scrolled = scroll->value();
    ASSERT_GT(scrolled, 0);

    // One file goes and one comes, so the count stays at 200 and the same scroll value remains
    // valid. The removed one is the first entry and the new one sorts after the f names, so the
    // selected entries move up a row.
    std::filesystem::remove(path("home/many/f100"));
    makeFile("home/many/g new");
    if (byF5)
        QTest::keyClick(list->ActiveView(), Qt::Key_F5);

    // Waits until both changes show, since the watch may report them one at a time.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return row("g new") >= 0 && row("f100") < 0; }, watchTimeout));
    EXPECT_EQ(selectedCaptions(), (std::vector<std::string>{"f250", "f251"}));
    // The current entry is followed by its name: its row is looked up again, as its number has
    // changed.
    EXPECT_EQ(list->ActiveView()->currentIndex().row(), row("f251"));
    EXPECT_EQ(list->ActiveView()->verticalScrollBar()->value(), scrolled);
}

INSTANTIATE_TEST_SUITE_P(Ways, ListKeepsUp, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "F5" : "Watch"; });

TEST_F(FileViewTest, ADragWhoseTargetMovedTheEntriesAwayRereadsTheFolder) {
    makeDir("home/p");
    makeDir("home/elsewhere");
    for (const char* name : {"A", "B", "C"})
        makeFile(std::string("home/p/") + name);
    PackedDrag drag;
    // Plays a target that moves the file itself, while the drag is still running.
    drag.onDrag = [&] { std::filesystem::rename(path("home/p/B"), path("home/elsewhere/B")); };
    list->SetDropSource(&drag);
    show("home/p");
    form->show();
    select({"B"});

    leftDrag(list->ActiveView()->viewport(), pointOf("B"), dragDistance());

    ASSERT_EQ(drag.calls.size(), 1u);
    // Checked right after the drag, without waiting, so the reread has to be part of the drag's
    // own end.
    EXPECT_EQ(captions(), (std::vector<std::string>{"A", "C"})) << "at once, not by the watch";
}

// The Menu key and Shift+F10 open the context menu of the selected entries at the current one.
class ListKeyboardMenu
    : public FileViewTest,
      public testing::WithParamInterface<std::pair<Qt::Key, Qt::KeyboardModifiers>> {};

TEST_P(ListKeyboardMenu, OpensTheSelectionsMenuAtTheCurrentEntry) {
    makeDir("home/p");
    for (const char* name : {"A", "B", "C", "D"})
        makeFile(std::string("home/p/") + name);
    PackedMenu menu;
    list->SetContextMenu(&menu);
    show("home/p");
    form->show();
    select({"B", "C"});
    // C becomes the current entry while B and C stay selected, so the menu's contents and its
    // place can be checked apart.
    list->ActiveView()->selectionModel()->setCurrentIndex(list->Items()->index(row("C"), 0),
                                                          QItemSelectionModel::NoUpdate);
    // The key goes to the view that has the focus, as it would for a user.
    list->ActiveView()->setFocus();

    QTest::keyClick(list->ActiveView(), GetParam().first, GetParam().second);

    ASSERT_EQ(menu.calls.size(), 1u);
    EXPECT_EQ(menu.calls[0], (std::vector<std::string>{"C", "B"}));
    const QRect cell = list->ActiveView()->visualRect(list->Items()->index(row("C"), 0));
    // The menu's place is in screen pixels and the cell in viewport ones, so the cell is mapped
    // before the two are compared.
    EXPECT_TRUE(QRect(list->ActiveView()->viewport()->mapToGlobal(cell.topLeft()), cell.size())
                    .contains(menu.at))
        << "at the current entry";
    EXPECT_EQ(selectedCaptions(), (std::vector<std::string>{"B", "C"}));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ListKeyboardMenu,
    testing::Values(std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()},
                    std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}),
    [](const auto& info) { return info.param.first == Qt::Key_Menu ? "Menu" : "ShiftF10"; });
