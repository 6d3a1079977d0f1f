/*
 * Shows an entry's properties in a modal dialog built afresh for each call. The dialog lives on
 * the stack and owns its widgets through the layouts, so they go when show returns. The texts
 * arrive ready for display; just the labels and the title are translated here.
 */
#include "platform/commands/PropertiesDialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace platform {

void PropertiesDialog::show(HWND owner, const ItemProperties& properties) {
    QDialog dialog(owner);
    // A title's "[*]" is the placeholder of the window's modified mark; "[*][*]" shows one.
    QString name = QString::fromStdString(properties.name);
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    dialog.setWindowTitle(
        QCoreApplication::translate("PropertiesDialog", "%1 Properties").arg(name));
    auto* rows = new QFormLayout;
    const std::pair<const char*, const std::string*> fields[] = {
        {QT_TRANSLATE_NOOP("PropertiesDialog", "Name:"), &properties.name},
        {QT_TRANSLATE_NOOP("PropertiesDialog", "Kind:"), &properties.kind},
        {QT_TRANSLATE_NOOP("PropertiesDialog", "Location:"), &properties.location},
        {QT_TRANSLATE_NOOP("PropertiesDialog", "Size:"), &properties.size},
        {QT_TRANSLATE_NOOP("PropertiesDialog", "Modified:"), &properties.modified},
        {QT_TRANSLATE_NOOP("PropertiesDialog", "Permissions:"), &properties.permissions},
    };
    // The table's labels are merely marked for translation; they are looked up here, in the
    // language in use at this call.
    for (const auto& [label, value] : fields) {
        auto* text = new QLabel(QString::fromStdString(*value));
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Without this a QLabel guesses the format, and a file named "<b>x</b>" would show as a
        // bold x.
        text->setTextFormat(Qt::PlainText);
        rows->addRow(QCoreApplication::translate("PropertiesDialog", label), text);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // Close has the reject role, so the box emits rejected, which ends exec below.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(rows);
    layout->addWidget(buttons);
    dialog.exec();
}

// The standard implementation of the service, registered here so that the interface's own
// target never needs this implementation (nor Qt) to link.
template <> PropertiesViewer& Service<PropertiesViewer>::standard() {
    static PropertiesDialog real;
    return real;
}

} // namespace platform
