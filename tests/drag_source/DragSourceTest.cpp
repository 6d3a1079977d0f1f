/*
 * Tests the drop source's answers, the drag started for a set of shell items, and the checks
 * DoDragDrop makes itself. A recorder replaces the platform's drag loop, so no pointer is needed:
 * DragItems and DoDragDrop end in its run, which notes what it was handed and reports a finished
 * copy. The fixture puts two files in a sandbox home and turns their names into ID lists for
 * DragItems. A refused drag shows as an empty list of recorded drags. The shell unit and session
 * must exist before the home folder is bound, and the folder must be released before they end.
 */
#include "ShellSandbox.h"
#include "ShellSession.h"
#include "TestFiles.h"
#include "drag_source/TDropSourceEx.h"
#include "drag_source/TDropSourceObject.h"
#include "platform/ole/DragDrop.h"
#include "platform/ole/DragLoop.h"
#include "platform/ole/IDataObject.h"
#include "platform/ole/Ole.h"
#include "platform/shell/UiObjectFactories.h"
#include "platform/text/WideText.h"
#include "shell_ids/IdList.h"
#include "shell_ids/ShellState.h"
#include "shell_menu/ShellMenuUnit.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One row of the decision table. The name becomes the test's suffix, so it must be unique and hold
// only letters, digits and underscores.
struct ContinueCase {
    const char* name;
    BOOL escape;
    DWORD keys;
    HRESULT expected;
};

class QueryContinueDragTest : public testing::TestWithParam<ContinueCase> {};

TEST_P(QueryContinueDragTest, Decides) {
    auto source = ComPtr<IDropSource>::adopt(new TDropSourceObject);
    EXPECT_EQ(source->QueryContinueDrag(GetParam().escape, GetParam().keys), GetParam().expected);
}

// The rows fix an order of precedence: escape cancels even while a button is held, then a held
// left or right button continues the drag, and whatever is left drops. MK_MBUTTON alone counts as
// no button, so it gives DRAGDROP_S_DROP.
INSTANTIATE_TEST_SUITE_P(
    Table, QueryContinueDragTest,
    testing::Values(ContinueCase{"EscapeWhileLeftHeld", 1, MK_LBUTTON, DRAGDROP_S_CANCEL},
                    ContinueCase{"EscapeAnyNonzero", -1, 0, DRAGDROP_S_CANCEL},
                    ContinueCase{"LeftHeld", 0, MK_LBUTTON, S_OK},
                    ContinueCase{"RightHeldAfterLeftReleased", 0, MK_RBUTTON | MK_SHIFT, S_OK},
                    ContinueCase{"BothHeld", 0, MK_LBUTTON | MK_RBUTTON, S_OK},
                    ContinueCase{"BothUp", 0, 0, DRAGDROP_S_DROP},
                    ContinueCase{"OnlyMiddleHeldDrops", 0, MK_MBUTTON, DRAGDROP_S_DROP},
                    ContinueCase{"ModifiersOnlyDrop", 0, MK_SHIFT | MK_CONTROL, DRAGDROP_S_DROP}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DropSourceObject, AlwaysUsesDefaultCursors) {
    auto source = ComPtr<IDropSource>::adopt(new TDropSourceObject);
    // 7 is copy, move and link together (1 | 2 | 4), so a combined effect is tried too.
    for (DWORD effect : {DROPEFFECT_NONE, DROPEFFECT_COPY, DROPEFFECT_MOVE, DROPEFFECT_LINK, 7u})
        EXPECT_EQ(source->GiveFeedback(effect), DRAGDROP_S_USEDEFAULTCURSORS);
}

// Records each drag instead of running one: the URLs offered, what the drop source answers to
// a release of both buttons, and whether the source is alive during the drag.
class RecordingDragLoop final : public platform::DragLoop {
public:
    HRESULT run(IDataObject* data, IDropSource* source, DWORD allowed, DWORD* effect) override {
        std::string urls;
        data->GetData("text/uri-list", &urls);
        drags.push_back(urls);
        allowedEffects = allowed;
        // Counted inside the call, while the caller must still hold the source it passed in.
        liveDuring = TDropSourceObject::LiveCount();
        // No escape and no buttons is what a release looks like, so a working source answers
        // DRAGDROP_S_DROP.
        answer = source->QueryContinueDrag(0, 0);
        *effect = DROPEFFECT_COPY;
        return DRAGDROP_S_DROP;
    }
    std::vector<std::string> drags;
    // Unlike drags, which grows, these three hold the values of the latest drag only.
    DWORD allowedEffects = 0;
    int liveDuring = 0;
    HRESULT answer = S_OK;
};

class DragItemsTest : public testing::Test {
protected:
    void SetUp() override {
        writeFile(sandbox.home + "/a.txt", "a");
        writeFile(sandbox.home + "/b c.txt", "b");
        unit = std::make_unique<ShellMenuUnit>();
        shell = std::make_unique<ShellSession>();
        home = bind(sandbox.home);
        ASSERT_TRUE(home);
    }
    // The folder goes before the session and unit it came from. By now the test body's locals are
    // gone, so a live count above 0 means a drag kept its source.
    void TearDown() override {
        home.reset();
        EXPECT_EQ(TDropSourceObject::LiveCount(), 0);
        shell->end();
        unit.reset();
    }
    // Parses the path to an ID list, then binds that list to a folder. Neither result code is
    // looked at: a failure comes back as a null folder, which SetUp asserts against.
    static ComPtr<IShellFolder> bind(const std::string& path) {
        const std::u16string wide = platform::toWide(path);
        LPITEMIDLIST raw = nullptr;
        DesktopFolder->ParseDisplayName(nullptr, nullptr, wide.c_str(), nullptr, &raw, nullptr);
        IdListPtr list(raw);
        ComPtr<IShellFolder> folder;
        DesktopFolder->BindToObject(list.get(), nullptr, IID_IShellFolder, folder.putVoid());
        return folder;
    }
    // The list is relative to home, which is why DragItems takes the folder beside it.
    IdListPtr child(const std::string& name) const {
        const std::u16string wide = platform::toWide(name);
        LPITEMIDLIST raw = nullptr;
        home->ParseDisplayName(nullptr, nullptr, wide.c_str(), nullptr, &raw, nullptr);
        return IdListPtr(raw);
    }

    ShellSandbox sandbox;
    RecordingDragLoop loop;
    // Declared after loop, so it is built after the recorder and destroyed before it.
    platform::Service<platform::DragLoop>::Override loopInstalled{loop};
    std::unique_ptr<ShellMenuUnit> unit;
    std::unique_ptr<ShellSession> shell;
    ComPtr<IShellFolder> home;
    QWidget owner;
};

TEST_F(DragItemsTest, DragsTheItemsAsFileUrlsWithANewSourceEachTime) {
    TDropSourceEx source;
    // release() gives up both lists because the call frees them; the packed result holds "b c.txt"
    // first, then "a.txt".
    IdListPtr packed(ConcatIDListsAndFree(child("b c.txt").release(), child("a.txt").release()));
    source.DragItems(&owner, home.get(), packed.get(), 2);
    // The same list with a count of 1 offers just its first item, so the count decides, not the
    // list's end.
    source.DragItems(&owner, home.get(), packed.get(), 1);
    ASSERT_EQ(loop.drags.size(), 2u);
    const std::string prefix = "file://" + sandbox.home;
    EXPECT_EQ(loop.drags[0], prefix + "/b%20c.txt\r\n" + prefix + "/a.txt\r\n");
    EXPECT_EQ(loop.drags[1], prefix + "/b%20c.txt\r\n");
    EXPECT_EQ(loop.allowedEffects, DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);
    EXPECT_EQ(loop.liveDuring, 1) << "one drop source per drag, alive while it runs";
    EXPECT_EQ(loop.answer, DRAGDROP_S_DROP);
}

// Each call changes one argument of a valid one, which would be owner, home, the one-item list and
// a count of 1.
TEST_F(DragItemsTest, RefusedArgumentsStartNoDrag) {
    TDropSourceEx source;
    IdListPtr one(child("a.txt"));
    source.DragItems(&owner, home.get(), one.get(), 0);
    source.DragItems(&owner, home.get(), one.get(), 1025);
    source.DragItems(nullptr, home.get(), one.get(), 1);
    source.DragItems(&owner, nullptr, one.get(), 1);
    source.DragItems(&owner, home.get(), nullptr, 1);
    source.DragItems(&owner, home.get(), one.get(), 2); // the packed list runs out
    EXPECT_TRUE(loop.drags.empty());
}

TEST_F(DragItemsTest, ItemsWithoutDataObjectStartNoDrag) {
    TDropSourceEx source;
    // An empty maker leaves IDataObject without a factory. The registration outlives this test, so
    // the previous maker is put back before the expectation.
    const auto previousMaker = platform::registerUiObjectFactory(IID_IDataObject, {});
    IdListPtr one(child("a.txt"));
    source.DragItems(&owner, home.get(), one.get(), 1);
    platform::registerUiObjectFactory(IID_IDataObject, previousMaker);
    EXPECT_TRUE(loop.drags.empty());
}

class TextData final : public ComObject<IDataObject> {
public:
    HRESULT GetFormats(std::vector<std::string>* formats) override {
        *formats = {"text/plain"};
        return S_OK;
    }
    HRESULT GetData(const char*, std::string* data) override {
        *data = "x";
        return S_OK;
    }
};

TEST(DoDragDrop, NeedsArgumentsAndOle) {
    RecordingDragLoop loop;
    platform::Service<platform::DragLoop>::Override loopInstalled{loop};
    auto data = ComPtr<IDataObject>::adopt(new TextData);
    auto source = ComPtr<IDropSource>::adopt(new TDropSourceObject);
    // A value no effect has, so the later check for DROPEFFECT_NONE proves that the call wrote to
    // it.
    DWORD effect = 99;
    EXPECT_EQ(DoDragDrop(nullptr, source.get(), DROPEFFECT_COPY, &effect), E_INVALIDARG);
    EXPECT_EQ(DoDragDrop(data.get(), nullptr, DROPEFFECT_COPY, &effect), E_INVALIDARG);
    EXPECT_EQ(DoDragDrop(data.get(), source.get(), DROPEFFECT_NONE, &effect), E_INVALIDARG);
    // The E_UNEXPECTED case holds only while OLE is not initialized, so an earlier test that left
    // it initialized must stop this one.
    ASSERT_EQ(platform::oleInitializeCount(), 0);
    EXPECT_EQ(DoDragDrop(data.get(), source.get(), DROPEFFECT_COPY, &effect), E_UNEXPECTED);
    EXPECT_EQ(effect, DROPEFFECT_NONE);
    EXPECT_TRUE(loop.drags.empty());
    OleInitialize(nullptr);
    // 0x101 goes in and the recorder must see 1.
    EXPECT_EQ(DoDragDrop(data.get(), source.get(), DROPEFFECT_COPY | 0x100, &effect),
              DRAGDROP_S_DROP);
    OleUninitialize();
    EXPECT_EQ(loop.allowedEffects, DROPEFFECT_COPY) << "unknown effect bits are not passed on";
    EXPECT_EQ(effect, DROPEFFECT_COPY);
}

} // namespace
