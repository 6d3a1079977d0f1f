#include "platform/commands/RenameDialog.h"

#include "platform/text/WideText.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace platform {

bool RenameDialog::askNewName(HWND owner, const std::string& currentName, std::string& newName) {
    bool accepted = false;
    // The name in the form every control shows names in; each "\xHH" of the confirmed text is
    // the byte HH again, so an odd byte left as shown stays that byte.
    const QString text =
        QInputDialog::getText(owner, QCoreApplication::translate("RenameDialog", "Rename"),
                              QCoreApplication::translate("RenameDialog", "New name:"),
                              QLineEdit::Normal, toDisplayQString(currentName), &accepted);
    if (!accepted)
        return false;
    newName = fromDisplayQString(text);
    return !newName.empty() && newName != currentName;
}

// The standard implementation of the service, registered here so that the interface's own
// target never needs this implementation (nor Qt) to link.
template <> RenamePrompt& Service<RenamePrompt>::standard() {
    static RenameDialog real;
    return real;
}

} // namespace platform
