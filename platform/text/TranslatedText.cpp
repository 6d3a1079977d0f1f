/*
 * Translates a pattern through Qt, then fills in its numbered places by hand on UTF-8 bytes, so
 * the values never pass through a QString.
 */
#include "platform/text/TranslatedText.h"

#include <QCoreApplication>
#include <vector>

namespace platform {

std::string translatedText(const char* context, const char* source,
                           std::initializer_list<std::string_view> args, int n) {
    const std::string pattern =
        QCoreApplication::translate(context, source, nullptr, n).toStdString();
    const std::vector<std::string_view> values(args);
    // One pass over the pattern, so that a "%2" inside a replaced value stays as it is.
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A number without a value stays in the text: "%3" with two values is copied as
            // written. Only one digit is read, so "%12" is the first value followed by "2".
            if (index < values.size()) {
                text.append(values[index]);
                ++i;
                continue;
            }
        }
        text.push_back(pattern[i]);
    }
    return text;
}

} // namespace platform
