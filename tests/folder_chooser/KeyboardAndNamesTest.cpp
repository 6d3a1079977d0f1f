/*
 * Checks keyboard access and accessible names in the main window and the folder chooser. Each test
 * activates its window, walks the focus round with real Tab key presses and compares the widgets
 * visited with an expected list, so both a missing control and a changed order fail. The same
 * controls are then looked up through Qt's accessibility layer and must report a name that is not
 * blank. The main window is built on stub services held by the fixture, so its message and save
 * boxes cannot block a test.
 */
#include "ChooserFixture.h"
#include "app/core/MessageBoxes.h"
#include "app/window/SaveFileDialog.h"
#include "app/window/TForm1.h"
#include "shell_views/TComboView.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <set>

namespace {

struct NoMessages : extora::MessageBoxes {
    void show(extora::MessageKind, const std::string&) override {}
};

// Returns no path at once, so nothing waits for a user.
struct NoSaveDialog : extora::SaveFileDialog {
    void setInitialDir(const std::string&) override {}
    std::optional<std::string> execute() override { return std::nullopt; }
};

// The controls that take the focus, in the order Tab visits them from `first`, once round.
std::vector<QWidget*> tabRound(QWidget* window, QWidget* first) {
    // The window must already be active: otherwise QApplication::focusWidget() does not report
    // this control, and the key presses have no proper target.
    first->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> visited{QApplication::focusWidget()};
    // The bound ends the walk when the focus never comes back to the first control; the list then
    // holds up to 41 entries and the comparison fails.
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        // Coming back to the start ends the round without listing the first control twice.
        if (now == visited.front() || !now || now->window() != window)
            break;
        visited.push_back(now);
    }
    return visited;
}

// Every control of the window that a person can operate or read has a name for assistive
// technology, as Qt's accessibility layer (what AT-SPI serves) reports it.
void expectNamed(const std::vector<QWidget*>& controls) {
    for (QWidget* control : controls) {
        // A failed ASSERT leaves this helper only, so the controls after it go unchecked while the
        // calling test runs on.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(a, nullptr) << control->metaObject()->className();
        EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty())
            << control->metaObject()->className() << " " << control->objectName().toStdString();
    }
}

class Keyboard : public ChooserTest {
protected:
    // The window gets pointers to the fixture's stubs, so it must be destroyed before the fixture;
    // a local in the test body is.
    std::unique_ptr<extora::TForm1> makeMainWindow() {
        extora::Form1Services services;
        services.messages = &messages;
        services.saveDialog = &saveDialog;
        services.executablePath = path("extora");
        return std::make_unique<extora::TForm1>(std::move(services));
    }
    NoMessages messages;
    NoSaveDialog saveDialog;
};

TEST_F(Keyboard, TabReachesEveryControlOfTheMainWindowInItsOrder) {
    const auto form1 = makeMainWindow();
    // Tab skips disabled widgets, so the button has to be enabled to appear in the round.
    form1->ButtonUndo->setEnabled(true);
    form1->show();
    QApplication::setActiveWindow(form1.get());
    const std::vector<QWidget*> expected = {
        form1->OutDirEdit, form1->ButtonDir,         form1->ButtonOK,       form1->ButtonCancel,
        form1->EditNewExt, form1->EditFileListFname, form1->ButtonListFile, form1->ListBox2,
        form1->EditOldExt, form1->ButtonUndo,        form1->ButtonPreview};
    EXPECT_EQ(tabRound(form1.get(), form1->OutDirEdit), expected);
    // The progress bar is added here although Tab does not stop at it: it is read, not operated.
    expectNamed({form1->OutDirEdit, form1->ButtonDir, form1->ButtonOK, form1->ButtonCancel,
                 form1->EditNewExt, form1->EditFileListFname, form1->ButtonListFile,
                 form1->ListBox2, form1->EditOldExt, form1->ButtonUndo, form1->ButtonPreview,
                 form1->ProgressBar1});
    // The two "Refer" buttons say what they choose.
    QAccessibleInterface* dir = QAccessible::queryAccessibleInterface(form1->ButtonDir);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form1->ButtonListFile);
    EXPECT_NE(dir->text(QAccessible::Name), list->text(QAccessible::Name));
    form1->hide();
}

TEST_F(Keyboard, TabReachesEveryControlOfTheChooserUpIncluded) {
    TFolderOpenForm& form = makeDialog();
    show([&] {
        QApplication::setActiveWindow(&form);
        const std::vector<QWidget*> expected = {form.ButtonOK,       form.ButtonCancel,
                                                form.SelectFilename, form.ComboView1,
                                                form.FolderView1,    form.BitBtn1};
        EXPECT_EQ(tabRound(&form, form.ButtonOK), expected);
        expectNamed({form.ButtonOK, form.ButtonCancel, form.SelectFilename, form.ComboView1,
                     form.FolderView1, form.BitBtn1});
        // The combo box's entries draw their names themselves and carry them for readers.
        for (int i = 0; i < form.ComboView1->count(); ++i)
            EXPECT_FALSE(form.ComboView1->itemData(i, Qt::AccessibleTextRole).toString().isEmpty())
                << i;
    });
}

} // namespace
