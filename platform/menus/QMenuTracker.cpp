#include "platform/menus/QMenuTracker.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QString>
#include <vector>

namespace platform {

void QMenuTracker::fill(QMenu& target, HMENU menu) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        const UINT position = static_cast<UINT>(i);
        const UINT state = GetMenuState(menu, position, MF_BYPOSITION);
        if (state & MF_SEPARATOR) {
            target.addSeparator();
            continue;
        }
        const int length = GetMenuStringA(menu, position, nullptr, 0, MF_BYPOSITION);
        std::vector<char> text(static_cast<std::size_t>(length) + 1);
        GetMenuStringA(menu, position, text.data(), length + 1, MF_BYPOSITION);
        // Captions are shown, never handed back, so a lossy decoding of odd bytes is harmless.
        // The shell's own captions are translated here, on the screen only: callers find items by
        // their source captions. A caption no catalogue holds (a Send To place) stays as it is.
        const QString caption =
            QCoreApplication::translate("ShellMenu", QByteArray(text.data(), length).constData());
        const bool enabled = !(state & (MF_GRAYED | MF_DISABLED));
        if (HMENU submenu = GetSubMenu(menu, i)) {
            QMenu* child = target.addMenu(caption);
            child->setEnabled(enabled);
            fill(*child, submenu);
            continue;
        }
        QAction* action = target.addAction(caption);
        action->setData(GetMenuItemID(menu, i));
        action->setEnabled(enabled);
        if (state & MF_CHECKED) {
            action->setCheckable(true);
            action->setChecked(true);
        }
    }
}

UINT QMenuTracker::track(HMENU menu, QPoint screenPoint, HWND owner) {
    QMenu popup(owner);
    fill(popup, menu);
    const QAction* chosen = popup.exec(screenPoint);
    if (!chosen || !chosen->data().isValid())
        return 0;
    return chosen->data().toUInt();
}

} // namespace platform
