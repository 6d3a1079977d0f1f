#pragma once

#include "CommandSeams.h"
#include "ContextMenuFakes.h"
#include "LeakCheck.h"
#include "ShellSandbox.h"
#include "TestFiles.h"
#include "platform/com/ComPtr.h"
#include "platform/commands/ClipboardFiles.h"
#include "platform/menus/Menus.h"
#include "platform/shell/ShellApi.h"
#include "platform/text/WideText.h"
#include "shell_ids/IdList.h"
#include "shell_ids/ShellState.h"
#include "shell_menu/ShellMenuUnit.h"
#include "shell_menu/TContextMenuEx.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

// The program's start around each test (OLE and context menus, then the shell state) over a
// sandbox, with every modal thing replaced, a folder "work" to put items in and an owner window.
// Checks at the end that every list and every menu made during the test was freed.
class ComponentFixture : public testing::Test {
protected:
    void SetUp() override {
        work = box.root.path("work");
        mkdir(work.c_str(), 0755);
        platform::clearClipboard();
        leaks.emplace();
    }
    void TearDown() override {
        folders.clear();
        lists.clear();
        leaks->expectNone();
        platform::clearClipboard();
    }

    IShellFolder* folderAt(const std::string& path) {
        LPITEMIDLIST absolute = nullptr;
        const std::u16string wide = platform::toWide(path);
        EXPECT_EQ(DesktopFolder->ParseDisplayName(nullptr, nullptr, wide.c_str(), nullptr,
                                                  &absolute, nullptr),
                  S_OK)
            << path;
        ComPtr<IShellFolder> folder;
        EXPECT_EQ(
            DesktopFolder->BindToObject(absolute, nullptr, IID_IShellFolder, folder.putVoid()),
            S_OK);
        ShellFree(absolute);
        folders.push_back(folder);
        return folder.get();
    }
    // The packed item list of `names` in `folder`, kept until the test ends.
    LPCITEMIDLIST packed(IShellFolder* folder, const std::vector<std::string>& names) {
        LPITEMIDLIST list = nullptr;
        for (const std::string& name : names) {
            LPITEMIDLIST item = nullptr;
            const std::u16string wide = platform::toWide(name);
            EXPECT_EQ(
                folder->ParseDisplayName(nullptr, nullptr, wide.c_str(), nullptr, &item, nullptr),
                S_OK)
                << name;
            list = ConcatIDListsAndFree(list, item);
        }
        lists.emplace_back(list);
        return list;
    }
    // The position of the item whose caption holds `key`, or -1.
    static int positionOfCaption(HMENU menu, const std::string& key) {
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            if (captionAt(menu, i).find(key) != std::string::npos)
                return i;
        }
        return -1;
    }

    ShellSandbox box;
    ShellMenuUnit unit;
    ShellState shellState;
    CommandSeams seams;
    ScriptedTracker tracker;
    RecordingMenuMessages messages;
    QWidget owner;
    TContextMenuEx component;
    std::string work;
    std::optional<LeakCheck> leaks;
    std::vector<ComPtr<IShellFolder>> folders;
    std::vector<IdListPtr> lists;
};
