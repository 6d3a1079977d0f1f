/*
 * Copies a packed run of item identifiers into a table, gets one data object for them all from
 * their folder, and runs an OLE drag that blocks until it ends; a failed step just returns.
 */
#include "drag_source/TDropSourceEx.h"

#include "drag_source/TDropSourceObject.h"
#include "platform/com/ComPtr.h"
#include "platform/ole/DragDrop.h"
#include "platform/ole/IDataObject.h"
#include "platform/shell/ShellApi.h"
#include "shell_menu/PackedItemTable.h"

TDropSourceEx::TDropSourceEx(QObject* owner) : QObject(owner) {}
TDropSourceEx::~TDropSourceEx() = default;

void TDropSourceEx::setDSFileName(const QStringList* lines) {
    if (lines)
        dsFileName_ = *lines;
}

void TDropSourceEx::DragItems(HWND owner, IShellFolder* parent, LPCITEMIDLIST items, int count) {
    // Keeps the folder alive through the drag, during which other code may run and release it.
    const ComPtr<IShellFolder> parentHeld(parent);
    if (!owner || !parent || !items)
        return;
    ComPtr<IMalloc> allocator;
    if (FAILED(SHGetMalloc(allocator.put())) || !allocator)
        return;
    // Must precede the cast to UINT below, which would turn -1 into 4294967295.
    if (count < 1 || count > PackedItemTable::maxItems)
        return;
    // Declared after the allocator, so the copies are freed while it is still held.
    PackedItemTable table(allocator.get());
    if (!table.unpack(items, count))
        return;
    ComPtr<IDataObject> data;
    if (FAILED(parent->GetUIObjectOf(owner, static_cast<UINT>(count), table.data(), IID_IDataObject,
                                     nullptr, data.putVoid())) ||
        !data)
        return;
    auto source = ComPtr<IDropSource>::adopt(new TDropSourceObject);
    // DoDragDrop needs somewhere to write the outcome, but it is not read: after a move nothing
    // here removes the originals.
    DWORD effect = DROPEFFECT_NONE;
    DoDragDrop(data.get(), source.get(), DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
               &effect);
}
