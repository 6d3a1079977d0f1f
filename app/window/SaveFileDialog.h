#pragma once

#include <optional>
#include <string>

namespace extora {

// The save-file dialog of the main window: default extension ".txt", no file-type filter, no
// question when an existing file is chosen. It remembers the name chosen last in this program run
// and shows it again.
class SaveFileDialog {
public:
    virtual ~SaveFileDialog() = default;
    // The folder the next showing starts in; empty leaves the choice to the dialog.
    virtual void setInitialDir(const std::string& dir) = 0;
    // The chosen full file name, or nothing when cancelled.
    virtual std::optional<std::string> execute() = 0;
};

} // namespace extora
