/*
 * Orders text with two ICU collators, one for plain text order and one for natural name order,
 * both opened for a locale chosen once from the environment. Text is compared directly by
 * lstrcmpA, or turned into byte keys by sortKeyOf for callers that sort many items. The
 * textSortKey and lstrcmpA functions must keep using the same collator, or their orders would
 * drift apart.
 */
#include "platform/text/TextOrder.h"

#include "platform/text/WideText.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <unicode/ucol.h>

namespace platform {
namespace {

struct CollatorCloser {
    void operator()(UCollator* c) const { ucol_close(c); }
};
using CollatorPtr = std::unique_ptr<UCollator, CollatorCloser>;

// Only the language and territory of a POSIX locale name ("de_DE.UTF-8@euro" gives "de_DE").
std::string localeFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to nothing counts as unset, and the next one is tried.
        if (value && *value) {
            std::string name(value);
            name = name.substr(0, name.find_first_of(".@"));
            // Tested after the cut, so "C.UTF-8" is treated as "C" too.
            if (name == "C" || name == "POSIX")
                return "en_US";
            return name;
        }
    }
    return "en_US";
}

CollatorPtr openCollator(bool natural) {
    UErrorCode status = U_ZERO_ERROR;
    CollatorPtr collator(ucol_open(collationLocale().c_str(), &status));
    if (U_FAILURE(status)) {
        // ICU calls do nothing when handed a failed status, so it is cleared before the second
        // try. If that fails as well, the collator is null and callers must check.
        status = U_ZERO_ERROR;
        collator.reset(ucol_open("en_US", &status));
    }
    if (natural && collator) {
        // Numeric collation puts "file2" before "file10"; secondary strength ignores letter case
        // but still tells accents apart.
        ucol_setAttribute(collator.get(), UCOL_NUMERIC_COLLATION, UCOL_ON, &status);
        ucol_setAttribute(collator.get(), UCOL_STRENGTH, UCOL_SECONDARY, &status);
    }
    return collator;
}

// Collators are opened once, on first use, for the locale of that moment.
UCollator* textCollator() {
    // The static keeps ownership; callers borrow the pointer and must not close it.
    static CollatorPtr collator = openCollator(false);
    return collator.get();
}

UCollator* naturalCollator() {
    static CollatorPtr collator = openCollator(true);
    return collator.get();
}

} // namespace

std::string collationLocale() {
    // Read once, so later changes to the environment affect neither collator.
    static const std::string locale = localeFromEnvironment();
    return locale;
}

namespace {

std::string sortKeyOf(UCollator* collator, std::u16string_view name) {
    std::string key(64, '\0');
    const auto* text = reinterpret_cast<const UChar*>(name.data());
    const auto length = static_cast<int32_t>(name.size());
    int32_t needed = ucol_getSortKey(collator, text, length, reinterpret_cast<uint8_t*>(key.data()),
                                     static_cast<int32_t>(key.size()));
    // ICU reports the full length even when the buffer is too small. A key needing 80 bytes is
    // made again in a buffer of 80, then cut to 79.
    if (needed > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<std::size_t>(needed));
        needed =
            ucol_getSortKey(collator, text, length, reinterpret_cast<uint8_t*>(key.data()), needed);
    }
    // The key ends in a zero byte that ICU counts; keep it out so keys compare as strings.
    key.resize(needed > 0 ? static_cast<std::size_t>(needed - 1) : 0);
    return key;
}

} // namespace

std::string naturalSortKey(std::u16string_view name) {
    UCollator* collator = naturalCollator();
    // Without a collator the name itself serves as key, which still gives a repeatable order.
    if (!collator)
        return fromQString(QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size())));
    return sortKeyOf(collator, name);
}

std::string textSortKey(const char* text) {
    UCollator* collator = textCollator();
    if (!text || !collator)
        return {};
    return sortKeyOf(collator, toWide(text));
}

} // namespace platform

int lstrcmpA(const char* a, const char* b) {
    // Null sorts before any text, and two nulls are equal.
    if (!a || !b)
        return a == b ? 0 : (a ? 1 : -1);
    const std::u16string wa = platform::toWide(a);
    const std::u16string wb = platform::toWide(b);
    if (UCollator* collator = platform::textCollator()) {
        const UCollationResult r = ucol_strcoll(
            collator, reinterpret_cast<const UChar*>(wa.data()), static_cast<int32_t>(wa.size()),
            reinterpret_cast<const UChar*>(wb.data()), static_cast<int32_t>(wb.size()));
        if (r != UCOL_EQUAL)
            return r == UCOL_LESS ? -1 : 1;
    }
    // Reached when the collator finds no difference or could not be opened: the original bytes
    // decide, so distinct strings do not compare as equal.
    const int bytes = std::strcmp(a, b);
    return bytes < 0 ? -1 : (bytes > 0 ? 1 : 0);
}
