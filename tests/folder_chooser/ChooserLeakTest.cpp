// Building, using and destroying the folder chooser leaves no identifier list and no menu behind.
#include "ChooserFixture.h"
#include "LeakCheck.h"
#include "platform/commands/ClipboardFiles.h"
#include "platform/menus/MenuTracker.h"
#include "shell_views/TComboView.h"
#include "shell_views/TFolderNode.h"

#include <QPushButton>
#include <QTest>

namespace {

using ChooserLeaks = ChooserTest;

// Chooses the shell's copy command in the first menu and dismisses every later one.
class CopyingTracker final : public platform::MenuTracker {
public:
    UINT track(HMENU, QPoint, HWND) override { return calls++ == 0 ? copyId : 0; }
    int calls = 0;

private:
    static constexpr UINT copyId = 26; // the copy command's offset 25, from first id 1
    platform::Service<platform::MenuTracker>::Override installed_{*this};
};

TEST_F(ChooserLeaks, NothingIsLeftAfterBuildingUsingAndDestroyingTheChooser) {
    makeDir("home/a/b/c/d");
    makeDir("desktop/x/y");
    const LeakCheck leaks;
    {
        CopyingTracker tracker;
        TFolderOpenForm& form = makeDialog();
        for (const char* start : {"home/a/b/c/d", "desktop/x/y"}) {
            form.FolderPath = path(start);
            show([&] {
                TFolderView* tree = form.FolderView1;
                for (int up = 0; up < 3; ++up)
                    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
                TFolderNode* node = tree->Selected();
                ASSERT_TRUE(node);
                tree->Expand(node);
                for (int i = 0; i < node->Count(); ++i) {
                    tree->Expand(node->Item(i));
                    const QPoint at = tree->visualItemRect(node->Item(i)).center();
                    QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, at);
                }
                tree->SelectPath(path("home/a/b/c"));
                QTest::keyClick(form.ComboView1, Qt::Key_Up); // the user moves up a level
                tree->SelectPath(path("missing"));
                tree->SelectPath(path("home/a/b/c/d"));
            });
        }
        EXPECT_GE(tracker.calls, 2);
        platform::ClipboardFiles copied;
        EXPECT_TRUE(platform::filesOnClipboard(copied)) << "the copy command ran";
        platform::clearClipboard();
        dialog.reset();
    }
    leaks.expectNone();
}

} // namespace
