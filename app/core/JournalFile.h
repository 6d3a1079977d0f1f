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
// killed run may leave), or up to a read error (`readError`), which is no end.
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
    // The errno of a read that failed after the header: the journal holds more than was read, so
    // nothing may be undone from it, nor may it be marked or cut.
    int readError = 0;
    // The descriptor the journal was read through (JournalStore checked it), which the "undone"
    // record is written through: never the path, whose file may have been swapped meanwhile.
    platform::UniqueFd file;
    // Why `file` is open for reading only (a read-only file system: EROFS), 0 where it may be
    // written: the "undone" record fails with it.
    int markError = 0;
};

// The file made for the journal of a run starting now (JournalStore::createJournal): new, empty,
// open for appending, locked for the run (JournalLock.h).
struct NewJournalFile {
    platform::UniqueFd fd; // invalid when it could not be made (then errno in `error`)
    std::string path;      // for messages only; empty when the folder was refused
    int error = 0;
    // Why it could not be made, for the user: the system's text, or why the rule of trust refused
    // the folder. Empty when it was made.
    std::string reason;
    // The journal folder (a descriptor of its own) and the file's name in it: the new name is
    // flushed through it, and a journal that ends up holding no rename is removed by it.
    platform::UniqueFd folder;
    std::string name;
};

// The entries of the run a journal does not hold: those its "end" record counts beyond its pairs
// (a journal that could not be written in full). Without an "end" record the run's count is not
// known (see JournalContents::finished). From version 4 on a journal holds every rename of its
// run: a run renames nothing its journal could not take first.
inline std::size_t entriesNotCovered(const JournalContents& journal) {
    return journal.finished && journal.endEntries > journal.pairs.size()
               ? journal.endEntries - journal.pairs.size()
               : 0;
}

// Whether the journal may miss renames of its run: older versions, whose run went on renaming
// when the journal could not be written, without their "end" record, or with fewer pairs than it
// counts.
inline bool mayMissRenames(const JournalContents& journal) {
    return entriesNotCovered(journal) > 0 || (journal.version < 4 && !journal.finished);
}

// Whether the run may have renamed something the journal tells: a pair renamed or without its
// outcome, or renames the journal may miss.
inline bool hasRenames(const JournalContents& journal) {
    if (mayMissRenames(journal))
        return true;
    for (const JournalPair& pair : journal.pairs)
        if (pair.outcome != JournalPair::Outcome::Failed)
            return true;
    return false;
}

// No journal comes near this; a larger file is not read.
inline constexpr std::size_t maxJournalBytes = std::size_t{1} << 30;

} // namespace extora
