#pragma once

#include "platform/text/FileTime.h"

#include <cstdint>
#include <string>

// The texts a file list shows for an entry's find data.

// The size in kilobytes, counted as bytes div 1024 + 1 (so 0 bytes give 1 and 1024 give 2),
// right-aligned in eight characters (wider when it needs more) and followed by "KB".
std::string FileSizeText(std::uint32_t sizeHigh, std::uint32_t sizeLow);

// The local time of `lastWrite` (UTC) in two-second steps as "yyyy/mm/dd hh:nn", with
// `dateSeparator` in place of each "/" and `timeSeparator` in place of ":". Empty for a local
// date before 1980 or after 2107.
std::string FileDateText(const FILETIME& lastWrite, const std::string& dateSeparator,
                         const std::string& timeSeparator);

// The date and time separators of the user's locale ("/" and ":" when the locale's formats
// hold none).
std::string SystemDateSeparator();
std::string SystemTimeSeparator();
