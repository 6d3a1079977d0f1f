#pragma once

#include "platform/com/WinTypes.h"
#include "platform/shell/IShellFolder.h"

#include <QObject>
#include <QPoint>

// Shows the shell's context menu for items of one folder and carries out the choice.
//
// Items come as a packed item list: `count` (1..1024) item identifiers of children of `parent`
// laid back to back and ended by one 16-bit zero (a one-item list is a packed list of count 1;
// ConcatIDLists joins more). The caller keeps the list and `parent`; the component reads them
// only during the call.
class TContextMenuEx : public QObject {
    Q_OBJECT
public:
    explicit TContextMenuEx(QObject* owner = nullptr);
    ~TContextMenuEx() override;

    // Shows the menu at `screenPoint` (owned by `owner`) and runs the chosen command.
    // False when the arguments are refused or no menu could be shown. Virtual so that controls
    // can be tested with a recording stand-in.
    virtual bool Popup(HWND owner, IShellFolder* parent, LPCITEMIDLIST items, int count,
                       QPoint screenPoint);
};
