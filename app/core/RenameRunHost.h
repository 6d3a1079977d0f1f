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
    // Called right after the failure line of entry `number` (the line's own number) was added:
    // `name` is the entry's raw name, `reason` says why it failed in the user's words (for
    // example "img0500.hgl already exists" or the system's error text). Both are valid only
    // during the call. A host without a window reports it on stderr; the window shows it on the
    // line.
    // Called right after the line of entry `number` that renamed `from` to `to` (both raw
    // names, valid only during the call): for a host that shows the result as data, not text.
    virtual void entryRenamed(std::size_t number, std::string_view from, std::string_view to) {
        (void)number;
        (void)from;
        (void)to;
    }
    virtual void entryFailed(std::size_t number, std::string_view name, std::string_view reason) {
        (void)number;
        (void)name;
        (void)reason;
    }
    virtual void showMessage(MessageKind kind, const std::string& text) = 0;
    // Asked between two renames of a run or an undo: true stops it before the next one (the
    // user cancelled it, or the program was told to end). What was renamed stays renamed.
    virtual bool stopRequested() { return false; }
    // Closes the main window, which writes the parameter file and ends the program.
    virtual void closeMainWindow() = 0;
};

} // namespace extora
