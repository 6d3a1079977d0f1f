/*
 * Shows modal message boxes that block until the user answers. The bytes become display text first
 * and are translated second, because the translation recognises texts in their display form.
 */
#include "app/window/QtMessageBoxes.h"

#include "app/window/CoreTexts.h"
#include "app/window/NarrowText.h"

#include <QApplication>
#include <QMessageBox>

namespace extora {

void QtMessageBoxes::show(MessageKind kind, const std::string& text) {
    const QMessageBox::Icon icon = kind == MessageKind::Warning       ? QMessageBox::Warning
                                   : kind == MessageKind::Information ? QMessageBox::Information
                                                                      : QMessageBox::Question;
    QMessageBox box(icon, QApplication::applicationDisplayName(),
                    CoreTexts::translate(NarrowText::toDisplayText(text)), QMessageBox::Ok,
                    parent_);
    // Without this, a file name holding markup such as "<b>" could be rendered instead of shown.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtMessageBoxes::ask(const std::string& text) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(),
                    CoreTexts::translate(NarrowText::toDisplayText(text)),
                    QMessageBox::Ok | QMessageBox::Cancel, parent_);
    box.setTextFormat(Qt::PlainText);
    // Enter pressed at once cancels, so agreeing takes a deliberate choice.
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

} // namespace extora
