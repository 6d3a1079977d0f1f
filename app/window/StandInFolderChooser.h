#pragma once

#include "app/window/FolderChooser.h"

class QWidget;

namespace extora {

// A plain directory picker standing in for the folder chooser dialog until that exists.
class StandInFolderChooser : public FolderChooser {
public:
    explicit StandInFolderChooser(QWidget* parent) : parent_(parent) {}

    std::string FolderPath() const override { return folderPath_; }
    void setFolderPath(const std::string& path) override { folderPath_ = path; }
    int showModal() override;

private:
    QWidget* parent_; // not owned
    std::string folderPath_;
};

} // namespace extora
