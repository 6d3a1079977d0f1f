#include "platform/shell/widgets/WidgetShellMessages.h"

#include "platform/text/WideText.h"

#include <QMessageBox>

namespace platform {

void WidgetShellMessages::showError(HWND owner, const std::string& title, const std::string& text) {
    QMessageBox::warning(owner, toQString(title), toQString(text));
}

bool WidgetShellMessages::confirm(HWND owner, const std::string& title, const std::string& text) {
    return QMessageBox::question(owner, toQString(title), toQString(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void installWidgetShellMessages() {
    static WidgetShellMessages messages;
    Service<ShellMessages>::exchange(&messages);
}

} // namespace platform
