#pragma once

#include "app/core/JournalFile.h"
#include "platform/fs/UniqueFd.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace extora {

// Writes the journal of one run (its plan and the outcomes), so that the run can be undone later,
// also after it was killed. The journal is a file of records, each ended by LF; names are written
// with their byte count in front, so any bytes (LF included) pass unchanged. Version 3, written
// by this class:
//   extora-journal 4
//   folder <length> <folder path>            absolute path of the processed folder
//   device <st_dev> <st_ino>                 the folder's identity when the run started
//   born <seconds> <nanoseconds>             the folder's birth time; only where the file system
//                                            keeps one
//   newext <length> <text>                   "." and the extension after change
//   started <seconds> <nanoseconds>          when the run's listing was read: an entry born
//                                            after it is none the run renamed
//   p <length> <old name> id=<dev>:<ino>     one rename the run is about to try, and the entry it
//                                            renames (no field where it could not be asked); the
//                                            k-th "p" record is the run's line k, and its new name
//                                            follows from the old one and newext (RenameRules)
//   r <one '+' or '-' per pair>              outcomes of the pairs since the previous "r" record:
//                                            '+' renamed, '-' failed
//   a <dev>:<ino>[@<s>.<ns>] or - per outcome the entries as the renames left them (and their
//                                            birth time where known), one field per
//                                            mark of the "r" record before it; '-' keeps what
//                                            the "p" record gave (a pair not renamed, or one
//                                            whose entry kept the number recorded ahead)
//   s link <length> <old> <length> <new> <dev>:<ino>
//                                            the fallback (no RENAME_NOREPLACE) is about to give
//                                            the entry <dev>:<ino> of <old> the second name <new>
//   s hold <length> <name> <dev>:<ino>       the fallback has made the empty placeholder
//                                            <dev>:<ino> under <name> and moves onto it next
//                                            (also written by an undo, for its own renames)
//   end <entries> <errors>                   the run completed
//   undone                                   the run was undone
// A "p" record may carry further fields after the name, each " <key>=<value>" without blank or
// LF; a reader passes over those it does not know. Where the listing gives each entry's number,
// the "p" records carry it; elsewhere asking for it before the block would cost a second lookup
// of every name on a slow mount, so the number is taken right after each rename, from the
// rename's own lookup, and written in an "a" record with the outcomes. A rename of the fallback
// that gives the entry another number (a hard link on a FUSE file system that numbers nodes
// itself) has that number recorded in the "a" record as well. A pair without an outcome has
// then no identity, and its undo goes by names. Version 3, still read: no "a" record. Version
// 2, still read: no "born" record and no "id" field. Version 1, still read: no "newext" record
// either, and pairs as
//   p <n> <old length> <new length> <old> <new>
// Pairs are written in blocks before any of their renames is tried, and a block's outcomes after
// its renames, so the journal never claims a rename that did not happen: a pair without an
// outcome was tried or not, which the undo finds out from the folder.
class RenameJournal {
public:
    // Takes over `file`, the new journal file (JournalStore::createJournal), and writes its
    // header. False, with the errno in error(), when the file could not be made or written.
    bool create(NewJournalFile file, const std::string& folderPath, const FolderIdentity& folder,
                std::string_view newExt, const std::optional<EntryBirth>& started = std::nullopt);
    bool isOpen() const { return fd_.valid(); }
    // The file's path, for messages; empty when its folder was refused.
    const std::string& path() const { return path_; }
    int error() const { return error_; }

    // Adds the next pair (numbered on from 1), with the identity of its entry, to the block being
    // built.
    void addPair(std::string_view oldName, const std::optional<EntryId>& id);
    // Writes the block being built. Its renames may start only once this returned true; after a
    // failure the journal is closed and later calls do nothing.
    bool writeBlock();
    // Notes the outcome of the next pair of the written block, in order.
    void addOutcome(bool renamed) { outcomes_.push_back(renamed ? '+' : '-'); }
    // Notes the entry the rename of that pair left (nothing: not renamed or not known), for the
    // pairs written without an identity; called for every outcome of a block or for none.
    void addRenamedIdentity(const std::optional<EntryId>& id);
    // Writes the outcomes noted since the last call, and the identities noted with them.
    bool writeOutcomes();
    // Writes one whole record (a step of the fallback, see JournalSteps) now, between blocks.
    // False, and the journal closed, when it could not be written.
    bool writeRecord(std::string_view record) { return writeAll(record); }
    // Writes the "end" record and closes.
    bool finish(std::size_t entries, std::size_t errors);

    // Appends the "undone" record through the descriptor `journal` was read through (see
    // JournalContents::file), first cutting off an incomplete tail so the record is readable.
    // False, with errno set, when that descriptor is not open for writing or the record cannot be
    // written (a full disk).
    static bool markUndone(const JournalContents& journal);

private:
    bool writeAll(std::string_view bytes);

    platform::UniqueFd fd_;
    std::string path_;
    std::string block_;
    std::string outcomes_;
    std::string renamedIds_;    // the "a" record being built, without its "a"
    bool anyRenamedId_ = false; // it names an entry (else it is not written)
    int error_ = 0;
};

} // namespace extora
