/*
 * Drives the folder chooser dialog and checks what it selects, shows and hands back. A test sets
 * FolderPath, calls show() with a callback that acts while the dialog is up, and then checks the
 * outcome. Values that belong to the showing are copied into locals inside the callback and
 * compared outside it. The parameterised suites run one body over a table of cases: steps to the
 * parent folder, ways of ending the dialog, very long paths. The other tests cover the kept tree,
 * the context menu, fonts, tab order and an icon.
 */
#include "folder_chooser/TFolderOpenForm.h"

#include "ChooserFixture.h"
#include "DeepFolder.h"
#include "platform/menus/MenuTracker.h"
#include "shell_views/TComboView.h"
#include "shell_views/TFolderNode.h"

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>

namespace {

using Dialog = ChooserTest;

// `text` drawn in `font`, black on white.
QImage drawn(const QFont& font, const QString& text) {
    // A new QImage holds uninitialised pixels, so without the fill two drawings of the same text
    // could compare unequal.
    QImage image(64, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
}

// Same 12 pixels as the dialog's font, so that drawings differ by typeface alone.
QFont pixelFont(const QString& family) {
    QFont font(family);
    font.setPixelSize(12);
    return font;
}

TEST_F(Dialog, AnEmptyFolderPathOpensOnTheCurrentDirectory) {
    TFolderOpenForm& form = makeDialog();
    std::string shown;
    const int result = show([&] {
        shown = editText();
        form.ButtonCancel->click();
    });
    EXPECT_EQ(result, TFolderOpenForm::ResultCancel);
    EXPECT_EQ(shown, path("cwd"));
    EXPECT_EQ(form.FolderPath, "");
}

// The second showing finds the nodes of the first: the tree is built once, not at each showing.
// A path the tree cannot select stays in the edit as it came, so confirming hands it back.
TEST_F(Dialog, APathNamingNothingLeavesTheSelectionOfTheTreeKeptSinceTheLastShowing) {
    TFolderOpenForm& form = makeDialog();
    // Taken before the first showing and compared after the second, so a rebuild at either one
    // would show up as another pointer.
    const TFolderNode* root = form.FolderView1->Root();
    form.FolderPath = path("home/a/b");
    const TFolderNode* selected = nullptr;
    show([&] { selected = form.FolderView1->Selected(); });
    // With a null here the comparison in the second showing would pass with nothing selected both
    // times.
    ASSERT_TRUE(selected);

    form.FolderPath = path("home/a/b/missing");
    std::string shown;
    show([&] {
        EXPECT_EQ(form.FolderView1->Selected(), selected);
        shown = editText();
    });
    EXPECT_EQ(form.FolderView1->Root(), root);
    EXPECT_EQ(shown, path("home/a/b/missing"));
    EXPECT_EQ(form.FolderPath, path("home/a/b/missing"));
}

struct UpCase {
    const char* name;
    // below the temporary folder, "." for that folder, "/" for the root, "Computer" for it
    const char* start;
    const char* expected; // the selection afterwards, as `start`
    // Deletes the start folder once the dialog has selected it, so the tree still has a node for a
    // folder that is gone.
    bool removeStartFirst = false;
};

// ChooserTest is a fixture already, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second testing::Test base.
class UpButton : public ChooserTest, public testing::WithParamInterface<UpCase> {};

TEST_P(UpButton, SelectsTheParentAndRestoresTheCurrentDirectory) {
    const UpCase& c = GetParam();
    makeDir("home/gone");
    TFolderOpenForm& form = makeDialog();
    // "Computer" has no path below the temporary folder, so its text is asked of the tree: select
    // "/", step to its parent, read the path. This moves the selection, which is why it runs
    // before FolderPath is set and the dialog shown.
    const auto resolve = [&](const std::string& name) {
        if (name == "Computer") {
            std::string computer;
            form.FolderView1->SelectPath("/");
            form.FolderView1->SetSelected(form.FolderView1->Selected()->Parent());
            form.FolderView1->GetSelectedPath(computer);
            return computer;
        }
        if (name == ".")
            return temp.path();
        return name == "/" ? name : path(name);
    };
    const std::string start = resolve(c.start);
    const std::string expected = resolve(c.expected);

    form.FolderPath = start;
    std::string before, after;
    show([&] {
        // Read before the folder is removed and the button clicked; it proves the case began where
        // it meant to.
        before = selectedPath();
        if (c.removeStartFirst)
            std::filesystem::remove(start);
        form.BitBtn1->click();
        after = editText();
    });
    EXPECT_EQ(before, start);
    EXPECT_EQ(after, expected);
    // The tree keeps its selection after the dialog has ended, so it can still be compared with
    // the edit's text.
    EXPECT_EQ(selectedPath(), expected);
    EXPECT_EQ(platform::currentDirectory(), path("cwd"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpButton,
    testing::Values(UpCase{"NormalFolder", "home/a/b", "home/a"}, UpCase{"RootStaysRoot", "/", "/"},
                    UpCase{"FromHomeToTheFolderHoldingIt", "home", "."},
                    UpCase{"VirtualFolderDoesNothing", "Computer", "Computer"},
                    UpCase{"FolderGoneDoesNothing", "home/gone", "home/gone", true}),
    [](const testing::TestParamInfo<UpCase>& info) { return std::string(info.param.name); });

enum class Ending { OpenButton, Enter, CancelButton, Escape, CloseBox };

struct EndingCase {
    const char* name;
    Ending ending;
    // Null and "" differ: null leaves the edit alone, "" empties it and must hand back an empty
    // path.
    const char* typed; // replaces the edit's text before the ending; null keeps the selection's
    int expectedResult;
    const char* expectedPath; // below the temporary folder, or as it is when absolute or empty
};

class EndingTheDialog : public ChooserTest, public testing::WithParamInterface<EndingCase> {};

TEST_P(EndingTheDialog, HandsBackTheEditsTextOnlyWhenOpened) {
    const EndingCase& c = GetParam();
    TFolderOpenForm& form = makeDialog();
    form.FolderPath = path("home/a");
    const int result = show([&] {
        // Selecting home/a/b after handing in home/a keeps the two apart, so a cancel that
        // returned the selection would fail. Typing comes afterwards because selecting puts its
        // own path into the edit.
        form.FolderView1->SelectPath(path("home/a/b"));
        if (c.typed)
            form.SelectFilename->setText(QString::fromUtf8(c.typed));
        switch (c.ending) {
        case Ending::OpenButton:
            QTest::mouseClick(form.ButtonOK, Qt::LeftButton);
            break;
        case Ending::Enter:
            // The key goes to the edit, not to the button, as when a path is typed and confirmed.
            QTest::keyClick(form.SelectFilename, Qt::Key_Return);
            break;
        case Ending::CancelButton:
            QTest::mouseClick(form.ButtonCancel, Qt::LeftButton);
            break;
        case Ending::Escape:
            QTest::keyClick(form.SelectFilename, Qt::Key_Escape);
            break;
        case Ending::CloseBox:
            form.close();
            break;
        }
    });
    EXPECT_EQ(result, c.expectedResult);
    const std::string expected = c.expectedPath;
    // The empty test must come first, as front() on an empty string is undefined. "home/a" becomes
    // a path below the temporary folder, while "/no/such folder/é" and "" are compared as they
    // stand.
    EXPECT_EQ(form.FolderPath,
              expected.empty() || expected.front() == '/' ? expected : path(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EndingTheDialog,
    testing::Values(
        EndingCase{"OpenHandsBackTheSelection", Ending::OpenButton, nullptr, 1, "home/a/b"},
        EndingCase{"EnterOpens", Ending::Enter, nullptr, 1, "home/a/b"},
        EndingCase{"TypedPathHandedBackUnchanged", Ending::OpenButton, "/no/such folder/é", 1,
                   "/no/such folder/é"},
        EndingCase{"EmptyEditHandsBackEmpty", Ending::OpenButton, "", 1, ""},
        EndingCase{"CancelKeepsThePathHandedIn", Ending::CancelButton, "/typed", 2, "home/a"},
        EndingCase{"EscapeKeepsThePathHandedIn", Ending::Escape, "/typed", 2, "home/a"},
        EndingCase{"CloseBoxKeepsThePathHandedIn", Ending::CloseBox, "/typed", 2, "home/a"}),
    [](const testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

// Dismisses every menu, counting them and the items of the last one.
class DismissingTracker final : public platform::MenuTracker {
public:
    // Returns 0, the answer for no command chosen, so nothing in the menu is carried out. The
    // items are counted here, while the caller's menu handle is still valid.
    UINT track(HMENU menu, QPoint, HWND) override {
        ++calls;
        items = GetMenuItemCount(menu);
        return 0;
    }
    int calls = 0;
    int items = 0;

private:
    // As a member, the override lasts as long as the tracker itself.
    platform::Service<platform::MenuTracker>::Override installed_{*this};
};

TEST_F(Dialog, ARightClickOnAFolderShowsTheShellsContextMenuAndKeepsTheSelection) {
    DismissingTracker tracker;
    TFolderOpenForm& form = makeDialog();
    form.FolderPath = path("home/a");
    show([&] {
        TFolderNode* a = form.FolderView1->Selected();
        // Inside the lambda a failed ASSERT leaves only the lambda; the checks after show() still
        // run.
        ASSERT_TRUE(a);
        // The child needs a visible row, or visualItemRect() has no rectangle to click in.
        form.FolderView1->Expand(a);
        TFolderNode* b = a->Item(0);
        ASSERT_TRUE(b);
        const QPoint at = form.FolderView1->visualItemRect(b).center();
        // visualItemRect() is in viewport coordinates, so the click goes to the viewport and not
        // to the tree widget.
        QTest::mouseClick(form.FolderView1->viewport(), Qt::RightButton, {}, at);
        EXPECT_EQ(form.FolderView1->Selected(), a);
        EXPECT_EQ(editText(), path("home/a"));
    });
    EXPECT_EQ(tracker.calls, 1);
    EXPECT_GT(tracker.items, 0);
}

TEST_F(Dialog, JapaneseFontTabOrderAndTheUpPicture) {
    TFolderOpenForm& form = makeDialog();
    const QFont font = form.Label4->font();
    EXPECT_EQ(QFontInfo(font).pixelSize(), 12);
    // Japanese text in the Japanese face, Latin text (the backslash above all, which the Japanese
    // face draws as a yen sign) in a Latin one.
    const QString japanese = QString::fromUtf8("開く");
    EXPECT_EQ(drawn(font, japanese), drawn(pixelFont("IPAPGothic"), japanese));
    EXPECT_EQ(drawn(font, "\\x"), drawn(pixelFont("DejaVu Sans"), "\\x"));
    // Shows that the two faces really draw the backslash differently; otherwise the comparison
    // before it would prove nothing.
    EXPECT_NE(drawn(font, "\\x"), drawn(pixelFont("IPAPGothic"), "\\x")) << "the yen sign";

    const std::vector<QWidget*> order = {form.ButtonOK,   form.ButtonCancel, form.SelectFilename,
                                         form.ComboView1, form.FolderView1,  form.BitBtn1};
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        QWidget* next = order[i]->nextInFocusChain();
        // The focus chain also holds labels and the inner parts of compound widgets; these are
        // passed over. The chain is a ring, so the walk comes back round. Six widgets give five
        // steps, and the one from the last back to the first is not checked.
        while (next->focusPolicy() == Qt::NoFocus || next->parentWidget() != &form)
            next = next->nextInFocusChain();
        EXPECT_EQ(next, order[i + 1]) << i;
    }
    EXPECT_TRUE(form.ButtonOK->isDefault());

    const QImage picture = form.BitBtn1->icon().pixmap(18, 16).toImage();
    // pixmap() may return less than the size asked for, and pixel() needs coordinates inside the
    // image.
    ASSERT_EQ(picture.size(), QSize(18, 16));
    EXPECT_EQ(qAlpha(picture.pixel(0, 15)), 0);
    EXPECT_EQ(qAlpha(picture.pixel(17, 0)), 0);
    EXPECT_EQ(qAlpha(picture.pixel(0, 7)), 255) << "the folder's outline";
}

// The chooser reaches every folder the renamer can run on, however long its path: one past the
// old 260-byte buffers, and one past PATH_MAX that only folder handles reach. Selected through
// the tree and through the dialog's folder path, the path reads back byte for byte.
struct LongPathCase {
    const char* name;
    std::size_t length; // at least this many bytes
};

class LongFolderPath : public ChooserTest, public testing::WithParamInterface<LongPathCase> {};

TEST_P(LongFolderPath, IsSelectedShownAndHandedBack) {
    const DeepFolder deep(path("home"), GetParam().length);
    ASSERT_TRUE(deep.valid());
    ASSERT_GE(deep.path().size(), GetParam().length);
    TFolderOpenForm& form = makeDialog();
    form.FolderPath = deep.path();
    std::string selected, shown, afterSelectPath;
    const int result = show([&] {
        selected = selectedPath();
        shown = editText();
        // Moves the selection away first; otherwise the next call could do nothing and the deep
        // path would still read back.
        form.FolderView1->SelectPath(path("home/a"));
        EXPECT_TRUE(form.FolderView1->SelectPath(deep.path()));
        afterSelectPath = selectedPath();
        QTest::mouseClick(form.ButtonOK, Qt::LeftButton);
    });
    EXPECT_EQ(selected, deep.path());
    EXPECT_EQ(shown, deep.path());
    EXPECT_EQ(afterSelectPath, deep.path());
    EXPECT_EQ(result, TFolderOpenForm::ResultOk);
    EXPECT_EQ(form.FolderPath, deep.path());
}

// 300 bytes exceed 260, and 5000 exceed the 4096 of Linux's PATH_MAX.
INSTANTIATE_TEST_SUITE_P(Cases, LongFolderPath,
                         testing::Values(LongPathCase{"PastTheOldBuffers", 300},
                                         LongPathCase{"PastPathMax", 5000}),
                         [](const testing::TestParamInfo<LongPathCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
