#pragma once

#include <string>
#include <string_view>

// Locale-aware text order of narrow strings (UTF-8 bytes; invalid bytes as in WideText.h).
// The order is that of the user's locale (LC_COLLATE, LC_ALL or LANG); in the C or POSIX locale,
// where a plain byte order would sort numbers and letter case badly, en_US is used instead.

// Negative, zero or positive as `a` sorts before, with or after `b`: letter case and accents
// count, differences of case after differences of letters. Zero only for equal bytes.
int lstrcmpA(const char* a, const char* b);

namespace platform {

// Sort keys for the shell's name order: natural (runs of digits compare by value) and
// case-insensitive. Keys compare with plain byte comparison (std::string's operator<); equal keys
// do not mean equal names, callers break ties themselves.
std::string naturalSortKey(std::u16string_view name);

// A sort key for lstrcmpA's order: comparing the keys of two texts as byte strings gives the
// order lstrcmpA gives them, except that texts lstrcmpA tells apart only by their bytes have
// equal keys (callers break those ties with the bytes). Keys hold no zero byte. Made once per
// text, they spare the conversion and the collation of every comparison.
std::string textSortKey(const char* text);

// The locale name the orders use (for instance "en_US").
std::string collationLocale();

} // namespace platform
