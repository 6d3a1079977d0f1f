#pragma once

#include "platform/com/WinTypes.h"
#include "platform/shell/IShellFolder.h"
#include "shell_menu/ItemDragSource.h"

#include <QObject>
#include <QStringList>

// Starts an OLE drag of items of one folder (the shell's data object, steered by a new
// TDropSourceObject per drag) and returns when the drag has ended, dropped or cancelled.
// Items come as a packed item list, as for TContextMenuEx::Popup: `count` (1..1024) item
// identifiers of children of `parent` laid back to back; they and `parent` stay the caller's,
// and every copy the component makes is freed before DragItems returns. OLE must be up and the
// shell must hand out data objects (ShellMenuUnit.h). Nothing is ever reported.
class TDropSourceEx : public QObject, public ItemDragSource {
    Q_OBJECT
public:
    explicit TDropSourceEx(QObject* owner = nullptr);
    ~TDropSourceEx() override;

    // The stored list of file names, one per line; nothing in the system reads it. Assigning
    // copies the lines; null does nothing.
    QStringList& DSFileName() { return dsFileName_; }
    void setDSFileName(const QStringList* lines);

    // Does nothing for a null owner, parent or items, a count outside 1..1024, a packed list
    // holding fewer than `count` items, or items the shell gives no data object for. Virtual so
    // that controls can be tested with a recording stand-in.
    void DragItems(HWND owner, IShellFolder* parent, LPCITEMIDLIST items, int count) override;

private:
    QStringList dsFileName_;
};
