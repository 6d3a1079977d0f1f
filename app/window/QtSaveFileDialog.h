/*
 * Implements the save dialog with QFileDialog, keeping its start folder and last choice between
 * showings.
 */
#pragma once

#include "app/window/SaveFileDialog.h"

class QWidget;

namespace extora {

class QtSaveFileDialog : public SaveFileDialog {
public:
    explicit QtSaveFileDialog(QWidget* parent) : parent_(parent) {}

    void setInitialDir(const std::string& dir) override { initialDir_ = dir; }
    std::optional<std::string> execute() override;

private:
    QWidget* parent_; // not owned
    std::string initialDir_;
    // Full name, empty until a first choice.
    std::string lastFileName_;
};

} // namespace extora
