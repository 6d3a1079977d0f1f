#pragma once

#include "app/window/FolderChooser.h"

#include <QPointer>

class TFolderOpenForm;

namespace extora {

// The main window's folder chooser served by the folder chooser dialog. The main window is made
// before the dialog, so the dialog is attached afterwards; it is not owned, and a dialog that is
// gone (or was never attached) keeps no path and ends every showing as cancelled.
class FolderOpenFormChooser : public FolderChooser {
public:
    void attach(TFolderOpenForm* form) { form_ = form; }

    std::string FolderPath() const override;
    void setFolderPath(const std::string& path) override;
    // The dialog's modal showing: ResultOk for its OK result, ResultCancel for any other.
    int showModal() override;

private:
    QPointer<TFolderOpenForm> form_;
};

} // namespace extora
