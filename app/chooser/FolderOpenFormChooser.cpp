/*
 * Passes the main window's folder and modal showing on to the attached dialog, testing the
 * QPointer each time because it turns null when the dialog is destroyed.
 */
#include "app/chooser/FolderOpenFormChooser.h"

#include "folder_chooser/TFolderOpenForm.h"

namespace extora {

std::string FolderOpenFormChooser::FolderPath() const {
    return form_ ? form_->FolderPath : std::string();
}

void FolderOpenFormChooser::setFolderPath(const std::string& path) {
    if (form_)
        form_->FolderPath = path;
}

int FolderOpenFormChooser::showModal() {
    if (!form_)
        return ResultCancel;
    return form_->exec() == TFolderOpenForm::ResultOk ? ResultOk : ResultCancel;
}

} // namespace extora
