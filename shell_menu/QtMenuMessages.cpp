#include "shell_menu/QtMenuMessages.h"

#include <QApplication>
#include <QMessageBox>

void QtMenuMessages::showInformation(const std::string& text, const std::string& caption) {
    // The component's fixed texts are translated; any other text shows as it came.
    QMessageBox box(QMessageBox::Information,
                    QCoreApplication::translate("MenuMessages", caption.c_str()),
                    QCoreApplication::translate("MenuMessages", text.c_str()), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

namespace platform {

// The standard implementation of the service, registered here so that the interface's own
// target never needs this implementation (nor Qt) to link.
template <> MenuMessages& Service<MenuMessages>::standard() {
    static QtMenuMessages real;
    return real;
}

} // namespace platform
