#include "app/window/NarrowText.h"

#include "platform/text/WideText.h"

namespace extora {

// The window and the shell controls share one converter and one shown form, so a name typed into
// the folder field and the same name picked in the folder chooser are the same bytes and look
// the same.
QString NarrowText::toEditText(std::string_view bytes) {
    return platform::toDisplayQString(bytes);
}

std::string NarrowText::toBytes(const QString& text) {
    return platform::fromDisplayQString(text);
}

QString NarrowText::toDisplayText(std::string_view bytes) {
    return platform::toDisplayQString(bytes);
}

} // namespace extora
