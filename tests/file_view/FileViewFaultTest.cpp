/*
 * Checks how the file list behaves when the file system refuses: folders that cannot be read or
 * have moved away, a link that leads to its own folder, and names that are not UTF-8. The fixture
 * links a real context menu and a real drag source to the list and replaces what would leave the
 * test, such as menus, messages, drags and launches, with recorders. The tests act through clicks,
 * drags and edits, then compare the entries shown, the errors reported, the recorders and the
 * files on disk. Entries must stay on the folder they came from, and nothing may be done
 * elsewhere.
 */
#include "FileViewFixture.h"
#include "MouseGestures.h"
#include "PermissionBitsApply.h"
#include "TestFiles.h"
#include "drag_source/TDropSourceEx.h"
#include "platform/menus/MenuTracker.h"
#include "platform/ole/DragLoop.h"
#include "platform/ole/IDataObject.h"
#include "platform/ole/IDropSource.h"
#include "platform/text/FileUrl.h"
#include "shell_menu/MenuMessages.h"
#include "shell_menu/ShellMenuUnit.h"
#include "shell_menu/TContextMenuEx.h"

#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Chooses one command id in every context menu (0: dismissed).
class ChoosingTracker final : public platform::MenuTracker {
public:
    // Returns at once instead of waiting for a user, so a right click in a test runs through to
    // its end.
    UINT track(HMENU, QPoint, HWND) override {
        ++shown;
        return choice;
    }
    // Set by a test before it opens a menu; the 0 it starts with dismisses the menu.
    UINT choice = 0;
    int shown = 0;

private:
    // Puts this tracker in the place of the menu service for as long as the object lives.
    platform::Service<platform::MenuTracker>::Override installed_{*this};
};

// Keeps the messages as texts, so that no dialog stops the test.
class RecordingMenuMessages final : public MenuMessages {
public:
    void showInformation(const std::string& text, const std::string&) override {
        texts.push_back(text);
    }
    std::vector<std::string> texts;

private:
    platform::Service<MenuMessages>::Override installed_{*this};
};

// Records the URLs of every drag instead of running one.
class RecordingDragLoop final : public platform::DragLoop {
public:
    // Answers as a completed copy would, so the caller carries on as after a real drop. The URLs
    // are copied out here because the data object belongs to the caller.
    HRESULT run(IDataObject* data, IDropSource*, DWORD, DWORD* effect) override {
        std::string urls;
        data->GetData("text/uri-list", &urls);
        drags.push_back(urls);
        *effect = DROPEFFECT_COPY;
        return DRAGDROP_S_DROP;
    }
    std::vector<std::string> drags;

private:
    platform::Service<platform::DragLoop>::Override installed_{*this};
};

// The file list with the real context menu and drag source components and the program's OLE and
// shell start around it; menus, messages, drags and launches are recorded.
class FileViewFaults : public FileViewTest {
protected:
    void SetUp() override {
        unit = std::make_unique<ShellMenuUnit>();
        FileViewTest::SetUp();
        // Both get the form as their parent, and the fixture holds plain pointers that it does not
        // delete.
        menu = new TContextMenuEx(form.get());
        source = new TDropSourceEx(form.get());
        list->SetContextMenu(menu);
        list->SetDropSource(source);
    }
    void TearDown() override {
        // The form, with the list and the two components on it, is taken down before the unit that
        // was made ahead of it.
        FileViewTest::TearDown();
        unit.reset();
    }

    void doubleClick(const std::string& name) {
        // The entry is selected first, so that the click meets a known selection whatever an
        // earlier step left.
        select({name.c_str()});
        QTest::mouseDClick(list->ActiveView()->viewport(), Qt::LeftButton, {}, pointOf(name));
    }
    void rightClick(const std::string& name) {
        select({name.c_str()});
        QTest::mouseClick(list->ActiveView()->viewport(), Qt::RightButton, {}, pointOf(name));
    }
    void drag(const std::string& name) {
        select({name.c_str()});
        // Moves by exactly the distance at which a press turns into a drag.
        leftDrag(list->ActiveView()->viewport(), pointOf(name), dragDistance());
    }
    // Looks for a part of the text, because the messages also hold the shell's own wording around
    // the path or reason.
    bool messageHolds(const std::string& text) const {
        for (const std::string& message : messages.errors)
            if (message.find(text) != std::string::npos)
                return true;
        return false;
    }

    std::unique_ptr<ShellMenuUnit> unit;
    TContextMenuEx* menu = nullptr;
    TDropSourceEx* source = nullptr;
    // The recorders are members, so they stand in for the services from before SetUp until after
    // TearDown.
    ChoosingTracker tracker;
    RecordingMenuMessages menuMessages;
    RecordingDragLoop drags;
    RecordingLauncher launcher;
};

// How a folder is made unreadable: the folder at `path` loses its read permission (permission
// bits made to apply to root), or goes away after its list was made.
struct Unreadable {
    const char* name;
    bool byPermission;
    // The system's own words for the failure, which the message must contain.
    const char* reason;
};

// Runs the same two tests for both ways of losing a folder, since the list has to react alike:
// entries kept, reason shown.
class UnreadableFolder : public FileViewFaults, public testing::WithParamInterface<Unreadable> {
protected:
    // Makes `relative` unreadable; false when this machine cannot.
    bool makeUnreadable(const std::string& relative) {
        if (!GetParam().byPermission) {
            // Renaming leaves nothing at the old path, while the id list the test made earlier
            // still names it.
            fs::rename(path(relative), path(relative + ".moved"));
            return true;
        }
        chmod(path(relative).c_str(), 0);
        // The result is tried out and not assumed, as some systems let the read through in spite
        // of the bits; the test is then skipped.
        return PermissionBitsApply::denies(path(relative));
    }
    // Gives the permissions back before the base fixture takes the test's folders down. A folder
    // that was moved away, or that this test did not make, is passed over by the exists check.
    void TearDown() override {
        for (const char* dir : {"home/locked", "home/shown"})
            if (fs::exists(path(dir)))
                chmod(path(dir).c_str(), 0755);
        FileViewFaults::TearDown();
    }
    PermissionBitsApply bits;
};

TEST_P(UnreadableFolder, LeavesTheEntriesOnTheirFolderWithTheShellsMessage) {
    makeDir("home/keep");
    makeFile("home/keep/k");
    makeDir("home/locked");
    makeFile("home/locked/secret");
    show("home/keep");
    // The id list must be made while the folder can still be found by its path.
    IdListPtr locked = parse(path("home/locked"));
    if (!makeUnreadable("home/locked"))
        GTEST_SKIP() << "permission bits do not apply here";

    list->ShowFolder(locked.get());
    EXPECT_EQ(captions(), (std::vector<std::string>{"k"}));
    // The list must still name the old folder too; otherwise its entries would be looked up in a
    // folder they are not in.
    EXPECT_TRUE(sameItem(list->FolderIDList(), parse(path("home/keep")).get()));
    EXPECT_TRUE(messageHolds(path("home/locked"))) << "the shell names the folder";
    EXPECT_TRUE(messageHolds(GetParam().reason));
    // A wait cursor set for the fill must be taken back on the failing path as well.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Here the folder is already on show when it is lost, and the refill that follows a context menu
// is what fails.
TEST_P(UnreadableFolder, BecomingUnreadableWhileShownKeepsTheEntriesAtTheRefill) {
    makeDir("home/shown");
    makeFile("home/shown/a");
    makeFile("home/shown/b");
    show("home/shown");
    form->show();
    if (!makeUnreadable("home/shown"))
        GTEST_SKIP() << "permission bits do not apply here";

    rightClick("a"); // the menu is dismissed, then the list refills
    // The menu still opens, although the folder can no longer be read.
    EXPECT_EQ(tracker.shown, 1);
    EXPECT_EQ(captions(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(messageHolds(GetParam().reason));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The reasons are the system's texts for a refused permission and for a missing path.
INSTANTIATE_TEST_SUITE_P(Means, UnreadableFolder,
                         testing::Values(Unreadable{"NoReadPermission", true, "Permission denied"},
                                         Unreadable{"MovedAway", false, "No such file"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileViewFaults, ALinkToItsOwnFolderOpensLevelByLevelUntilTheSystemRefuses) {
    makeDir("desktop/loop/real");
    makeFile("desktop/loop/f.txt");
    // The two links point at the folder itself and at its parent, so both count as folders and
    // neither path has an end.
    fs::create_directory_symlink(".", path("desktop/loop/self"));
    fs::create_directory_symlink("..", path("desktop/loop/up"));
    tree->SetFileView(list);
    load();
    form->show();
    tree->SelectPath(path("desktop/loop"));
    // Folders come first, links to folders among them, then the file.
    const std::vector<std::string> entries{"real", "self", "up", "f.txt"};
    ASSERT_EQ(captions(), entries);
    EXPECT_EQ(item("self")->OverlayIndex, 1);

    // Each double click goes one level deeper along the link, until the system refuses to
    // follow that many links in one path; then the tree stays where it was.
    std::string expected = path("desktop/loop");
    int levels = 0;
    // The expected path gains one "/self" with each level. When the system refuses, the selection
    // does not move, the comparison fails and the loop ends with expected at the last level that
    // opened.
    for (; levels < 60; ++levels) {
        doubleClick("self");
        if (selectedPath() != expected + "/self")
            break;
        expected += "/self";
        ASSERT_EQ(captions(), entries) << "level " << levels + 1;
    }
    // Linux follows at most 40 links in one path, so 60 levels cannot be reached there; the lower
    // bound only asks that several levels did open.
    EXPECT_GE(levels, 5);
    EXPECT_LT(levels, 60) << "the links never ran out";
    EXPECT_EQ(selectedPath(), expected);
    EXPECT_EQ(captions(), entries);
    EXPECT_TRUE(messageHolds("Too many levels of symbolic links"));
    // The refused link must not be opened as a file instead.
    EXPECT_TRUE(launcher.opened.empty());
}

// Goes through rename, open, click, drag, subfolder and context menu on entries whose folder has
// been renamed underneath the list. Each action has to fail with a message or do nothing.
TEST_F(FileViewFaults, AFolderGoneWhileShownFailsOnItsStaleEntriesAndActsNowhereElse) {
    makeDir("desktop/v/sub");
    writeFileOfSize(path("desktop/v/a.txt"), 1);
    tree->SetFileView(list);
    load();
    form->show();
    tree->SelectPath(path("desktop/v"));
    ASSERT_EQ(captions(), (std::vector<std::string>{"sub", "a.txt"}));
    fs::rename(path("desktop/v"), path("desktop/moved"));
    // Taken right after the move, to show at the end that no action reached the files through
    // their new place.
    const std::vector<std::string> movedBefore = entries(path("desktop/moved"));

    // Setting the edit role is what an editor does when the user confirms a name, so this takes
    // the route of a real rename.
    list->Items()->setData(list->Items()->index(row("a.txt"), 0), "b.txt", Qt::EditRole);
    EXPECT_EQ(item("a.txt")->Caption, "a.txt") << "rename";
    EXPECT_TRUE(messageHolds("Cannot rename")) << "rename";

    // Cleared between the steps, so that a message from one action cannot satisfy the check of the
    // next.
    messages.errors.clear();
    doubleClick("a.txt");
    EXPECT_TRUE(launcher.opened.empty()) << "open";
    EXPECT_TRUE(messageHolds(path("desktop/v/a.txt"))) << "open";

    messages.errors.clear();
    select({"a.txt"});
    QTest::mouseClick(list->ActiveView()->viewport(), Qt::LeftButton, {}, pointOf("a.txt"));
    EXPECT_TRUE(messages.errors.empty()) << "a click is no drag";
    drag("a.txt");
    // The failure comes before the drag loop is called, so no drag is recorded.
    EXPECT_TRUE(drags.drags.empty()) << "drag";
    EXPECT_TRUE(messageHolds(path("desktop/v/a.txt"))) << "drag";

    // The tree cannot read the folder either: it finds no such subfolder and stays where it was.
    doubleClick("sub");
    EXPECT_EQ(selectedPath(), path("desktop/v")) << "subfolder";
    EXPECT_TRUE(launcher.opened.empty());
    // The steps below look a.txt up by its caption, so the old entries must still be there.
    ASSERT_EQ(captions(), (std::vector<std::string>{"sub", "a.txt"}));

    messages.errors.clear();
    tracker.choice = 1 + 16; // create link
    rightClick("a.txt");
    EXPECT_EQ(tracker.shown, 1);
    EXPECT_TRUE(messageHolds(path("desktop/v"))) << "context menu";

    EXPECT_EQ(entries(path("desktop/moved")), movedBefore) << "nothing done to the moved folder";
    EXPECT_FALSE(fs::exists(path("desktop/v")));
    // Shows that nothing new appeared beside the moved folder either, such as a link or a fresh v.
    EXPECT_EQ(entries(path("desktop")), (std::vector<std::string>{"moved"}));
}

TEST_F(FileViewFaults, NamesThatAreNotUtf8AreShownSortedRenamedAndDraggedByteExactly) {
    const std::string latin1 = "caf\xE9.txt";
    const std::string bad = "\xFF\xFE.bin";
    // The literal is split because a hex escape runs on over every hex digit that follows: in one
    // piece, the d of "dir" would be read as part of the escape.
    const std::string badDir = "sub\x80"
                               "dir";
    makeDir("desktop/n/" + badDir);
    makeFile("desktop/n/" + badDir + "/inside");
    writeFileOfSize(path("desktop/n/" + latin1), 2000);
    writeFileOfSize(path("desktop/n/" + bad), 10);
    writeFileOfSize(path("desktop/n/plain.txt"), 5000);
    tree->SetFileView(list);
    load();
    list->SetViewStyle(TFileView::vsReport);
    form->show();
    tree->SelectPath(path("desktop/n"));
    ASSERT_EQ(list->Items()->Count(), 4);
    EXPECT_EQ(captions()[0], badDir) << "folders first";
    const QString shown =
        list->Items()->data(list->Items()->index(row(latin1), 0), Qt::DisplayRole).toString();
    EXPECT_EQ(shown, QStringLiteral("caf\\xE9.txt")) << "the odd byte stands on its own";

    // Captions are compared in sorted order, since the question here is whether a sort loses or
    // alters a name, not where it puts it.
    std::vector<std::string> sorted = captions();
    std::sort(sorted.begin(), sorted.end());
    // Two rounds click each column in both directions.
    for (int column : {0, 1, 2, 3, 0, 1, 2, 3}) {
        list->ColClick(column);
        std::vector<std::string> now = captions();
        std::sort(now.begin(), now.end());
        EXPECT_EQ(now, sorted) << "column " << column;
    }
    // Two clicks have brought this column back to its first direction, so the third sorts
    // descending: 5000 bytes come before 2000 and 10.
    list->ColClick(1);
    EXPECT_EQ(captions()[0], "plain.txt") << "the largest first";

    // The user's edit: the editor holds the name as shown; typing before it keeps its bytes.
    QAbstractItemView* view = list->ActiveView();
    const QModelIndex index = list->Items()->index(row(latin1), 0);
    view->setCurrentIndex(index);
    view->edit(index);
    auto* editor = view->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    // Typing at the start leaves the shown form of the odd byte untouched, so the new name can be
    // turned back into the same bytes.
    QTest::keyClick(editor, Qt::Key_Home);
    QTest::keyClicks(editor, "new-");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits after the editor saw the key
    EXPECT_TRUE(fs::exists(path("desktop/n/new-" + latin1)));
    EXPECT_FALSE(fs::exists(path("desktop/n/" + latin1)));
    EXPECT_EQ(item("new-" + latin1) != nullptr, true);

    select({bad.c_str(), badDir.c_str()});
    leftDrag(view->viewport(), pointOf(bad), dragDistance());
    ASSERT_EQ(drags.drags.size(), 1u);
    const std::string folderUrl = platform::fileUrlFromPath(path("desktop/n"));
    // The entry further down the list goes first in the drag. The rows are read here because both
    // entries show 1KB, so the size sort alone does not say which of them is lower.
    const std::string first = row(bad) > row(badDir) ? "/%FF%FE.bin" : "/sub%80dir";
    const std::string second = first == "/sub%80dir" ? "/%FF%FE.bin" : "/sub%80dir";
    EXPECT_EQ(drags.drags[0], folderUrl + first + "\r\n" + folderUrl + second + "\r\n");

    // A folder whose name is not UTF-8 must also be found again by the tree, byte for byte.
    doubleClick(badDir);
    EXPECT_EQ(selectedPath(), path("desktop/n/" + badDir));
    EXPECT_EQ(captions(), (std::vector<std::string>{"inside"}));
}

} // namespace
