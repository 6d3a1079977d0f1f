/*
 * Runs a save dialog built anew for each call, with only the last accepted name carried over.
 */
#include "app/window/QtSaveFileDialog.h"

#include "platform/text/WideText.h"

#include <QFileDialog>
#include <QFileInfo>

namespace extora {

std::optional<std::string> QtSaveFileDialog::execute() {
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Qt's dialog deals in file names, not in the form names are shown in (NarrowText).
    if (!initialDir_.empty())
        dialog.setDirectory(platform::toQString(initialDir_));
    // Only the name part is selected, so the start folder stays in force: "/a/x.txt" chosen
    // earlier is offered as "x.txt" in "/b" when that is the initial folder.
    if (!lastFileName_.empty())
        dialog.selectFile(QFileInfo(platform::toQString(lastFileName_)).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    lastFileName_ = platform::fromQString(dialog.selectedFiles().constFirst());
    return lastFileName_;
}

} // namespace extora
