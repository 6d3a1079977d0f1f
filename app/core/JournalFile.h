#pragma once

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
};

// Nothing when the file cannot be read or does not start with a journal header.
std::optional<JournalContents> readJournal(const std::string& path);

// Appends the "undone" record, first cutting off an incomplete tail so the record is readable.
bool markJournalUndone(const JournalContents& journal);

} // namespace extora
