#pragma once

#include <string>
#include <string_view>

namespace extora {

// A line made safe for a terminal: every C0 control byte (tab and line feed included), DEL, a C1
// control (U+0080 to U+009F, which some terminals obey as escape sequences) and every byte that
// is not part of valid UTF-8 becomes "\xNN" (two upper-case hex digits per byte); a format
// character (Unicode category Cf: bidi embeddings, overrides and isolates, zero-width characters,
// the byte order mark) becomes "\u{XXXX}" (at least four upper-case hex digits); a backslash
// that would read as either escape ("x" or "X" and two hex digits, or "u{", one to six hex digits
// and "}") becomes "\x5C". The window shows names in the same form. The rest passes unchanged. So
// a name read from disk cannot move the cursor, set the title or the clipboard, reorder what a
// line shows, and no name looks like another.
std::string terminalText(std::string_view bytes);

// Whether writes to `fd` reach a terminal, asked once by each writer.
bool writesToTerminal(int fd);

// The one way a line reaches stderr: `text` (without its line feed) and a line feed in one
// write, escaped as terminalText gives it where stderr is a terminal, raw otherwise. A write that
// fails (a closed pipe) is lost quietly. `terminal`: whether stderr is one, for a writer that
// asked once (writesToTerminal(STDERR_FILENO)); the first form asks at each call.
void writeStderrLine(std::string_view text);
void writeStderrLine(std::string_view text, bool terminal);

} // namespace extora
