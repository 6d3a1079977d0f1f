#pragma once

#include "platform/fs/UniqueFd.h"

#include <cstddef>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace extora {

// One rename of a journal (the format is described with RenameJournal).
struct JournalPair {
    enum class Outcome {
        Renamed,
        Failed,
        Unknown, // the run was stopped before it wrote the pair's outcome
    };
    std::size_t n = 0; // the number of the run's result line
    std::string oldName;
    std::string newName;
    Outcome outcome = Outcome::Unknown;
};

// What a journal file holds, read up to its first incomplete or malformed record (the tail a
// killed run may leave).
struct JournalContents {
    std::string path;
    std::string folder;
    dev_t device = 0;
    ino_t inode = 0;
    std::vector<JournalPair> pairs; // in the run's order
    bool finished = false;          // the run wrote its "end" record
    bool undone = false;
    std::size_t validLength = 0; // bytes up to the end of the last complete record
    // The descriptor the journal was read through (JournalStore checked it), which the "undone"
    // record is written through: never the path, whose file may have been swapped meanwhile.
    platform::UniqueFd file;
};

// No journal comes near this; a larger file is not read.
inline constexpr std::size_t maxJournalBytes = std::size_t{1} << 30;

// Reads the journal open as `file` from its start, at most maxJournalBytes of it, and keeps the
// descriptor in the contents; `path` names it in messages. Nothing when it cannot be read or does
// not start with a journal header. Open journals through JournalStore, which checks them.
std::optional<JournalContents> readJournal(platform::UniqueFd file, const std::string& path);

// Appends the "undone" record through the journal's descriptor, first cutting off an incomplete
// tail so the record is readable. False when the descriptor is not open for writing.
bool markJournalUndone(const JournalContents& journal);

} // namespace extora
