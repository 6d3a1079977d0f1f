#pragma once

#include "app/core/MessageBoxes.h"

class QWidget;

namespace extora {

// QMessageBox with a single "OK" button, or "OK" and "Cancel" for a question, titled with the
// application's name. The core's texts are shown in the user's language (CoreTexts).
class QtMessageBoxes : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* parent) : parent_(parent) {}
    void show(MessageKind kind, const std::string& text) override;
    bool ask(const std::string& text) override;

private:
    QWidget* parent_; // not owned
};

} // namespace extora
