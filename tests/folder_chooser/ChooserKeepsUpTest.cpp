// The chooser beside changes on disk and its own renames: what it shows and hands back stays
// true, and a path it cannot select never costs the caller the path handed in.
#include "ChooserFixture.h"
#include "platform/commands/CommandOffsets.h"
#include "platform/commands/RenamePrompt.h"
#include "platform/menus/MenuTracker.h"
#include "shell_views/TFolderNode.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

using ChooserKeepsUp = ChooserTest;

// Chooses the commands `ids` in the menus shown, one per menu, and dismisses every later one.
class ChoosingTracker final : public platform::MenuTracker {
public:
    explicit ChoosingTracker(std::vector<UINT> ids) : ids_(std::move(ids)) {}
    UINT track(HMENU, QPoint, HWND) override {
        const std::size_t call = static_cast<std::size_t>(calls++);
        return call < ids_.size() ? ids_[call] : 0;
    }
    int calls = 0;

private:
    std::vector<UINT> ids_;
    platform::Service<platform::MenuTracker>::Override installed_{*this};
};

// Answers the rename prompt with a fixed name.
class AnsweringPrompt final : public platform::RenamePrompt {
public:
    explicit AnsweringPrompt(std::string answer) : answer_(std::move(answer)) {}
    bool askNewName(HWND, const std::string&, std::string& newName) override {
        newName = answer_;
        return true;
    }

private:
    std::string answer_;
    platform::Service<platform::RenamePrompt>::Override installed_{*this};
};

// Shows each of the shell's messages as a real modal box, which a timer closes: the box takes
// the focus as a real one does.
class ModalShellMessages final : public platform::ShellMessages {
public:
    void showError(HWND owner, const std::string&, const std::string& text) override {
        QMessageBox box(QMessageBox::Warning, "Rename", QString::fromStdString(text),
                        QMessageBox::Ok, owner);
        QTimer::singleShot(0, &box, [&box] { box.accept(); });
        box.exec();
        ++shown;
    }
    bool confirm(HWND, const std::string&, const std::string&) override { return false; }
    int shown = 0;

private:
    platform::Service<platform::ShellMessages>::Override installed_{*this};
};

// The menu's first id is 1.
constexpr UINT renameId = platform::command::rename + 1;
constexpr UINT cutId = platform::command::cut + 1;
constexpr UINT pasteId = platform::command::paste + 1;

std::vector<std::string> childTexts(const TFolderNode* node) {
    std::vector<std::string> texts;
    for (int i = 0; i < node->Count(); ++i)
        texts.push_back(node->Item(i)->Text());
    return texts;
}

TFolderNode* childNamed(const TFolderNode* node, const std::string& text) {
    for (int i = 0; i < node->Count(); ++i)
        if (node->Item(i)->Text() == text)
            return node->Item(i);
    return nullptr;
}

void rightClick(TFolderView* tree, TFolderNode* node) {
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, tree->visualItemRect(node).center());
}

// Deleted by another program while the dialog shows it, the selected folder gives way to its
// parent, in the tree and in the field.
TEST_F(ChooserKeepsUp, AFolderDeletedOutsideHandsTheSelectionAndTheFieldToItsParent) {
    makeDir("home/a/b/c");
    TFolderOpenForm& form = makeDialog();
    form.FolderPath = path("home/a/b/c");
    std::string before, field, selected;
    show([&] {
        before = editText();
        std::filesystem::remove_all(path("home/a/b"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return editText() == path("home/a"); }, 10000));
        field = editText();
        selected = selectedPath();
    });
    EXPECT_EQ(before, path("home/a/b/c"));
    EXPECT_EQ(field, path("home/a"));
    EXPECT_EQ(selected, path("home/a"));
}

// Renamed by another program while the dialog shows it, the selected folder (or a folder on the
// way to it) stays selected under its new name, in the tree, the field and what Open hands back.
TEST_F(ChooserKeepsUp, AFolderRenamedByAnotherProgramStaysSelectedUnderItsNewName) {
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        const char* selectedAfter;
    };
    const Case cases[] = {
        {"the selected folder", "home/a/b/c", "home/a/b/renamed", "home/a/b/renamed"},
        {"its parent", "home/a/b", "home/a/moved", "home/a/moved/c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeDir("home/a/b/c");
        TFolderOpenForm& form = makeDialog();
        form.FolderPath = path("home/a/b/c");
        std::string field, selected;
        show([&] {
            const std::string command = "mv '" + path(c.from) + "' '" + path(c.to) + "'";
            ASSERT_EQ(std::system(command.c_str()), 0);
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return editText() == path(c.selectedAfter); }, 10000));
            field = editText();
            selected = selectedPath();
            form.ButtonOK->click();
        });
        EXPECT_EQ(field, path(c.selectedAfter));
        EXPECT_EQ(selected, path(c.selectedAfter));
        EXPECT_EQ(form.FolderPath, path(c.selectedAfter));
        std::filesystem::remove_all(path("home/a"));
    }
}

TEST_F(ChooserKeepsUp, AFolderMadeAfterItsParentWasReadOpensAndIsHandedBack) {
    TFolderOpenForm& form = makeDialog();
    form.FolderPath = path("home/a/b");
    show([] {});
    ASSERT_TRUE(form.FolderView1->Selected()->Parent()->Filled());
    makeDir("home/a/made later");

    form.FolderPath = path("home/a/made later");
    std::string shown, selected;
    const int result = show([&] {
        shown = editText();
        selected = selectedPath();
        QTest::keyClick(form.SelectFilename, Qt::Key_Return);
    });
    EXPECT_EQ(selected, path("home/a/made later"));
    EXPECT_EQ(shown, path("home/a/made later"));
    EXPECT_EQ(result, TFolderOpenForm::ResultOk);
    EXPECT_EQ(form.FolderPath, path("home/a/made later"));
}

struct UnselectableCase {
    const char* name;
    std::string folderPath; // "~" stands for the temporary folder
};

class UnselectablePaths : public ChooserTest,
                          public testing::WithParamInterface<UnselectableCase> {};

TEST_P(UnselectablePaths, OpenAndEnterHandBackThePathAsItCame) {
    std::ofstream(path("home/a/file.txt")) << "x";
    std::string folderPath = GetParam().folderPath;
    if (folderPath.rfind("~", 0) == 0)
        folderPath = temp.path() + folderPath.substr(1);
    TFolderOpenForm& form = makeDialog();
    for (const bool enter : {false, true}) {
        SCOPED_TRACE(enter ? "Enter" : "開く");
        form.FolderPath = folderPath;
        std::string shown;
        const int result = show([&] {
            shown = editText();
            if (enter)
                QTest::keyClick(form.SelectFilename, Qt::Key_Return);
            else
                QTest::mouseClick(form.ButtonOK, Qt::LeftButton);
        });
        EXPECT_EQ(shown, folderPath);
        EXPECT_EQ(result, TFolderOpenForm::ResultOk);
        EXPECT_EQ(form.FolderPath, folderPath);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, UnselectablePaths,
                         testing::Values(UnselectableCase{"Missing", "~/home/a/missing"},
                                         UnselectableCase{"AFile", "~/home/a/file.txt"},
                                         UnselectableCase{"NotAPath", "relative words"}),
                         [](const testing::TestParamInfo<UnselectableCase>& info) {
                             return std::string(info.param.name);
                         });

// Renames the tree's selected folder by typing `name` into its label editor (F2, Return).
void renameSelectedInPlace(TFolderView* tree, const QString& name) {
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_F2);
    auto* editor =
        qobject_cast<QLineEdit*>(tree->indexWidget(tree->indexFromItem(tree->Selected())));
    ASSERT_TRUE(editor);
    editor->selectAll();
    editor->insert(name);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// The context menu ends with "Refresh" and its key, F5, and choosing it reads the folder again.
TEST_F(ChooserKeepsUp, TheContextMenuOffersRefreshWithItsKey) {
    class RefreshingTracker final : public platform::MenuTracker {
    public:
        UINT track(HMENU menu, QPoint, HWND) override {
            const int count = GetMenuItemCount(menu);
            const UINT last = static_cast<UINT>(count - 1);
            const int length = GetMenuStringA(menu, last, nullptr, 0, MF_BYPOSITION);
            std::string text(static_cast<std::size_t>(length) + 1, '\0');
            GetMenuStringA(menu, last, text.data(), length + 1, MF_BYPOSITION);
            text.resize(static_cast<std::size_t>(length));
            caption = text;
            separatorBefore = GetMenuState(menu, last - 1, MF_BYPOSITION) & MF_SEPARATOR;
            return GetMenuItemID(menu, count - 1);
        }
        std::string caption;
        bool separatorBefore = false;

    private:
        platform::Service<platform::MenuTracker>::Override installed_{*this};
    } tracker;
    TFolderOpenForm& form = makeDialog();
    form.FolderPath = path("home/a");
    std::vector<std::string> children;
    show([&] {
        TFolderNode* a = form.FolderView1->Selected();
        ASSERT_NE(a, nullptr);
        form.FolderView1->Expand(a);
        makeDir("home/a/new");
        rightClick(form.FolderView1, a);
        children = childTexts(a);
    });
    EXPECT_EQ(tracker.caption, "Refresh(&E)\tF5");
    EXPECT_TRUE(tracker.separatorBefore);
    EXPECT_EQ(children, (std::vector<std::string>{"b", "new"}));
}

TEST_F(ChooserKeepsUp, ARenameInPlaceOfTheSelectedFolderShowsAndHandsBackTheNewPath) {
    TFolderOpenForm& form = makeDialog();
    form.FolderPath = path("home/a/b");
    std::string shown;
    const int result = show([&] {
        renameSelectedInPlace(form.FolderView1, "b2");
        shown = editText();
        QTest::mouseClick(form.ButtonOK, Qt::LeftButton);
    });
    EXPECT_EQ(shown, path("home/a/b2"));
    EXPECT_EQ(result, TFolderOpenForm::ResultOk);
    EXPECT_EQ(form.FolderPath, path("home/a/b2"));
}

TEST_F(ChooserKeepsUp, RenamingAParentThroughTheMenuShowsAndHandsBackTheNewPath) {
    ChoosingTracker tracker({renameId});
    AnsweringPrompt prompt("a renamed");
    TFolderOpenForm& form = makeDialog();
    form.FolderPath = path("home/a/b");
    std::string shown;
    const TFolderNode* selectedAfter = nullptr;
    const TFolderNode* b = nullptr;
    const int result = show([&] {
        TFolderView* tree = form.FolderView1;
        b = tree->Selected();
        const QPoint at = tree->visualItemRect(b->Parent()).center();
        QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, at);
        selectedAfter = tree->Selected();
        shown = editText();
        QTest::mouseClick(form.ButtonOK, Qt::LeftButton);
    });
    EXPECT_EQ(tracker.calls, 1);
    EXPECT_TRUE(std::filesystem::is_directory(path("home/a renamed/b")));
    EXPECT_EQ(selectedAfter, b) << "the renamed parent's node followed, with its children";
    EXPECT_EQ(shown, path("home/a renamed/b"));
    EXPECT_EQ(result, TFolderOpenForm::ResultOk);
    EXPECT_EQ(form.FolderPath, path("home/a renamed/b"));
}

// A folder cut in one expanded branch and pasted into another through the tree's menu: the
// branch it left and the branch it joined both show it where it is now, without F5.
TEST_F(ChooserKeepsUp, ACutAndPasteBetweenTwoExpandedBranchesShowsInBoth) {
    makeDir("home/from/moved/inner");
    makeDir("home/from/stays");
    makeDir("home/to/there");
    ChoosingTracker tracker({cutId, pasteId});
    TFolderOpenForm& form = makeDialog();
    form.FolderPath = path("home/to/there");
    std::vector<std::string> fromBefore, fromAfter, toAfter;
    show([&] {
        TFolderView* tree = form.FolderView1;
        TFolderNode* to = tree->Selected()->Parent();
        TFolderNode* from = childNamed(to->Parent(), "from");
        ASSERT_TRUE(from);
        tree->Expand(from);
        fromBefore = childTexts(from);
        ASSERT_TRUE(to->isExpanded() && from->isExpanded());
        rightClick(tree, childNamed(from, "moved"));
        rightClick(tree, to);
        fromAfter = childTexts(from);
        toAfter = childTexts(to);
    });
    EXPECT_EQ(tracker.calls, 2);
    EXPECT_TRUE(std::filesystem::is_directory(path("home/to/moved/inner")));
    EXPECT_FALSE(std::filesystem::exists(path("home/from/moved")));
    EXPECT_EQ(fromBefore, (std::vector<std::string>{"moved", "stays"}));
    EXPECT_EQ(fromAfter, std::vector<std::string>{"stays"});
    EXPECT_EQ(toAfter, (std::vector<std::string>{"moved", "there"}));
}

// The shell's message for a refused rename takes the focus; afterwards it is back on the tree,
// not on "開く".
TEST_F(ChooserKeepsUp, AfterARefusedRenameTheFocusIsOnTheTree) {
    makeDir("home/a/taken");
    ModalShellMessages messages;
    TFolderOpenForm& form = makeDialog();
    form.FolderPath = path("home/a/b");
    QWidget* focused = nullptr;
    const int result = show([&] {
        form.activateWindow();
        renameSelectedInPlace(form.FolderView1, "taken");
        // The control the dialog gives the focus to whenever it is active.
        focused = form.focusWidget();
    });
    EXPECT_EQ(messages.shown, 1);
    EXPECT_EQ(focused, form.FolderView1);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(form.FolderView1->Selected()->Text(), "b");
}

TEST_F(ChooserKeepsUp, AHomePathOpensUnderHomeWithComputerLeftFolded) {
    TFolderOpenForm& form = makeDialog();
    form.FolderPath = path("home/a/b");
    show([] {});
    const TFolderNode* node = form.FolderView1->Selected();
    ASSERT_TRUE(node);
    while (node->Level() > 1)
        node = node->Parent();
    EXPECT_EQ(node->Text(), "home");
    const TFolderNode* root = form.FolderView1->Root();
    for (int i = 0; i < root->Count(); ++i) {
        if (root->Item(i)->Text() == "Computer") {
            EXPECT_FALSE(root->Item(i)->isExpanded());
        }
    }
}

// With the home folder reached through a symbolic link, "上へ" stays in the Home branch, where
// the path opened, and still walks up past the home folder to the root.
TEST_F(ChooserKeepsUp, UpWalksTheHomeBranchOfALinkedHomeAndOnToTheRoot) {
    std::filesystem::create_directory_symlink(path("home"), path("linkhome"));
    qputenv("HOME", QByteArray::fromStdString(path("linkhome")));
    TFolderOpenForm& form = makeDialog();
    form.FolderPath = path("linkhome/a/b");
    std::vector<std::string> walked;
    std::string topAfterFirstStep;
    show([&] {
        for (int step = 0; step < 40 && (walked.empty() || walked.back() != "/"); ++step) {
            form.BitBtn1->click();
            walked.push_back(editText());
            if (step == 0) {
                const TFolderNode* node = form.FolderView1->Selected();
                while (node && node->Level() > 1)
                    node = node->Parent();
                topAfterFirstStep = node ? node->Text() : "";
            }
        }
    });
    ASSERT_GE(walked.size(), 3u);
    EXPECT_EQ(walked[0], path("linkhome/a"));
    EXPECT_EQ(topAfterFirstStep, "linkhome");
    EXPECT_EQ(walked[1], path("linkhome"));
    EXPECT_EQ(walked.back(), "/");
}

// Hiding the dialog once passed its focus on to the next control, so that at the second showing
// Enter pressed "取消".
TEST_F(ChooserKeepsUp, EnterOpensAtEveryShowing) {
    TFolderOpenForm& form = makeDialog();
    for (int showing = 0; showing < 3; ++showing) {
        SCOPED_TRACE(showing);
        form.FolderPath = path("home/a");
        QWidget* focused = nullptr;
        const int result = show([&] {
            focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : form.SelectFilename, Qt::Key_Return);
        });
        EXPECT_TRUE(focused == nullptr || focused == form.ButtonOK);
        EXPECT_EQ(result, TFolderOpenForm::ResultOk);
    }
}

// Each later showing gives the focus back to the control that had it when the dialog last
// closed (the first showing to the first control in the tab order).
TEST_F(ChooserKeepsUp, ShowingAgainGivesTheFocusBackWhereItWas) {
    TFolderOpenForm& form = makeDialog();
    form.FolderPath = path("home/a");
    QWidget* first = nullptr;
    show([&] {
        first = form.focusWidget();
        form.FolderView1->setFocus();
        form.reject();
    });
    EXPECT_EQ(first, form.ButtonOK);
    for (int showing = 1; showing < 3; ++showing) {
        SCOPED_TRACE(showing);
        QWidget* again = nullptr;
        show([&] {
            again = form.focusWidget();
            form.reject();
        });
        EXPECT_EQ(again, form.FolderView1);
    }
}

TEST_F(ChooserKeepsUp, TheDialogOpensOverAShownMainWindow) {
    TFolderOpenForm& form = makeDialog();
    const QRect area = form.screen()->availableGeometry();
    QWidget main;
    main.setGeometry(QRect(area.center() + QPoint(60, 20), QSize(200, 150)));
    main.show();
    const QPoint over = main.frameGeometry().center();
    QRect shownAt;
    show([&] { shownAt = form.frameGeometry(); });
    // Centred over it where the dialog fits the area there, moved inside the area otherwise.
    QRect expected(QPoint(), shownAt.size());
    expected.moveCenter(over);
    expected.moveTop(std::min(expected.top(), area.bottom() - expected.height()));
    expected.moveLeft(std::min(expected.left(), area.right() - expected.width()));
    EXPECT_LE((shownAt.topLeft() - expected.topLeft()).manhattanLength(), 2);
    EXPECT_GT((shownAt.center() - area.center()).manhattanLength(), 20) << "not on the screen's";
}

TEST_F(ChooserKeepsUp, TheDialogIsCentredAtEveryShowing) {
    TFolderOpenForm& form = makeDialog();
    const QPoint centre = form.screen()->availableGeometry().center();
    for (int showing = 0; showing < 3; ++showing) {
        SCOPED_TRACE(showing);
        QPoint shownAt;
        show([&] {
            shownAt = form.frameGeometry().center();
            form.move(form.pos() + QPoint(40, 25)); // the user moves it away
        });
        EXPECT_LE((shownAt - centre).manhattanLength(), 1);
    }
    EXPECT_EQ(form.windowTitle(), QStringLiteral("フォルダーの選択"));
}

} // namespace
