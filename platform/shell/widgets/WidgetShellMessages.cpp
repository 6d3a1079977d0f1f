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

// The texts hold names of any bytes: shown in the one form every control shows names in, and
// as plain text, so that a name such as "<b>x</b>" reads as itself.
QMessageBox::StandardButton ask(HWND owner, QMessageBox::Icon icon, const std::string& title,
                                const std::string& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, translatedTitle(title), toDisplayQString(text), buttons, owner);
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void WidgetShellMessages::showError(HWND owner, const std::string& title, const std::string& text) {
    ask(owner, QMessageBox::Warning, title, text, QMessageBox::Ok);
}

bool WidgetShellMessages::confirm(HWND owner, const std::string& title, const std::string& text) {
    return ask(owner, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void installWidgetShellMessages() {
    static WidgetShellMessages messages;
    Service<ShellMessages>::exchange(&messages);
}

} // namespace platform
