#include "platform/menus/QMenuTracker.h"

#include "platform/text/WideText.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
namespace {

// The shell's own captions are translated here, on the screen only: callers find items by their
// source captions. A caption no catalogue holds (a Send To place, named after a file) shows as
// every control shows names, an odd byte as "\xHH".
QString shownCaption(std::string_view bytes) {
    const std::string source(bytes);
    const QString translated = QCoreApplication::translate("ShellMenu", source.c_str());
    return translated == QString::fromUtf8(source) ? toDisplayQString(bytes) : translated;
}

} // namespace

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
        // A tab parts a caption from the text of its key, which the menu shows as the shortcut.
        std::string_view whole(text.data(), static_cast<std::size_t>(length));
        std::string_view key;
        if (const std::size_t tab = whole.find('\t'); tab != std::string_view::npos) {
            key = whole.substr(tab + 1);
            whole = whole.substr(0, tab);
        }
        const QString caption = shownCaption(whole);
        const bool enabled = !(state & (MF_GRAYED | MF_DISABLED));
        if (HMENU submenu = GetSubMenu(menu, i)) {
            QMenu* child = target.addMenu(caption);
            child->setEnabled(enabled);
            fill(*child, submenu);
            continue;
        }
        QAction* action = target.addAction(caption);
        action->setData(GetMenuItemID(menu, i));
        if (!key.empty()) {
            action->setShortcut(
                QKeySequence(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()))));
            action->setShortcutVisibleInContextMenu(true);
        }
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

// The standard implementation of the service, registered here so that the interface's own
// target never needs this implementation (nor Qt) to link.
template <> MenuTracker& Service<MenuTracker>::standard() {
    static QMenuTracker real;
    return real;
}

} // namespace platform
