#include "platform/commands/RenameDialog.h"

#include "platform/text/WideText.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace platform {

bool RenameDialog::askNewName(HWND owner, const std::string& currentName, std::string& newName) {
    bool accepted = false;
    const QString text =
        QInputDialog::getText(owner, QCoreApplication::translate("RenameDialog", "Rename"),
                              QCoreApplication::translate("RenameDialog", "New name:"),
                              QLineEdit::Normal, toQString(currentName), &accepted);
    if (!accepted)
        return false;
    newName = fromQString(text);
    return !newName.empty() && newName != currentName;
}

} // namespace platform
