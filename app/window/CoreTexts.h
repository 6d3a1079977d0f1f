#pragma once

class QString;

namespace extora {

// The core's texts (app/core/MessageTexts.h: its messages and the reasons an entry failed) in the
// language of the installed catalogues, where the window shows them. The core makes them in
// English and without Qt, so that a run without a display and its stderr stay English; here
// each is recognised by its form and made again from the catalogue's entry for that form.
class CoreTexts {
public:
    // `text` as display text (NarrowText::toDisplayText). The same text where no catalogue is
    // installed or its form is not known (the system's error texts stay as the C library gives
    // them).
    static QString translate(const QString& text);
};

} // namespace extora
