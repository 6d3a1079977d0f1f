#pragma once

#include <string>

namespace extora {

enum class MessageKind {
    Warning,      // exclamation icon
    Confirmation, // question-mark icon
};

// The modal message box with a single "OK" button: returns once the message was dismissed.
// `text` is UTF-8 (names read from disk may hold other bytes; implementations show them readably).
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void show(MessageKind kind, const std::string& text) = 0;
};

} // namespace extora
