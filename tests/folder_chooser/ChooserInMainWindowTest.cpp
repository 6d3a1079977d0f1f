/*
 * Drives the main window's folder button through to the folder dialog and checks what ends up in
 * the folder field. Each test builds the main window on stub services, makes the dialog, attaches
 * it to the chooser and only then clicks the button. The click enters the dialog's modal loop,
 * where a queued callback reads the controls and closes the dialog. The field is checked once the
 * click has returned. One test is a table of ways to close the dialog, the other follows a folder
 * name that is not valid UTF-8.
 */
#include "ChooserFixture.h"
#include "app/chooser/FolderOpenFormChooser.h"
#include "app/core/MessageBoxes.h"
#include "app/window/NarrowText.h"
#include "app/window/SaveFileDialog.h"
#include "app/window/TForm1.h"
#include "shell_views/TComboView.h"
#include "shell_views/TFolderNode.h"

#include <QPushButton>
#include <QTest>
#include <optional>

namespace {

struct NoMessages : extora::MessageBoxes {
    void show(extora::MessageKind, const std::string&) override {}
};

struct NoSaveDialog : extora::SaveFileDialog {
    void setInitialDir(const std::string&) override {}
    std::optional<std::string> execute() override { return std::nullopt; }
};

enum class Answer { PickBAndOpen, ClearAndOpen, Cancel, Escape, CloseBox };

struct MainWindowCase {
    const char* name;
    const char* folderField; // below the temporary folder; empty for an empty field
    Answer answer;
    // Goes through path() and not below(), because the dialog is expected to show a folder even
    // for an empty field: the fixture's current directory, "cwd".
    const char* handedIn;   // what the dialog showed when it opened, below the temp folder
    const char* fieldAfter; // below the temporary folder; empty for an empty field
};

// The real main window with the real dialog behind its folder chooser, made in main()'s order.
class MainWindowChooser : public ChooserTest, public testing::WithParamInterface<MainWindowCase> {
protected:
    std::string field() const { return platform::fromQString(form1->OutDirEdit->text()); }
    // Keeps an empty entry empty, so "" is compared with an empty field and not with the temporary
    // folder itself.
    std::string below(const char* relative) const { return *relative ? path(relative) : ""; }

    extora::FolderOpenFormChooser chooser;
    NoMessages messages;
    NoSaveDialog saveDialog;
    // Declared last so that it is destroyed first: the window is given raw pointers to the three
    // members above.
    std::unique_ptr<extora::TForm1> form1;
};

TEST_P(MainWindowChooser, TheFolderFieldTakesThePathOnlyWhenOpened) {
    const MainWindowCase& c = GetParam();
    extora::Form1Services services;
    services.messages = &messages;
    services.saveDialog = &saveDialog;
    services.folderChooser = &chooser;
    services.executablePath = path("extora");
    form1 = std::make_unique<extora::TForm1>(std::move(services));
    TFolderOpenForm& form = makeDialog();
    // The window already has the chooser's address, so attaching the dialog now, before the click,
    // is early enough.
    chooser.attach(&form);
    form1->OutDirEdit->setText(platform::toQString(below(c.folderField)));

    std::string shown;
    runModal(
        [&] {
            // Does not return until the dialog has closed, so the answer has to come from the
            // callback queued by runModal.
            QTest::mouseClick(form1->ButtonDir, Qt::LeftButton);
            return 0;
        },
        [&] {
            // Read before the answer is given, since picking or clearing changes the edit.
            shown = editText();
            switch (c.answer) {
            case Answer::PickBAndOpen:
                form.FolderView1->SelectPath(path("home/a/b"));
                form.ButtonOK->click();
                break;
            case Answer::ClearAndOpen:
                form.SelectFilename->clear();
                form.ButtonOK->click();
                break;
            case Answer::Cancel:
                form.ButtonCancel->click();
                break;
            case Answer::Escape:
                QTest::keyClick(form.SelectFilename, Qt::Key_Escape);
                break;
            case Answer::CloseBox:
                form.close();
                break;
            }
        });
    EXPECT_EQ(shown, path(c.handedIn));
    EXPECT_EQ(field(), below(c.fieldAfter));
    form1.reset(); // the main window goes before the shell state, as in main()
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MainWindowChooser,
    testing::Values(
        MainWindowCase{"OpenTakesTheChosenFolder", "home/a", Answer::PickBAndOpen, "home/a",
                       "home/a/b"},
        MainWindowCase{"EmptyFieldOpensOnTheCurrentDirectory", "", Answer::PickBAndOpen, "cwd",
                       "home/a/b"},
        MainWindowCase{"OpenWithAnEmptyEditEmptiesTheField", "home/a", Answer::ClearAndOpen,
                       "home/a", ""},
        MainWindowCase{"CancelLeavesTheField", "home/a", Answer::Cancel, "home/a", "home/a"},
        MainWindowCase{"EscapeLeavesTheField", "home/a", Answer::Escape, "home/a", "home/a"},
        MainWindowCase{"CloseBoxLeavesTheField", "home/a", Answer::CloseBox, "home/a", "home/a"}),
    [](const testing::TestParamInfo<MainWindowCase>& info) {
        // Becomes part of the test's name, so it must be unique in the table and hold only
        // letters, digits and underscores.
        return std::string(info.param.name);
    });

// A name that is not UTF-8 looks the same in every control that shows it, and the main window
// gets its bytes back.
TEST_F(MainWindowChooser, AnUndecodableNameLooksTheSameInEveryControl) {
    // Byte E9 opens a three-byte UTF-8 sequence, but a space follows, so decoding fails. The space
    // also ends the hex escape, which would otherwise take in the "d".
    const std::string odd = "caf\xE9 dir";
    makeDir("home/" + odd);
    extora::Form1Services services;
    services.messages = &messages;
    services.saveDialog = &saveDialog;
    services.folderChooser = &chooser;
    services.executablePath = path("extora");
    form1 = std::make_unique<extora::TForm1>(std::move(services));
    TFolderOpenForm& form = makeDialog();
    chooser.attach(&form);
    form1->OutDirEdit->setText(extora::NarrowText::toEditText(path("home/a")));

    std::vector<std::pair<const char*, QString>> shown;
    runModal(
        [&] {
            QTest::mouseClick(form1->ButtonDir, Qt::LeftButton);
            return 0;
        },
        [&] {
            // A failure here leaves only the lambda; runModal then ends the dialog, and the size
            // check below stops the test.
            ASSERT_TRUE(form.FolderView1->SelectPath(path("home/" + odd)));
            shown.emplace_back("tree",
                               form.FolderView1->Selected()->data(0, Qt::DisplayRole).toString());
            shown.emplace_back("combo box",
                               form.ComboView1->EntryText(form.ComboView1->currentIndex()));
            shown.emplace_back("chooser field", form.SelectFilename->text());
            form.ButtonOK->click();
        });
    shown.emplace_back("main window field", form1->OutDirEdit->text());

    // The doubled backslash makes this the four visible characters \xE9, not the byte.
    const QString expected = QStringLiteral("caf\\xE9 dir");
    // Three texts from the dialog plus the main window's field.
    ASSERT_EQ(shown.size(), 4u);
    for (const auto& [control, text] : shown)
        EXPECT_TRUE(text.endsWith(expected)) << control << ": " << text.toStdString();
    EXPECT_EQ(extora::NarrowText::toBytes(form1->OutDirEdit->text()), path("home/" + odd));
    form1.reset();
}

} // namespace
