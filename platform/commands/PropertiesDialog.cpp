#include "platform/commands/PropertiesDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace platform {

void PropertiesDialog::show(HWND owner, const ItemProperties& properties) {
    QDialog dialog(owner);
    dialog.setWindowTitle(QString::fromStdString(properties.name) + " Properties");
    auto* rows = new QFormLayout;
    const std::pair<const char*, const std::string*> fields[] = {
        {"Name:", &properties.name},         {"Kind:", &properties.kind},
        {"Location:", &properties.location}, {"Size:", &properties.size},
        {"Modified:", &properties.modified}, {"Permissions:", &properties.permissions},
    };
    for (const auto& [label, value] : fields) {
        auto* text = new QLabel(QString::fromStdString(*value));
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        text->setTextFormat(Qt::PlainText);
        rows->addRow(label, text);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(rows);
    layout->addWidget(buttons);
    dialog.exec();
}

} // namespace platform
