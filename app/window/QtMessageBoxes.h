#pragma once

#include "app/core/MessageBoxes.h"

class QString;
class QWidget;

namespace extora {

// QMessageBox with a single "OK" button, or "OK" and "Cancel" for a question, titled with the
// application's name. The core's texts are shown in the user's language (see translate).
class QtMessageBoxes : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* parent) : parent_(parent) {}
    void show(MessageKind kind, const std::string& text) override;
    bool ask(const std::string& text) override;

    // A text of app/core/MessageTexts.h (as display text) in the language of the installed
    // catalogues; the same text where none is installed or the form is not known.
    static QString translate(const QString& text);

private:
    QWidget* parent_; // not owned
};

} // namespace extora
