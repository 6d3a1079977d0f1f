#pragma once

#include "drag_source/TDropSourceEx.h"
#include "file_list/TFileView.h"
#include "platform/com/ComPtr.h"
#include "shell_ids/IdList.h"
#include "shell_ids/ShellQueries.h"
#include "shell_menu/TContextMenuEx.h"

#include <QPoint>
#include <string>
#include <vector>

// What a control handed over: the item's full path as its parent folder names it, the count,
// the owner window and the screen point.
struct HandOver {
    std::string item;
    int count = 0;
    HWND owner = nullptr;
    QPoint point;
};

inline std::string fullPathIn(IShellFolder* parent, LPCITEMIDLIST item) {
    std::string name;
    GetShellDisplayName(parent, item, SHGDN_FORPARSING, name);
    return name;
}

class RecordingContextMenu final : public TContextMenuEx {
public:
    bool Popup(HWND owner, IShellFolder* parent, LPCITEMIDLIST items, int count,
               QPoint screenPoint) override {
        calls.push_back({fullPathIn(parent, items), count, owner, screenPoint});
        return true;
    }
    std::vector<HandOver> calls;
};

class RecordingDropSource final : public TDropSourceEx {
public:
    void DragItems(HWND owner, IShellFolder* parent, LPCITEMIDLIST items, int count) override {
        calls.push_back({fullPathIn(parent, items), count, owner, {}});
    }
    std::vector<HandOver> calls;
};

// Keeps a copy of every folder the tree shows in it.
class RecordingFileView final : public TFileView {
public:
    using TFileView::TFileView;
    void ShowFolder(LPCITEMIDLIST list) override {
        shown.emplace_back(ConcatIDLists(list, nullptr));
    }
    std::vector<IdListPtr> shown;
};
