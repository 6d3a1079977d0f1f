#include "app/window/QtSaveFileDialog.h"

#include "app/window/NarrowText.h"

#include <QFileDialog>
#include <QFileInfo>

namespace extora {

std::optional<std::string> QtSaveFileDialog::execute() {
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!initialDir_.empty())
        dialog.setDirectory(NarrowText::toEditText(initialDir_));
    if (!lastFileName_.empty())
        dialog.selectFile(QFileInfo(NarrowText::toEditText(lastFileName_)).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    lastFileName_ = NarrowText::toBytes(dialog.selectedFiles().constFirst());
    return lastFileName_;
}

} // namespace extora
