#pragma once

#include "app/core/EntryId.h"
#include "app/core/FolderIdentity.h"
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
    // The entry the run renamed (versions 3 and 4; in version 4 as its rename left it where the
    // journal gives it after the rename, and then nothing for a pair without an outcome);
    // nothing in older journals. A pair without one is undone by names alone.
    std::optional<EntryId> id;
    // The id was taken after the rename ("a" record), not ahead of it from the listing.
    bool idAfterRename = false;
};

// A step of the rename fallback that the journal recorded before it could leave something behind
// (a "s" record, see RenameJournal): what a run or undo killed right after it may have left.
struct JournalLeftover {
    enum class Kind {
        SecondName,  // `name` may be a second name of `entry`, which `oldName` names
        Placeholder, // `name` may be the empty placeholder `entry` the fallback made
    };
    Kind kind = Kind::Placeholder;
    std::string oldName;
    std::string name;
    EntryId entry;
};

// What a journal file holds, read up to its first incomplete or malformed record (the tail a
// killed run may leave).
struct JournalContents {
    int version = 0; // of the file's format: 1 to 4
    std::string path;
    std::string folder;
    FolderIdentity folderId; // the birth time from version 3 on, where the file system had one
    std::string newExt;      // with its "."; version 2 only (version 1 names both names)
    // When the run had read its listing (version 4): an entry born later is none it renamed.
    std::optional<EntryBirth> started;
    std::vector<JournalPair> pairs;         // in the run's order
    std::vector<JournalLeftover> leftovers; // in the order recorded
    bool finished = false;                  // the run wrote its "end" record
    std::size_t endEntries = 0;             // the entries its "end" record counts
    bool undone = false;
    std::size_t validLength = 0; // bytes up to the end of the last complete record
    // The descriptor the journal was read through (JournalStore checked it), which the "undone"
    // record is written through: never the path, whose file may have been swapped meanwhile.
    platform::UniqueFd file;
};

// The file made for the journal of a run starting now (JournalStore::createJournal): new, empty,
// open for appending.
struct NewJournalFile {
    platform::UniqueFd fd; // invalid when it could not be made (then errno in `error`)
    std::string path;      // for messages only; empty when the folder was refused
    int error = 0;
};

// The entries of the run a journal does not hold: those its "end" record counts beyond its pairs
// (a journal that could not be written in full). Without an "end" record the run's count is not
// known (see JournalContents::finished).
inline std::size_t entriesNotCovered(const JournalContents& journal) {
    return journal.finished && journal.endEntries > journal.pairs.size()
               ? journal.endEntries - journal.pairs.size()
               : 0;
}

// No journal comes near this; a larger file is not read.
inline constexpr std::size_t maxJournalBytes = std::size_t{1} << 30;

} // namespace extora
