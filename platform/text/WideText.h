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
// A name as shown to the user, in every control (labels, lists, edits, messages, tooltips): like
// toQString, but in a form where every character can be seen and no name looks like another:
// each byte that is not part of valid UTF-8, and each byte of a control character (C0 with tab
// and line feed, DEL, C1), appears as the readable text "\xHH" (two upper-case hex digits)
// instead of an escape unit no font can draw or a control that breaks the line; a format
// character (category Cf: bidi embeddings, overrides and isolates, zero-width characters, the
// byte order mark) as "\u{XXXX}" (at least four upper-case hex digits), so it cannot reorder or
// hide what is shown; a backslash that would read as either escape ("x" or "X" and two hex
// digits, or "u{", one to six hex digits and "}") as "\x5C". So the bytes can be had back
// (fromDisplayQString), and any text a user types means what it shows.
QString toDisplayQString(std::string_view narrow);
// The bytes of a text in the form toDisplayQString gives, as typed or shown: each "\xHH" (either
// case) is the byte HH, each "\u{H…}" (one to six hex digits of a Unicode scalar value) the
// UTF-8 of that character, everything else converts as fromQString. fromDisplayQString(
// toDisplayQString(b)) == b for any bytes b.
std::string fromDisplayQString(const QString& text);

} // namespace platform
