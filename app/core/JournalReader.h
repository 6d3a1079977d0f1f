#pragma once

#include "app/core/JournalFile.h"

#include <optional>
#include <string>

namespace extora {

// Reads a journal of either format version (see RenameJournal) from `fd`, which the caller opened
// (and checked) and keeps owning, from its current position. The file is read in chunks and
// never held whole: memory grows with the pairs read, not with the file's size. Reading stops at
// the first incomplete or malformed record, keeping what came before it (a killed run leaves a
// torn tail). Nothing when the file does not start with a journal header or cannot be read.
// `path` is only noted in the result, for marking the journal undone later.
std::optional<JournalContents> readJournal(int fd, const std::string& path);

} // namespace extora
