#pragma once

#include <QString>
#include <string>
#include <string_view>

// Narrow strings are bytes: UTF-8 for typed and shown text, raw bytes for names read from disk.
// Wide strings are UTF-16. The conversions are lossless: a byte that is not part of valid UTF-8
// becomes the code unit U+DC00 + byte (a lone low surrogate), and the way back turns every such
// unit into its byte again, so any name survives narrow -> wide -> narrow unchanged.
// This is the program's one bytes <-> text converter: the shell layers use it directly, the main
// window through app/window/NarrowText.
namespace platform {

// Narrow to wide, whatever the length. Texts handed to the shell (paths to parse, new names) are
// converted with it too: a path here may be longer than PATH_MAX (the shell's folders reach such
// a folder through handles), so no length is too long to convert and none converts to less.
std::u16string toWide(std::string_view narrow);
// Wide to narrow (the inverse of toWide). A lone surrogate that is not U+DC80..U+DCFF is
// written as its UTF-8-style three-byte form, so nothing is dropped.
std::string toNarrow(std::u16string_view wide);

// The same conversions to and from QString at the widget boundary.
QString toQString(std::string_view narrow);
std::string fromQString(const QString& text);
// A name as shown to the user, in every control (labels, lists, edits): like toQString, but each
// byte that is not part of valid UTF-8 appears as the readable text "\xHH" (two upper-case hex
// digits) instead of an escape unit, which no font can draw; a backslash that would read as such
// an escape (one followed by "x" or "X" and two hex digits) appears as "\x5C". So the bytes can
// be had back (fromDisplayQString), and any text a user types means what it shows.
QString toDisplayQString(std::string_view narrow);
// The bytes of a text in the form toDisplayQString gives, as typed or shown: each "\xHH" (either
// case) is the byte HH, everything else converts as fromQString. fromDisplayQString(
// toDisplayQString(b)) == b for any bytes b.
std::string fromDisplayQString(const QString& text);

} // namespace platform
