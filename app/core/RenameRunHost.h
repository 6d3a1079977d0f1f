#pragma once

#include "app/core/MessageBoxes.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace extora {

// What the rename run needs of the main window. A host may buffer the lines it is given, but every
// line added so far must be visible by the time a message is shown or the window closes.
class RenameRunHost {
public:
    virtual ~RenameRunHost() = default;
    virtual void clearListBox() = 0;
    // Called once, after clearListBox(), with the number of lines that are to follow.
    virtual void startLines(std::size_t total) { (void)total; }
    // `line` holds raw name bytes; it is valid only during the call.
    virtual void addListBoxLine(std::string_view line) = 0;
    virtual void showMessage(MessageKind kind, const std::string& text) = 0;
    // Closes the main window, which writes the parameter file and ends the program.
    virtual void closeMainWindow() = 0;
};

} // namespace extora
