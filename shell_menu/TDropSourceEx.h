#pragma once

#include "platform/com/WinTypes.h"
#include "platform/shell/IShellFolder.h"

#include <QObject>

// Starts a drag of items of one folder and returns when the drag has ended.
// Items come as a packed item list, as for TContextMenuEx::Popup; they stay the caller's.
class TDropSourceEx : public QObject {
    Q_OBJECT
public:
    explicit TDropSourceEx(QObject* owner = nullptr);
    ~TDropSourceEx() override;

    // Virtual so that controls can be tested with a recording stand-in.
    virtual void DragItems(HWND owner, IShellFolder* parent, LPCITEMIDLIST items, int count);
};
