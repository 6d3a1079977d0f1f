#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace extora {

// Conversions between narrow byte strings and widget texts: the main window's names for the one
// converter in platform/text/WideText.h.
class NarrowText {
public:
    // For edits, in the form every control shows names in (platform::toDisplayQString): valid
    // UTF-8 is decoded, every other byte b shows as "\xHH", which toBytes() turns back into b, so
    // a name that is not UTF-8 survives a trip through an edit; a "\xHH" typed is that byte.
    static QString toEditText(std::string_view bytes);
    static std::string toBytes(const QString& text);

    // For display only: the same form as toEditText.
    static QString toDisplayText(std::string_view bytes);
};

} // namespace extora
