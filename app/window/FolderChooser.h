#pragma once

#include <string>

namespace extora {

// The folder chooser as the main window uses it: a path field handed in and out, and a modal
// showing that ends with 1 (OK) or another result (cancelled). The folder chooser dialog serves
// it (app/chooser); it is created hidden at start-up and reused for every showing, so its path
// field persists between showings.
class FolderChooser {
public:
    static constexpr int ResultOk = 1;
    static constexpr int ResultCancel = 2;

    virtual ~FolderChooser() = default;
    virtual std::string FolderPath() const = 0;
    virtual void setFolderPath(const std::string& path) = 0;
    virtual int showModal() = 0;
};

} // namespace extora
