/*
 * Drives the main window through simulated clicks, keys and drops, and checks what it shows, what
 * it saves and what becomes of real files in a temporary folder. A test usually prepares a folder,
 * writes the parameter file, makes the form, shows it and then acts, since the form takes its
 * settings from that file. Message boxes, dialogs and line output are replaced by recorders with
 * preset answers, so no modal window holds up a form test and the order of messages can be
 * compared. The state folder and the parameter file are shared by the forms of one test, so a
 * second form sees what the first left. Two further tests open real message boxes and answer them
 * from inside their event loop.
 */
#include "NextModal.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "app/core/FolderIdentity.h"
#include "app/core/JournalStore.h"
#include "app/core/RenameJournal.h"
#include "app/core/StdoutLines.h"
#include "app/window/FolderChooser.h"
#include "app/window/NarrowText.h"
#include "app/window/QtMessageBoxes.h"
#include "app/window/ResultListModel.h"
#include "app/window/SaveFileDialog.h"
#include "app/window/TForm1.h"
#include "platform/fs/UniqueFd.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFontInfo>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using extora::MessageKind;
using extora::TForm1;

// Messages and questions go into one vector with a prefix for their sort, so one comparison checks
// wording, kind and order. Whatever is not a warning gets "confirm:", an information message too,
// so the kinds behind that prefix cannot be told apart here.
struct RecordingMessages : extora::MessageBoxes {
    void show(MessageKind kind, const std::string& text) override {
        shown.push_back((kind == MessageKind::Warning ? "warning:" : "confirm:") + text);
        // Called before show() returns, so the form is still inside its own call: a hook sees the
        // window as a user would while the box is open. The message is already recorded by then.
        if (onShow)
            onShow();
    }
    // The default answer is no, so a test that wants a stop or an undo to go ahead has to set
    // `answer` first.
    bool ask(const std::string& text) override {
        shown.push_back("ask:" + text);
        return answer;
    }
    std::vector<std::string> shown;
    bool answer = false;
    std::function<void()> onShow;
};

// Text lines and JSON records are kept apart, so a test can show that one took the place of the
// other. Both are stored as strings of their own, because a string_view holds no characters
// itself.
struct RecordingOutput : extora::LineOutput {
    void writeLine(std::string_view line) override { lines.emplace_back(line); }
    bool wantsJson() const override { return json; }
    void writeRecord(std::string_view record) override { records.emplace_back(record); }
    void flush() override {}
    std::vector<std::string> lines;
    std::vector<std::string> records;
    bool json = false;
};

// An empty optional stands for a cancelled dialog. The "unset" start value differs from any folder
// a test expects, so a form that never passes an initial folder is noticed.
struct FakeSaveDialog : extora::SaveFileDialog {
    void setInitialDir(const std::string& dir) override { initialDir = dir; }
    std::optional<std::string> execute() override { return answer; }
    std::string initialDir = "unset";
    std::optional<std::string> answer;
};

// Confirming replaces `path` with the preset answer, while cancelling leaves the path that was
// handed in. `handedIn` keeps that first path, which would otherwise be lost once the dialog is
// confirmed.
struct FakeFolderChooser : extora::FolderChooser {
    std::string FolderPath() const override { return path; }
    void setFolderPath(const std::string& p) override {
        path = p;
        handedIn = p;
    }
    int showModal() override {
        if (result == ResultOk)
            path = answer;
        return result;
    }
    std::string path, handedIn, answer;
    int result = ResultCancel;
};

// The services point at members of this fixture. A form made in a test body is destroyed at the
// end of that body, before the fixture, so the pointers stay valid for its whole life.
class Form1Test : public testing::Test {
protected:
    // May be called more than once in a test: the folders are the same each time, so a later form
    // finds the parameter file and the journal an earlier one wrote. The arguments begin with the
    // first switch, without a program name.
    std::unique_ptr<TForm1> makeForm(std::vector<std::string> arguments = {}) {
        extora::Form1Services services;
        services.messages = &messages;
        services.saveDialog = &saveDialog;
        services.folderChooser = &chooser;
        services.executablePath = dir.path("extora");
        services.arguments = std::move(arguments);
        services.journalFolder = dir.path("state");
        services.lineOutput = &output;
        return std::make_unique<TForm1>(std::move(services));
    }
    // The text is four lines ended by CR LF: folder, old extension, new extension, result list.
    // "/in\r\n001\r\nhgl\r\n\r\n" thus leaves the result list empty. The stream is a temporary,
    // closed at the end of the statement, so the file is complete before a form reads it.
    void writeParameterFile(const std::string& text) {
        std::ofstream(dir.path("Extora.par"), std::ios::binary) << text;
    }

    // Returns copies, so the lines of a preview can still be compared after a run has filled the
    // list anew.
    std::vector<std::string> listBoxLines(const TForm1& form) {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < form.resultList().lineCount(); ++i)
            lines.emplace_back(form.resultList().line(i));
        return lines;
    }

    TempDir dir;
    RecordingOutput output;
    RecordingMessages messages;
    FakeSaveDialog saveDialog;
    FakeFolderChooser chooser;
};

// With no parameter file the form warns, falls back to "*" and "hgl", and does not take the
// switches: "/a" would otherwise set AutoRun. Path and message are joined without a space, which
// the expected text has to follow.
TEST_F(Form1Test, FirstStartTypingAndCancelWriteTheParameterFile) {
    auto form = makeForm({"/a", "ignored without a parameter file"});
    form->show();
    EXPECT_EQ(messages.shown, std::vector<std::string>{"warning:" + dir.path("Extora.par") +
                                                       "Do not open parameter file!"});
    EXPECT_EQ(form->EditOldExt->text(), "*");
    EXPECT_EQ(form->EditNewExt->text(), "hgl");
    EXPECT_TRUE(form->OutDirEdit->text().isEmpty());
    EXPECT_FALSE(form->settings().AutoRun);

    // Typed key by key, and read back from the settings at once: an edit reaches them without
    // leaving the field or closing the window.
    QTest::keyClicks(form->EditFileListFname, "/tmp/list.txt");
    EXPECT_EQ(form->settings().FileListFname, "/tmp/list.txt");
    QTest::keyClicks(form->OutDirEdit, "/data");

    // Cancel saves too. The file is made here for the first time, with the typed folder and list
    // between them enclosing the two default extensions.
    QTest::mouseClick(form->ButtonCancel, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(readFile(dir.path("Extora.par")), "/data\r\n*\r\nhgl\r\n/tmp/list.txt\r\n");
}

TEST_F(Form1Test, WindowFontIsCalibriOrItsMetricTwin) {
    auto form = makeForm();
    // QFontInfo tells of the font really used, not the one asked for, so a machine with neither
    // family fails here instead of in the geometry tests that build on these sizes.
    const QFontInfo info(form->EditOldExt->font());
    EXPECT_EQ(info.pixelSize(), 16);
    EXPECT_TRUE(info.family() == "Calibri" || info.family() == "Carlito")
        << info.family().toStdString();
    EXPECT_EQ(form->size(), QSize(650, 706));
}

TEST_F(Form1Test, DesktopFontScalesTheLayoutAndTheListTakesTheExtraRoom) {
    // A general font of 20 pt, as a platform theme sets it: the window's text takes its size and
    // the layout grows with it.
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPointSizeF(20);
    // The application font matters only while the form is built, so it is put back before the
    // first check. The second form below then gets the usual size, and so do the tests that follow
    // in this process.
    QApplication::setFont(large);
    auto form = makeForm();
    QApplication::setFont(before);
    const int pixels = QFontInfo(form->EditOldExt->font()).pixelSize();
    // 20 pt at 96 dots per inch is 20 * 96 / 72, about 26.7 pixels.
    EXPECT_GE(pixels, 26);
    // The width gives the scale, compared with the text's growth over its usual 16 pixels. With 26
    // pixels that is 1.625, which would put the OK button near x = 744; two pixels are allowed for
    // rounding.
    const double scale = form->width() / 650.0;
    EXPECT_NEAR(scale, pixels / 16.0, 0.1);
    EXPECT_NEAR(form->ButtonOK->x(), 458 * scale, 2);
    EXPECT_NEAR(form->ListBox2->height(), 381 * scale, 2);

    // Resized, the list takes the room and the buttons keep their distance to the corner.
    auto plain = makeForm();
    EXPECT_FALSE(plain->minimumSize() == plain->maximumSize()) << "the window is resizable";
    plain->show();
    // 250 wider and 94 taller than the 650 by 706 layout. The list grows by both amounts, Cancel
    // moves by both, and the old-extension field above the list stays where it was.
    plain->resize(900, 800);
    EXPECT_EQ(plain->ListBox2->geometry(), QRect(20, 284, 615 + 250, 381 + 94));
    EXPECT_EQ(plain->ButtonCancel->geometry(), QRect(554 + 250, 673 + 94, 75, 25));
    EXPECT_EQ(plain->EditOldExt->geometry(), QRect(464, 146, 70, 27));
    // At the smallest size allowed the list must keep a usable height, and the controls that move
    // with the edges must not run into the list or the label beside them.
    plain->resize(plain->minimumSize());
    EXPECT_GE(plain->ListBox2->height(), 40);
    EXPECT_GT(plain->ButtonUndo->y(), plain->ListBox2->geometry().bottom());
    EXPECT_GT(plain->ButtonDir->x(), plain->Label2->geometry().right());
}

TEST_F(Form1Test, LongSettingsSurviveTheEdits) {
    // Longer than the 32767 characters a QLineEdit takes by default. A field left at that limit
    // would cut the folder, and closing the window would save the cut path over the user's
    // setting.
    const std::string longFolder = "/" + std::string(100000, 'd');
    writeParameterFile(longFolder + "\r\n*\r\nhgl\r\n\r\n");
    auto form = makeForm();
    form->show();
    form->close();
    EXPECT_EQ(readFile(dir.path("Extora.par")), longFolder + "\r\n*\r\nhgl\r\n\r\n");
}

TEST_F(Form1Test, ClearingTheListFileFieldSwitchesTheListOff) {
    writeParameterFile("\r\n*\r\nhgl\r\n/tmp/list.txt\r\n");
    auto form = makeForm();
    form->show();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(form->settings().FileListFname, "/tmp/list.txt");
    // Select all and Delete empty the field in a single edit, whose new text is the empty string.
    // That has to reach the settings as well, or the old list path would be saved again.
    form->EditFileListFname->selectAll();
    QTest::keyClick(form->EditFileListFname, Qt::Key_Delete);
    EXPECT_EQ(form->settings().FileListFname, "");
    form->close();
    EXPECT_EQ(readFile(dir.path("Extora.par")), "\r\n*\r\nhgl\r\n\r\n");
}

TEST_F(Form1Test, FolderRefer) {
    struct Case {
        const char* name;
        std::string field;
        // 1 confirms the dialog and 2 cancels it. The pair with "/start" and "/chosen" differs in
        // this number alone, and "confirmed empty" shows that an empty choice is taken over while
        // a cancelled one is not.
        int result;
        std::string answer;
        std::string handedIn; // empty: the current directory
        std::string after;
    };
    const Case cases[] = {
        {"empty field starts in the current directory", "", 2, "", "", ""},
        {"confirmed", "/start", 1, "/chosen", "/start", "/chosen"},
        {"confirmed empty", "/start", 1, "", "/start", ""},
        {"cancelled", "/start", 2, "/chosen", "/start", "/start"},
    };
    // One form serves all the cases, so each sets the field and the chooser's answer afresh before
    // it clicks.
    auto form = makeForm();
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->OutDirEdit->setText(QString::fromStdString(c.field));
        chooser.result = c.result;
        chooser.answer = c.answer;
        QTest::mouseClick(form->ButtonDir, Qt::LeftButton);
        EXPECT_EQ(chooser.handedIn, c.handedIn.empty() ? std::string(cwd) : c.handedIn);
        EXPECT_EQ(form->OutDirEdit->text().toStdString(), c.after);
    }
}

TEST_F(Form1Test, ListFileRefer) {
    auto form = makeForm();
    form->EditFileListFname->setText("/data/old.txt");
    // Cancelled: the dialog is opened in the folder part of the field's path, and the path itself
    // stays. The setting already holds it although nothing was typed, as setText counts as an edit
    // too.
    saveDialog.answer = std::nullopt;
    QTest::mouseClick(form->ButtonListFile, Qt::LeftButton);
    EXPECT_EQ(saveDialog.initialDir, "/data");
    EXPECT_EQ(form->settings().FileListFname, "/data/old.txt");

    saveDialog.answer = "/other/new.txt";
    QTest::mouseClick(form->ButtonListFile, Qt::LeftButton);
    EXPECT_EQ(form->EditFileListFname->text(), "/other/new.txt");
    EXPECT_EQ(form->settings().FileListFname, "/other/new.txt");
}

TEST_F(Form1Test, ExecuteShowsEveryLineBeforeTheClosingMessageAndCloses) {
    const std::string folder = dir.path("work");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    for (int i = 0; i < 50; ++i)
        std::ofstream(folder + "/f" + std::to_string(i) + ".001") << "x";
    // f7.001 would become f7001.hgl, which is taken, so 49 renames succeed and one fails. This
    // file does not end in "001" itself and adds no row: 50 rows, not 51.
    std::ofstream(folder + "/f7001.hgl") << "taken";
    writeParameterFile(folder + "\r\n001\r\nhgl\r\n\r\n");
    auto form = makeForm();
    form->show();
    // Starts at -1 so that a message that never came differs from one shown over an empty list.
    // The count is taken while the closing message is open, when the user needs the lines to be
    // there already.
    int rowsWhenShown = -1;
    messages.onShow = [&] { rowsWhenShown = form->ListBox2->model()->rowCount(); };
    QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    EXPECT_EQ(rowsWhenShown, 50);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"confirm:1 error generation"});
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->exitStatus(), extora::ExitStatus::RenamesFailed);
}

TEST_F(Form1Test, SwitchesStartTheRunWhenShownAndCloseAfterIt) {
    const std::string folder = dir.path("work");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    std::ofstream(folder + "/abc.001") << "x";
    writeParameterFile("/nowhere\r\n*\r\nhgl\r\n\r\n");
    // "/a" replaces the saved folder and "/b" the saved extension, while the old extension "*"
    // still comes from the file. The values from the switches are saved afterwards, as the last
    // check on the file shows.
    auto form = makeForm({"/a", folder, "/b", "new"});
    form->show();
    EXPECT_TRUE(form->settings().AutoRun);
    // The run has finished inside show(), but the window closes only later, from the event loop.
    // The loop below therefore lets events run, for up to 100 times 10 ms, and leaves early once
    // the window has gone.
    EXPECT_EQ(form->resultList().lineCount(), 1u);
    for (int i = 0; i < 100 && form->isVisible(); ++i)
        QTest::qWait(10);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(readFile(folder + "/abc001.new"), "x");
    EXPECT_EQ(readFile(dir.path("Extora.par")), folder + "\r\n*\r\nnew\r\n\r\n");
    EXPECT_EQ(form->exitStatus(), extora::ExitStatus::NormalEnd);
}

TEST_F(Form1Test, FolderCheckLeavesTheWindowOpen) {
    writeParameterFile("/nowhere\r\n*\r\nhgl\r\n\r\n");
    auto form = makeForm({"/c", dir.path("list.txt")});
    form->show();
    EXPECT_EQ(messages.shown, std::vector<std::string>{"warning:/nowhereFolder does not exist!"});
    // Gives a close that was merely queued the time to happen. Checked straight after show(), a
    // window about to close would still pass as open.
    QTest::qWait(20);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->exitStatus(), extora::ExitStatus::Stopped);
}

// Execute stopped at a check: once the warning is answered, every control works again and
// Cancel closes the window.
struct StopCase {
    const char* name;
    // Chooses the check that stops the run, and with it the path the warning names: the missing
    // folder, or the result list when the folder is there.
    bool folderExists;
    const char* resultList; // below the test's folder; "" for none
    const char* warning;    // after the path it names
};

class Form1Stops : public Form1Test, public testing::WithParamInterface<StopCase> {};

TEST_P(Form1Stops, ExecuteStoppedAtACheckGivesTheControlsBack) {
    const std::string folder = dir.path("work");
    if (GetParam().folderExists) {
        ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
        writeFile(folder + "/a.001", "a");
    }
    // The first character tells an empty name from a given one; joined to the test's folder, an
    // empty name would no longer be empty. "missing/list.txt" lies in a folder that is never made,
    // so the file cannot be created.
    const std::string list = *GetParam().resultList ? dir.path(GetParam().resultList) : "";
    writeParameterFile(folder + "\r\n001\r\nhgl\r\n" + list + "\r\n");
    auto form = makeForm();
    form->show();
    // "Cancel" stays open during a run: it stops the run.
    const std::vector<QWidget*> controls{
        form->OutDirEdit,        form->ButtonDir,      form->ButtonOK,   form->EditNewExt,
        form->EditFileListFname, form->ButtonListFile, form->EditOldExt, form->ButtonPreview};
    // Starts true and is only ever narrowed, so a single control left enabled turns it false. The
    // flag for Cancel starts false, so it fails if the warning never comes.
    bool disabledWhileWarned = true;
    bool cancelOpenWhileWarned = false;
    messages.onShow = [&] {
        for (QWidget* control : controls)
            disabledWhileWarned &= !control->isEnabled();
        cancelOpenWhileWarned = form->ButtonCancel->isEnabled();
    };
    QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    const std::string named = GetParam().folderExists ? list : folder;
    EXPECT_EQ(messages.shown, std::vector<std::string>{"warning:" + named + GetParam().warning});
    EXPECT_TRUE(disabledWhileWarned) << "the run held the controls while it checked";
    EXPECT_TRUE(cancelOpenWhileWarned);
    for (QWidget* control : controls)
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_TRUE(form->isVisible());
    // The result list is checked before the first rename: a.001, which matches and could be
    // renamed, still has its old name.
    if (GetParam().folderExists)
        EXPECT_EQ(entries(folder), std::vector<std::string>{"a.001"});

    QTest::mouseClick(form->ButtonCancel, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
}

// The case names become part of the test names, where GoogleTest takes only letters, digits and
// underscores. Hence they have no spaces, unlike the names used with SCOPED_TRACE.
INSTANTIATE_TEST_SUITE_P(Checks, Form1Stops,
                         testing::Values(StopCase{"FolderMissing", false, "",
                                                  "Folder does not exist!"},
                                         StopCase{"ResultListCannotBeMade", true,
                                                  "missing/list.txt", "File cannot be made!"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file URI as file managers write it: every byte but the unreserved ones percent-encoded.
QByteArray fileUri(const std::string& path) {
    QByteArray uri("file://");
    for (const char c : path) {
        // isalnum is undefined for negative values, and a plain char above 0x7F may be one. The
        // same unsigned value gives the hex digits: 0xFF becomes "%FF", and a line feed, the
        // single digit "a", is padded to "%0A".
        const auto b = static_cast<unsigned char>(c);
        if (std::isalnum(b) || std::strchr("/-._~", c))
            uri += c;
        else
            uri += '%' + QByteArray::number(b, 16).rightJustified(2, '0').toUpper();
    }
    return uri;
}

// The defaults describe a target that refused the drag on entering: nothing dropped and no action
// taken.
struct DropOutcome {
    bool entered = false;
    bool dropped = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

// Sends a drag entering `target` and, when it is accepted, the drop, as the window system would.
DropOutcome dropOnto(QWidget* target, const QByteArray& uriList, Qt::DropActions offered) {
    QMimeData data;
    // The same data is offered as plain text as well, which a line edit would take by itself. A
    // refused URI list must not get into the field that way, so "old" has to survive both formats.
    data.setData(QStringLiteral("text/uri-list"), uriList);
    data.setText(QString::fromUtf8(uriList));
    DropOutcome outcome;
    QDragEnterEvent enter(QPoint(5, 5), offered, &data, Qt::LeftButton, Qt::NoModifier);
    // Ignored beforehand, so that an accepted event can only come from a handler that took it and
    // not from the event's starting state. The drop below is treated the same way.
    enter.ignore();
    QApplication::sendEvent(target, &enter);
    outcome.entered = enter.isAccepted();
    if (!outcome.entered)
        return outcome;
    QDropEvent drop(QPointF(5, 5), offered, &data, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    QApplication::sendEvent(target, &drop);
    outcome.dropped = drop.isAccepted();
    outcome.action = drop.dropAction();
    return outcome;
}

TEST_F(Form1Test, DroppedFolderOrFileGivesItsPath) {
    const std::string folder = dir.path("in");
    // FF and FE never occur in UTF-8, while C3 A4 is a valid character. The field has to give back
    // both kinds byte for byte, or the path would name a folder that does not exist.
    const std::string oddFolder = dir.path("n\xFF\xFE \xC3\xA4");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(oddFolder.c_str(), 0755), 0);
    writeFile(folder + "/a.001", "x");
    writeFile(oddFolder + "/b\x80.001", "x");
    const std::string oddFile = oddFolder + "/b\x80.001";
    auto form = makeForm();
    enum Target { FolderField, Window, ListField };
    struct Case {
        const char* name;
        Target target;
        QByteArray uriList;
        std::string expected; // the field's bytes afterwards; "old" when refused
        bool accepted;
    };
    const Case cases[] = {
        {"folder onto the folder field", FolderField, fileUri(folder) + "\r\n", folder, true},
        {"folder with a trailing slash", FolderField, fileUri(folder) + "/\r\n", folder, true},
        {"file onto the folder field gives its folder", FolderField, fileUri(folder + "/a.001"),
         folder, true},
        {"folder onto the window", Window, fileUri(folder) + "\r\n", folder, true},
        {"file onto the window gives its folder", Window, fileUri(folder + "/a.001"), folder, true},
        {"folder whose name is not UTF-8", FolderField, fileUri(oddFolder), oddFolder, true},
        {"file in it, onto the window", Window, fileUri(oddFile), oddFolder, true},
        {"first of several", FolderField, fileUri(folder) + "\r\n" + fileUri(oddFolder), folder,
         true},
        {"file onto the result-list field", ListField, fileUri(oddFile), oddFile, true},
        {"folder onto the result-list field is refused", ListField, fileUri(folder), "old", false},
        {"remote URL is refused", FolderField, "https://example.invalid/x\r\n", "old", false},
        {"another machine's file is refused", Window, "file://elsewhere.invalid/tmp", "old", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The field that should receive the path, which is not always the widget dropped on: a
        // drop on the window itself fills the folder field.
        QLineEdit* field = c.target == ListField ? form->EditFileListFname : form->OutDirEdit;
        QWidget* target = c.target == FolderField ? form->OutDirEdit
                          : c.target == Window    ? static_cast<QWidget*>(form.get())
                                                  : form->EditFileListFname;
        // Set anew for each case, so the result of the case before cannot pass for this one's, and
        // a refused drop is seen by the text staying "old".
        field->setText(QStringLiteral("old"));
        const DropOutcome outcome =
            dropOnto(target, c.uriList, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
        EXPECT_EQ(outcome.entered, c.accepted);
        EXPECT_EQ(outcome.dropped, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(outcome.action, Qt::CopyAction);
        }
        EXPECT_EQ(extora::NarrowText::toBytes(field->text()), c.expected);
        if (c.target == ListField) {
            EXPECT_EQ(form->settings().FileListFname, c.expected);
            EXPECT_EQ(form->OutDirEdit->text(), QStringLiteral("untouched"));
        }
        // Prepares the check above for the next round: a drop on the result-list field must leave
        // the folder field alone. That check relies on an earlier round having set this text, so a
        // list case cannot be the first in the table.
        form->OutDirEdit->setText(QStringLiteral("untouched"));
    }
}

TEST_F(Form1Test, DropThatCouldOnlyMoveIsRefused) {
    const std::string folder = dir.path("in");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    auto form = makeForm();
    // Accepting a move may lead the source to delete its original, while the window only wants the
    // path. With copy offered it takes copy, as the test above shows; with move and link it takes
    // link; with move alone it refuses.
    EXPECT_FALSE(dropOnto(form->OutDirEdit, fileUri(folder), Qt::MoveAction).entered);
    const DropOutcome linked =
        dropOnto(form->OutDirEdit, fileUri(folder), Qt::MoveAction | Qt::LinkAction);
    EXPECT_TRUE(linked.dropped);
    EXPECT_EQ(linked.action, Qt::LinkAction);
    EXPECT_EQ(form->OutDirEdit->text().toStdString(), folder);
}

TEST_F(Form1Test, DroppedPlainTextIsTyped) {
    auto form = makeForm();
    // Holds text and no URI list, so dropOnto, which sets both, is not used. Such a drag is left
    // to the field's own handling, which inserts the text into the empty field.
    QMimeData data;
    data.setText(QStringLiteral("/typed"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->OutDirEdit, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->OutDirEdit, &drop);
    EXPECT_EQ(form->OutDirEdit->text(), QStringLiteral("/typed"));
}

TEST_F(Form1Test, AddedButtonsLeaveEveryControlInPlaceAndComeLastInTheTabOrder) {
    auto form = makeForm();
    EXPECT_EQ(form->ButtonOK->geometry(), QRect(458, 674, 75, 25));
    EXPECT_EQ(form->ButtonCancel->geometry(), QRect(554, 673, 75, 25));
    EXPECT_EQ(form->ListBox2->geometry(), QRect(20, 284, 615, 381));
    // The form is never shown here, so isVisible() would be false throughout and nothing would be
    // compared. isVisibleTo() asks whether a control would show along with the form, which leaves
    // out those hidden on purpose.
    for (QWidget* added :
         std::initializer_list<QWidget*>{form->ButtonPreview, form->ButtonUndo, form->ProgressBar1})
        for (QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control != added && control->isVisibleTo(form.get()) &&
                added->isVisibleTo(form.get())) {
                EXPECT_FALSE(added->geometry().intersects(control->geometry()))
                    << added->objectName().toStdString();
            }
    EXPECT_EQ(form->ButtonPreview->text(), "Preview");
    EXPECT_EQ(form->ButtonUndo->text(), "Undo last run");

    // Follows the ring of focus from the folder field until it comes round again, so that field is
    // not in the result. Inner widgets of composite controls are passed over, and the limit of 100
    // ends the walk if the ring never returns to its start.
    std::vector<QWidget*> chain;
    for (QWidget* w = form->OutDirEdit->nextInFocusChain();
         w != form->OutDirEdit && chain.size() < 100; w = w->nextInFocusChain())
        if (w->parentWidget() == form.get() && (w->focusPolicy() & Qt::TabFocus))
            chain.push_back(w);
    EXPECT_EQ(chain, (std::vector<QWidget*>{form->ButtonDir, form->ButtonOK, form->ButtonCancel,
                                            form->EditNewExt, form->EditFileListFname,
                                            form->ButtonListFile, form->ListBox2, form->EditOldExt,
                                            form->ButtonUndo, form->ButtonPreview}));
}

TEST_F(Form1Test, PreviewShowsTheRunsLinesAndLeavesTheWindowOpen) {
    const std::string folder = dir.path("work");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    // With the old extension 001 the run takes a.001 and b.001. The first fails because a001.hgl
    // exists, the second would succeed: two entries, one failure.
    for (const char* name : {"a.001", "a001.hgl", "b.001"})
        writeFile(folder + "/" + name, name);
    writeParameterFile(folder + "\r\n001\r\nhgl\r\n\r\n");
    auto form = makeForm();
    form->show();
    QTest::mouseClick(form->ButtonPreview, Qt::LeftButton);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"confirm:Preview: 2 entries, 1 would fail"});
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->ButtonOK->isEnabled());
    EXPECT_EQ(entries(folder), (std::vector<std::string>{"a.001", "a001.hgl", "b.001"}));
    const std::vector<std::string> previewed = listBoxLines(*form);
    EXPECT_EQ(previewed.size(), 2u);
    // The order of entries in a folder is not fixed, so the failed line is found by its "* " mark.
    // With two rows the other one is 1 - failed, and it has no tooltip at all rather than an empty
    // one.
    const int failed = previewed[0].starts_with("* ") ? 0 : 1;
    EXPECT_EQ(form->ListBox2->model()->index(failed, 0).data(Qt::ToolTipRole).toString(),
              QStringLiteral("a001.hgl already exists"))
        << "a failed line tells why";
    EXPECT_FALSE(form->ListBox2->model()->index(1 - failed, 0).data(Qt::ToolTipRole).isValid());

    // Execute must list exactly what the preview promised, failure and order included. Only this
    // click renames anything.
    QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    EXPECT_EQ(listBoxLines(*form), previewed);
    EXPECT_FALSE(form->isVisible());
}

// Execute renames only in the folder the preview listed: a folder swapped for another meanwhile
// (here for a link to the user's documents) is refused until it has been previewed again.
TEST_F(Form1Test, ExecuteAfterThePreviewsFolderWasSwappedAsksForANewPreview) {
    const std::string folder = dir.path("in");
    const std::string documents = dir.path("documents");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(documents.c_str(), 0755), 0);
    writeFile(folder + "/a.001", "a");
    writeFile(documents + "/mine.001", "mine");
    writeParameterFile(folder + "\r\n001\r\nhgl\r\n\r\n");
    auto form = makeForm();
    form->show();
    QTest::mouseClick(form->ButtonPreview, Qt::LeftButton);
    // The path stays the same and still leads to a folder, but to another one, so comparing the
    // text of the path would notice nothing.
    ASSERT_EQ(rename(folder.c_str(), dir.path("old").c_str()), 0);
    ASSERT_EQ(symlink(documents.c_str(), folder.c_str()), 0);
    messages.shown.clear();

    const std::string refusal = "warning:" + folder +
                                " is no longer the folder the preview listed: nothing was "
                                "renamed. Preview it again before Execute";
    // Tried twice, because a refusal must not count as a look at the new folder: if it dropped or
    // renewed what the preview remembered, the second click would rename the documents.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
        EXPECT_EQ(messages.shown, std::vector<std::string>{refusal});
        messages.shown.clear();
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(form->ButtonOK->isEnabled());
        EXPECT_EQ(entries(documents), std::vector<std::string>{"mine.001"});
    }

    // Once the folder behind the link has itself been previewed, Execute goes ahead there. The
    // folder moved away keeps its entry untouched.
    QTest::mouseClick(form->ButtonPreview, Qt::LeftButton);
    QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    EXPECT_EQ(entries(documents), std::vector<std::string>{"mine001.hgl"});
    EXPECT_EQ(entries(dir.path("old")), std::vector<std::string>{"a.001"});
}

// Opens `fifo` for writing whenever something has opened it for reading, which sets `read` and
// lets that reader go on (it reads an empty file) instead of waiting for good.
class FifoWatch {
public:
    explicit FifoWatch(std::string fifo)
        : thread_([this, fifo = std::move(fifo)] {
              while (!stop_) {
                  // Opening a FIFO for writing with O_NONBLOCK fails as long as nobody has it open
                  // for reading. Success therefore proves there is a reader, and closing at once
                  // gives that reader its end of file.
                  const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) {
                      read_ = true;
                      close(fd);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
              }
          }) {}
    ~FifoWatch() {
        // Set before the join; the thread's loop ends on nothing else, so joining first would wait
        // forever.
        stop_ = true;
        thread_.join();
    }
    bool read() const { return read_; }

private:
    // Declared before the thread because members are initialised in that order: the thread starts
    // reading and writing these flags while the constructor is still running.
    std::atomic<bool> stop_{false}, read_{false};
    std::thread thread_;
};

// What a tooltip label draws, as text: rich text rendered, plain text as it is.
QString drawnText(const QLabel& label) {
    // A label left on AutoText decides by mightBeRichText, so the same question is asked here.
    // Otherwise text the label would render as markup would be taken as it stands, and the check
    // would miss it.
    if (label.textFormat() == Qt::PlainText ||
        (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text())))
        return label.text();
    QTextDocument document;
    document.setHtml(label.text());
    return document.toPlainText();
}

// A failed line's reason starts with a name another account may have chosen. Its tooltip, in
// the model and as the list shows it, is the very characters of the name: no markup takes
// effect and no image the name points at is read (a FIFO would hang the window, /dev/zero
// exhaust its memory, a picture enlarge the tip).
TEST_F(Form1Test, AFailedLinesTooltipShowsItsNameAsTheCharactersItHolds) {
    const std::string folder = dir.path("work");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    const std::string fifo = dir.path("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string picture = dir.path("picture.png");
    // Far higher than a few lines of text, so a tip that had loaded the picture would exceed the
    // height limit checked at the end.
    QImage image(600, 600, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QString::fromStdString(picture)));
    // A name holds no "/": the entity stands in for it.
    const auto entities = [](const std::string& path) {
        std::string text;
        for (const char c : path)
            text += c == '/' ? std::string("&#47;") : std::string(1, c);
        return text;
    };
    const struct {
        const char* name;
        std::string stem;
    } cases[] = {
        {"large red fake warning", "<b><font size=7 color=red>FAKE WARNING"},
        {"image of /dev/zero", "<img src=&#47;dev&#47;zero>"},
        {"image of a FIFO", "<img src=" + entities(fifo) + ">"},
        {"image of a large picture", "<img src=" + entities(picture) + ">"},
        {"entity and line break", "&lt;i&gt;\nx"},
    };
    for (const auto& c : cases) {
        // Each name gets a file already sitting on its target, so every line fails and has a
        // reason that begins with the name.
        writeFile(folder + "/" + c.stem + ".001", "old");
        writeFile(folder + "/" + c.stem + "001.hgl", "in the way");
    }
    writeParameterFile(folder + "\r\n001\r\nhgl\r\n\r\n");
    auto form = makeForm();
    form->show();
    // Started before the preview, so that a window that does open the FIFO is released and the
    // test fails with a message instead of hanging.
    FifoWatch watch(fifo);
    QTest::mouseClick(form->ButtonPreview, Qt::LeftButton);
    QListView* list = form->ListBox2;
    ASSERT_EQ(list->model()->rowCount(), static_cast<int>(std::size(cases)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString reason =
            extora::NarrowText::toDisplayText(c.stem + "001.hgl") + " already exists";
        QModelIndex index;
        // Rows come in folder order, not in the order of the table, so each case looks for its own
        // by the displayed form of the old name. The line break, for one, is not shown as the raw
        // character.
        for (int row = 0; row < list->model()->rowCount(); ++row)
            if (list->model()->index(row, 0).data().toString().contains(
                    extora::NarrowText::toDisplayText(c.stem + ".001")))
                index = list->model()->index(row, 0);
        ASSERT_TRUE(index.isValid());
        EXPECT_EQ(index.data(Qt::ToolTipRole).toString().toStdString(), reason.toStdString());

        QToolTip::hideText();
        list->scrollTo(index);
        const QPoint at = list->visualRect(index).center();
        // Sent straight to the viewport, since an item view handles its tooltips there. The
        // position is given twice, within the viewport to find the row and on the screen to place
        // the tip.
        QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &help);
        const QLabel* tip = nullptr;
        // Qt gives no access to the label behind QToolTip, so it is picked from the top-level
        // widgets by its object name. This depends on Qt's internals, and the assertion after it
        // tells when the name no longer fits.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == "qtooltip_label" && widget->isVisible())
                tip = qobject_cast<QLabel*>(widget);
        ASSERT_TRUE(tip) << "the tooltip shows";
        EXPECT_EQ(drawnText(*tip).toStdString(), reason.toStdString());
        EXPECT_LT(tip->sizeHint().height(), 4 * tip->fontMetrics().height())
            << "one line of the tip's own font";
    }
    QToolTip::hideText();
    EXPECT_FALSE(watch.read()) << "the FIFO was opened";
}

// The window's messages hold folder and file names: shown as plain text in the form every control
// shows names in, for a warning and for a question alike.
TEST(QtMessageBoxesTest, ShowNamesAsPlainText) {
    // The last case is split in two literals because a hex escape takes every hex digit that
    // follows: written together, the "c" would be read as part of \xAE. Its expected text shows
    // both characters spelled out, one by its byte and one by its code point.
    const struct {
        const char* name;
        std::string text;
        const char* shown;
    } cases[] = {
        {"fake warning", "<b><font size=7 color=red>FAKE WARNING.001 already exists",
         "<b><font size=7 color=red>FAKE WARNING.001 already exists"},
        {"image of /dev/zero", "<img src=&#47;dev&#47;zero>.001Folder does not exist!",
         "<img src=&#47;dev&#47;zero>.001Folder does not exist!"},
        {"line break and bidi override",
         "a\nb\xE2\x80\xAE"
         "c already exists",
         "a\\x0Ab\\u{202E}c already exists"},
    };
    extora::QtMessageBoxes boxes(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool question : {false, true}) {
            QString text;
            // Starts as AutoText, and the text starts empty, so the checks fail if no box was
            // reached.
            Qt::TextFormat format = Qt::AutoText;
            // Arranged before the box is opened, because show() and ask() do not return until it
            // is answered. The text is copied while the box still exists.
            answerNextModal<QMessageBox>([&](QMessageBox& box) {
                text = box.text();
                format = box.textFormat();
                box.accept();
            });
            if (question)
                boxes.ask(c.text);
            else
                boxes.show(MessageKind::Warning, c.text);
            EXPECT_EQ(text.toStdString(), c.shown);
            EXPECT_EQ(format, Qt::PlainText);
        }
    }
}

TEST_F(Form1Test, FailedLinesAndTheirReasonsAreReachedByKeyboard) {
    const std::string folder = dir.path("work");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    // a.001 and c.001 find their targets taken and b.001 does not: three lines, two of them
    // failed. The folder decides the order, so the rows are worked out below rather than assumed.
    for (const char* name : {"a.001", "a001.hgl", "b.001", "c.001", "c001.hgl"})
        writeFile(folder + "/" + name, name);
    writeParameterFile(folder + "\r\n001\r\nhgl\r\n\r\n");
    auto form = makeForm();
    form->show();
    EXPECT_FALSE(form->StatusLine->isVisible()) << "no line has a reason yet";
    const QRect listBefore = form->ListBox2->geometry();
    QTest::mouseClick(form->ButtonPreview, Qt::LeftButton);
    ASSERT_EQ(listBoxLines(*form).size(), 3u);
    EXPECT_TRUE(form->StatusLine->isVisible());
    // The status line takes its room from the bottom of the list. The top edge stays, so the list
    // does not jump under the pointer when the first reason appears.
    EXPECT_LT(form->ListBox2->geometry().bottom(), form->StatusLine->geometry().top());
    EXPECT_EQ(form->ListBox2->geometry().top(), listBefore.top());

    // F8 from anywhere in the window moves to the next failed line and gives it the focus;
    // Shift+F8 goes back; past the last one the current line stays.
    std::vector<int> failedRows;
    for (int row = 0; row < 3; ++row)
        if (listBoxLines(*form)[static_cast<std::size_t>(row)].starts_with("* "))
            failedRows.push_back(row);
    ASSERT_EQ(failedRows.size(), 2u);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->OutDirEdit->setFocus();
    // With no current line the first F8 has to find the first failed row. A current line left by
    // the preview could make it skip that one.
    form->ListBox2->setCurrentIndex({});
    const auto press = [&](Qt::KeyboardModifiers modifiers) {
        // The key goes to whatever has the focus at the moment, as a real one would: first the
        // folder field, afterwards the list. That shows it works from more than one control.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : form->OutDirEdit, Qt::Key_F8, modifiers);
        return form->ListBox2->currentIndex().row();
    };
    EXPECT_EQ(press(Qt::NoModifier), failedRows[0]);
    EXPECT_EQ(QApplication::focusWidget(), form->ListBox2);
    const QModelIndex current = form->ListBox2->currentIndex();
    const QString reason = current.data(Qt::ToolTipRole).toString();
    EXPECT_TRUE(reason.endsWith(QStringLiteral("001.hgl already exists"))) << reason.toStdString();
    EXPECT_EQ(form->StatusLine->text(), reason);
    // A screen reader gets the line as the item's name and the reason as its description, so the
    // reason does not depend on seeing the tooltip or the status line.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form->ListBox2);
    ASSERT_NE(list, nullptr);
    QAccessibleInterface* item = list->child(failedRows[0]);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(QAccessible::Name).toStdString(),
              listBoxLines(*form)[static_cast<std::size_t>(failedRows[0])]);
    EXPECT_EQ(item->text(QAccessible::Description), reason);
    EXPECT_EQ(press(Qt::NoModifier), failedRows[1]);
    EXPECT_EQ(press(Qt::NoModifier), failedRows[1]);
    EXPECT_EQ(press(Qt::ShiftModifier), failedRows[0]);
    QTest::keyClick(form->ListBox2, Qt::Key_Down);
    // Down moves one row, and whether that is the renamed line depends on the folder's order. With
    // failed rows 0 and 2 it lands on row 1, whose reason must be empty; with 0 and 1 it lands on
    // a failed row and there is nothing to check.
    if (form->ListBox2->currentIndex().row() != failedRows[1]) {
        EXPECT_TRUE(form->StatusLine->text().isEmpty()) << "a renamed line has no reason";
    }
    const QList<QAction*> menu = form->ListBox2->actions();
    EXPECT_EQ(form->ListBox2->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_EQ(menu.size(), 2);
}

TEST_F(Form1Test, ClosingReportNamesTheResultListWhereFailedLinesWentToIt) {
    const std::string folder = dir.path("work");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    for (const char* name : {"a.001", "a001.hgl"})
        writeFile(folder + "/" + name, name);
    const std::string list = dir.path("list.txt");
    writeParameterFile(folder + "\r\n001\r\nhgl\r\n" + list + "\r\n");
    auto form = makeForm();
    form->show();
    QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    // Without a result list the closing message ends after the count; with one, a blank line and
    // the path of the list follow.
    EXPECT_EQ(messages.shown, std::vector<std::string>{"confirm:1 error generation\n\nThe lines of "
                                                       "this run are in " +
                                                       list + "."});
    EXPECT_FALSE(form->isVisible());
}

// Counts the focus arrivals of a window's controls.
struct FocusCounter : QObject {
    // Returning false passes the event on, so the controls behave as they would without the
    // counter.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            arrivals.push_back(watched);
        return false;
    }
    std::vector<QObject*> arrivals;
};

TEST_F(Form1Test, StartingARunMovesTheFocusOnceAndCancelStopsIt) {
    const std::string folder = dir.path("work");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    // Long enough that the run shows its progress, and with it takes input, before it ends.
    constexpr int count = 30000;
    for (int i = 0; i < count; ++i)
        writeFile(folder + "/f" + std::to_string(i) + ".001", "");
    writeParameterFile(folder + "\r\n001\r\nhgl\r\n\r\n");
    auto form = makeForm();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->ButtonOK->setFocus();
    FocusCounter focus;
    // Installed after the OK button was given the focus, so that arrival is not counted and the
    // list holds only moves caused by the run.
    for (QWidget* control : form->findChildren<QWidget*>())
        control->installEventFilter(&focus);
    messages.answer = true;
    // Clicked once the run takes input: it asks, then stops between two renames.
    std::vector<QObject*> arrivalsAtStart;
    // Queued before the run starts; it fires when the run first lets events through. The arrivals
    // are copied at that moment, since later messages and the closing window may move the focus
    // again.
    QTimer::singleShot(0, form.get(), [&] {
        arrivalsAtStart = focus.arrivals;
        EXPECT_TRUE(form->ButtonCancel->isEnabled());
        QTest::mouseClick(form->ButtonCancel, Qt::LeftButton);
    });
    // Does not return until the run is over, so everything done during the run has to come from
    // the timer above.
    QTest::keyClick(form->ButtonOK, Qt::Key_Space);
    // Disabling the control that has the focus makes Qt pass it to the next one. Disabled one
    // after another, the controls would hand it along and a screen reader would announce each.
    EXPECT_EQ(arrivalsAtStart, std::vector<QObject*>{form->ListBox2}) << "one move, to the list";
    // The question comes first and the report after it. The number of lines lies strictly between
    // none and 30000, which shows that the run had begun and was really cut short.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_TRUE(messages.shown[0].starts_with("ask:Stop the run")) << messages.shown[0];
    EXPECT_TRUE(messages.shown[1].starts_with("warning:Stopped after ")) << messages.shown[1];
    const std::size_t lines = listBoxLines(*form).size();
    EXPECT_GT(lines, 0u);
    EXPECT_LT(lines, static_cast<std::size_t>(count));
    EXPECT_FALSE(form->isVisible()) << "a stopped run ends as a run does";
    EXPECT_EQ(form->exitStatus(), extora::ExitStatus::RenamesFailed);
}

TEST(QtMessageBoxes, EachKindHasItsIcon) {
    struct Case {
        const char* name;
        MessageKind kind;
        QMessageBox::Icon icon;
    };
    const Case cases[] = {
        {"warning", MessageKind::Warning, QMessageBox::Warning},
        {"confirmation", MessageKind::Confirmation, QMessageBox::Question},
        {"the preview's report asks nothing", MessageKind::Information, QMessageBox::Information},
    };
    extora::QtMessageBoxes boxes(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMessageBox::Icon shown = QMessageBox::NoIcon;
        // show() blocks in the box's own event loop, and the queued call runs inside it, reads the
        // icon and closes the box. The icon variable starts as NoIcon, which none of the cases
        // expects.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->icon();
                box->accept();
            }
        });
        boxes.show(c.kind, "text");
        EXPECT_EQ(shown, c.icon);
    }
}

// "--verbose --json" with the window: the records take the text lines' place on stdout.
TEST_F(Form1Test, AJsonOutputGetsARecordPerLine) {
    const std::string folder = dir.path("work");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    for (const char* name : {"a.001", "a001.hgl"})
        writeFile(folder + "/" + name, name);
    writeParameterFile(folder + "\r\n001\r\nhgl\r\n\r\n");
    // Set before the form is made, so the choice between lines and records is in place whenever
    // the form asks for it. In the record, counting starts at 1 and a failed entry has null as its
    // new name.
    output.json = true;
    auto form = makeForm();
    form->show();
    QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    EXPECT_TRUE(output.lines.empty());
    EXPECT_EQ(output.records,
              std::vector<std::string>{R"({"n":1,"name":"a.001","new_name":null,"failed":true,)"
                                       R"("reason":"a001.hgl already exists"})"});
}

TEST_F(Form1Test, UndoLastRunAsksThenRunsLikeARun) {
    const std::string folder = dir.path("work");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    for (const char* name : {"a.001", "b.001"})
        writeFile(folder + "/" + name, name);
    writeParameterFile(folder + "\r\n001\r\nhgl\r\n\r\n");
    {
        // The first form makes the run and is destroyed at the end of the block. The second form
        // knows of that run only through the journal in the state folder, as after a restart of
        // the program.
        auto form = makeForm();
        form->show();
        EXPECT_FALSE(form->ButtonUndo->isEnabled()) << "nothing to undo yet";
        QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
        EXPECT_EQ(output.lines, listBoxLines(*form)) << "each line goes to the output too";
    }
    ASSERT_EQ(entries(folder), (std::vector<std::string>{"a001.hgl", "b001.hgl"}));

    messages.shown.clear();
    auto form = makeForm();
    form->show();
    ASSERT_TRUE(form->ButtonUndo->isEnabled());
    // The question names the folder with symbolic links resolved, and the temporary folder may
    // itself lie behind one.
    char resolved[PATH_MAX];
    ASSERT_TRUE(realpath(folder.c_str(), resolved));
    const std::string question = "ask:Undo the last run in " + std::string(resolved) +
                                 "? 2 entries get their old names back.";
    // Declined by the recorder's default: nothing is renamed, the window stays open and the button
    // can be used again. The messages are not cleared, so the second click adds to this first
    // question.
    QTest::mouseClick(form->ButtonUndo, Qt::LeftButton);
    EXPECT_EQ(messages.shown, std::vector<std::string>{question});
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(entries(folder), (std::vector<std::string>{"a001.hgl", "b001.hgl"}));

    messages.answer = true;
    QTest::mouseClick(form->ButtonUndo, Qt::LeftButton);
    EXPECT_EQ(messages.shown, (std::vector<std::string>{question, question, "confirm:Normal end"}));
    EXPECT_EQ(listBoxLines(*form).size(), 2u);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(entries(folder), (std::vector<std::string>{"a.001", "b.001"}));
    // A run that has been undone is not offered again, and with no other run in the journal the
    // button of a new window is disabled.
    EXPECT_EQ(makeForm()->ButtonUndo->isEnabled(), false);
}

TEST_F(Form1Test, FolderOptionFillsTheFolderAndStartsNothing) {
    writeParameterFile("/saved\r\n001\r\nhgl\r\n\r\n");
    // Unlike "/a", "--folder" sets the folder without AutoRun, so there is no check and no line in
    // the list. It still goes with "/b", and both values are saved on closing, next to the old
    // extension from the file.
    auto form = makeForm({"--folder", "/from the file manager", "/b", "txt"});
    form->show();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(form->OutDirEdit->text(), "/from the file manager");
    EXPECT_EQ(form->EditNewExt->text(), "txt");
    EXPECT_FALSE(form->settings().AutoRun);
    EXPECT_EQ(listBoxLines(*form).size(), 0u);
    form->close();
    EXPECT_EQ(readFile(dir.path("Extora.par")), "/from the file manager\r\n001\r\ntxt\r\n\r\n");
}

// "Undo last run" never takes the journal of a run still going (another program's): it says so and
// offers the run before.
TEST_F(Form1Test, UndoPassesOverARunStillGoing) {
    const std::string folder = dir.path("work");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    writeFile(folder + "/a.001", "a");
    writeParameterFile(folder + "\r\n001\r\nhgl\r\n\r\n");
    {
        // Leaves a finished run in the state folder, the one that should be offered once the newer
        // journal has been passed over.
        auto form = makeForm();
        form->show();
        QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    }
    ASSERT_EQ(entries(folder), std::vector<std::string>{"a001.hgl"});

    const extora::JournalStore store(dir.path("state"));
    // Has to stay in scope until after the click below: closed earlier, it would no longer stand
    // for a run in progress.
    extora::RenameJournal going; // held open: its run goes on
    const platform::UniqueFd folderFd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(going.create(store.createJournal(), folder, *extora::folderIdentity(folderFd.get()),
                             ".hgl"));
    going.addPair("b.001", std::nullopt);
    // Puts the pair into the journal before the window looks, so the newer run is not passed over
    // merely for being empty.
    ASSERT_TRUE(going.writeBlock());

    messages.shown.clear();
    auto form = makeForm();
    form->show();
    QTest::mouseClick(form->ButtonUndo, Qt::LeftButton);
    // First the warning about the newer run, then the question about the older one. That run had a
    // single entry, hence "1 entry gets its old name back" where two are worded in the plural. The
    // default answer is no, so nothing is undone.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0], "warning:Run 1 is still going");
    EXPECT_EQ(messages.shown[1].rfind("ask:Undo the last run in ", 0), 0u) << messages.shown[1];
    EXPECT_TRUE(messages.shown[1].ends_with("? 1 entry gets its old name back."));
}

} // namespace
