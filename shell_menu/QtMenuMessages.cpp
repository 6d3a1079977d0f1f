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
