#pragma once

#include "platform/com/WinTypes.h"

#include <QPixmap>
#include <QSize>

namespace platform {

// The system image lists: one index space of icons shared by a small (16 px) and a large (32 px)
// list. Indexes come from SHGetFileInfoA and IShellIcon::GetIconOf and stay valid for the
// process's life; the lists grow as new kinds of items are met. Both lists belong to the
// process: users never destroy them. Must be used on the QGuiApplication's thread.
class SystemImageList {
public:
    static SystemImageList& small();
    static SystemImageList& large();

    QSize iconSize() const;
    // Number of icons so far; every index below it is valid.
    int count() const;
    // The icon at `index`, drawn selected (the highlight blended in) when asked. A null pixmap
    // for an index out of range.
    QPixmap pixmap(int index, bool selected = false) const;
    // Overlay images: 1 is the shortcut overlay (drawn over the icon of a link). A null pixmap
    // for another number.
    QPixmap overlay(int overlayIndex) const;

private:
    explicit SystemImageList(int extent) : extent_(extent) {}
    int extent_;
};

} // namespace platform

// The handle SHGetFileInfoA answers with SHGFI_SYSICONINDEX, cast to DWORD_PTR.
using HIMAGELIST = platform::SystemImageList*;

namespace platform {
inline SystemImageList* imageListFromHandle(DWORD_PTR handle) {
    return reinterpret_cast<SystemImageList*>(handle);
}

// Makes sure an icon theme with real icons is in use: when none is set, or the one set has no
// folder icon, "Adwaita" (or another installed theme) becomes the theme. Called by the image
// lists before their first icon; call it at start to fix the theme early.
void ensureIconTheme();
} // namespace platform
