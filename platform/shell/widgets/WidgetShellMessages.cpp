#include "platform/shell/widgets/WidgetShellMessages.h"

#include "platform/text/WideText.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace platform {

namespace {

// The shell's titles are fixed phrases (marked in context "ShellMessages" where they are given).
QString translatedTitle(const std::string& title) {
    return QCoreApplication::translate("ShellMessages", title.c_str());
}

} // namespace

void WidgetShellMessages::showError(HWND owner, const std::string& title, const std::string& text) {
    QMessageBox::warning(owner, translatedTitle(title), toQString(text));
}

bool WidgetShellMessages::confirm(HWND owner, const std::string& title, const std::string& text) {
    return QMessageBox::question(owner, translatedTitle(title), toQString(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void installWidgetShellMessages() {
    static WidgetShellMessages messages;
    Service<ShellMessages>::exchange(&messages);
}

} // namespace platform
