#include "shell_menu/QtMenuMessages.h"

#include <QApplication>
#include <QMessageBox>

void QtMenuMessages::showInformation(const std::string& text, const std::string& caption) {
    QMessageBox box(QMessageBox::Information, QString::fromStdString(caption),
                    QString::fromStdString(text), QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}
