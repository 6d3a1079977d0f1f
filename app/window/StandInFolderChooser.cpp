/*
 * Asks for a directory in a modal dialog that starts from the stored path, which a cancel leaves
 * unchanged.
 */
#include "app/window/StandInFolderChooser.h"

#include "app/window/NarrowText.h"

#include <QFileDialog>

namespace extora {

int StandInFolderChooser::showModal() {
    QFileDialog dialog(parent_, QStringLiteral("Folder"), NarrowText::toEditText(folderPath_));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // An empty selection counts as a cancel, since constFirst() needs a non-empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return ResultCancel;
    folderPath_ = NarrowText::toBytes(dialog.selectedFiles().constFirst());
    return ResultOk;
}

} // namespace extora
