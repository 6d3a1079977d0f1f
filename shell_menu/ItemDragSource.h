#pragma once

#include "platform/com/WinTypes.h"
#include "platform/shell/IShellFolder.h"

// What a view hands the drag of its items to. The drag source component (TDropSourceEx) is the
// one implementation; a view that holds one calls it through this interface, so the view's target
// needs no link to the drag source's (a window that places no drag source carries none).
class ItemDragSource {
public:
    // Drags `count` items of `parent` (`items`: one list, or a packed table of lists) on behalf of
    // `owner`, and returns when the drag has ended.
    virtual void DragItems(HWND owner, IShellFolder* parent, LPCITEMIDLIST items, int count) = 0;

protected:
    ~ItemDragSource() = default; // never destroyed through this interface
};
