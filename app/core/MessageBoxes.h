#pragma once

#include <string>

namespace extora {

enum class MessageKind {
    Warning,      // exclamation icon
    Confirmation, // question-mark icon
    Information,  // information icon: a report that asks nothing (the preview's)
};

// The modal message box with a single "OK" button: returns once the message was dismissed.
// `text` is UTF-8 (names read from disk may hold other bytes; implementations show them readably).
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void show(MessageKind kind, const std::string& text) = 0;
    // A question with "OK" and "Cancel": true for "OK". Seams that cannot ask answer "Cancel",
    // so nothing that needs a yes goes ahead unasked.
    virtual bool ask(const std::string& text) {
        (void)text;
        return false;
    }
};

} // namespace extora
