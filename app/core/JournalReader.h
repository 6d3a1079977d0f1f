#pragma once

#include "app/core/JournalFile.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace extora {

// Reads a journal of any format version (see RenameJournal) from `fd`, which the caller opened
// (and checked) and keeps owning, from its current position. The file is read in chunks and
// never held whole: memory grows with the pairs read, not with the file's size. Reading stops at
// the first incomplete or malformed record, keeping what came before it (a killed run leaves a
// torn tail). A read that fails is no end: reading stops there with the errno in the result's
// readError. Nothing, with errno set, when the header cannot be read (the read's errno) or the
// file does not start with one (EINVAL). `path` is only noted in the result, for marking the
// journal undone later.
std::optional<JournalContents> readJournal(int fd, const std::string& path);

// What readJournal reads through: read(2)'s contract, up to `size` bytes into `buffer`.
using JournalRead = std::function<ssize_t(char* buffer, std::size_t size)>;
// readJournal over `read` instead of a descriptor.
std::optional<JournalContents> readJournalFrom(const JournalRead& read, const std::string& path);

// Whether `tail`, the last bytes of a journal, ends in one whole step record of the rename
// fallback ("s link" or "s hold", see RenameJournal) that starts right after a line feed of it:
// the sign of a run or undo killed in that step, since nothing else is written between a step's
// record and its completion. Names may hold line feeds, so a name can pass for such a record: a
// true answer asks for the journal to be read, a false one is sure as long as `tail` holds
// stepRecordMaxBytes or the whole file.
bool endsInStep(std::string_view tail);
// More than the longest step record the reader takes.
inline constexpr std::size_t stepRecordMaxBytes = 2 * 4096 + 256;

} // namespace extora
