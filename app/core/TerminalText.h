#pragma once

#include <string>
#include <string_view>

namespace extora {

// A line made safe for a terminal: every C0 control byte (tab and line feed included), DEL, a C1
// control (U+0080 to U+009F, which some terminals obey as escape sequences) and every byte that
// is not part of valid UTF-8 becomes "\xNN" (two upper-case hex digits per byte); the rest passes
// unchanged. So a name read from disk cannot move the cursor, set the title or the clipboard.
std::string terminalText(std::string_view bytes);

// Whether writes to `fd` reach a terminal, asked once by each writer.
bool writesToTerminal(int fd);

} // namespace extora
