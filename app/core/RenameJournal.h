#pragma once

#include "app/core/JournalFile.h"
#include "platform/fs/UniqueFd.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace extora {

// Writes the journal of one run (its plan and the outcomes), so that the run can be undone later,
// also after it was killed or the machine lost its power. The journal is a file of records, each
// ended by LF; names are written with their byte count in front, so any bytes (LF included) pass
// unchanged. Version 5, written by this class:
//   extora-journal 5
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
//   end <entries> <errors>                   the run completed; the entries its pairs hold
//   undone                                   the run was undone
// A "p" record may carry further fields after the name, each " <key>=<value>" without blank or
// LF; a reader passes over those it does not know. Where the listing gives each entry's number,
// the "p" records carry it; elsewhere asking for it before the block would cost a second lookup
// of every name on a slow mount, so the number is taken right after each rename, from the
// rename's own lookup, and written in an "a" record with the outcomes. A rename of the fallback
// that gives the entry another number (a hard link on a FUSE file system that numbers nodes
// itself) has that number recorded in the "a" record as well. A pair without an outcome has
// then no identity, and its undo goes by names. The "s" records are written before their step
// (a write, not flushed: they matter after a kill, not after a power cut).
//
// A write-ahead log: the header and each block of pairs reach stable storage (fdatasync, and the
// file's name by an fsync of its folder) before any rename of that block is tried, and a block's
// outcomes are written after its renames, so the journal never claims a rename that did not
// happen and holds every rename on the disk whenever the power goes: a pair without an outcome was
// tried or not, which the undo finds out from the folder. The run holds the journal's lock
// (JournalLock.h) from its making to its "end" record, so no undo takes a journal still being
// written. When a record cannot be written, the file is cut back to its last whole record and
// takes nothing more: the run renames nothing after that (see failed()), so a journal from
// version 4 on holds every rename of its run, "end" record or not.
//
// Version 4, still read: no "started", "a" or "s" records, every identity ahead of its rename.
// Version 3: the same records without the guarantees (its run went on renaming when its journal
// could not be written). Version 2: no "born" record and no "id" field. Version 1: no "newext"
// record either, and pairs as
//   p <n> <old length> <new length> <old> <new>
class RenameJournal {
public:
    // Takes over `file`, the new locked journal file (JournalStore::createJournal), writes its
    // header and the pairs added before this call (the run's first block) in one write and
    // flushes them with one fdatasync, and the file's name with an fsync of its folder. False, with
    // the errno in error() and the text in reason(), when the file could not be made or written; a
    // file made but not written is removed again.
    bool create(NewJournalFile file, const std::string& folderPath, const FolderIdentity& folder,
                std::string_view newExt, const std::optional<EntryBirth>& started = std::nullopt);
    // Takes records: made, and no write failed since.
    bool isOpen() const { return fd_.valid() && !failed_; }
    // A record could not be written after the journal was made: the run must rename nothing more.
    bool failed() const { return failed_; }
    // The file's path, for messages; empty when its folder was refused.
    const std::string& path() const { return path_; }
    int error() const { return error_; }
    // Why the journal could not be made or written, for the user.
    const std::string& reason() const { return reason_; }

    // Adds the next pair (numbered on from 1), with the identity of its entry, to the block being
    // built; before create(), to the block written with the header.
    void addPair(std::string_view oldName, const std::optional<EntryId>& id);
    // Writes the block being built and flushes it to stable storage. Its renames may start only
    // once this returned true. Without a pair added since the last write, writes nothing and
    // tells whether the journal is open.
    bool writeBlock();
    // The pairs written and flushed so far (the first ones by create()).
    std::size_t pairsWritten() const { return pairsWritten_; }
    // Notes the outcome of the next pair of the written block, in order.
    void addOutcome(bool renamed) { outcomes_.push_back(renamed ? '+' : '-'); }
    // Notes the entry the rename of that pair left (nothing: not renamed or not known), for the
    // pairs written without an identity; called for every outcome of a block or for none.
    void addRenamedIdentity(const std::optional<EntryId>& id);
    // Writes the outcomes noted since the last call, and the identities noted with them.
    bool writeOutcomes();
    // Writes one whole record (a step of the fallback, see JournalSteps) now, between blocks,
    // without flushing it. False, and the journal failed, when it could not be written.
    bool writeRecord(std::string_view record) { return append(record); }
    // Writes the outcomes left and the "end" record counting `entries` pairs, `errors` of them
    // failed; flushes, and closes, which ends the lock. After a failure it writes nothing more and
    // only closes.
    bool finish(std::size_t entries, std::size_t errors);
    // Removes the journal (its run renamed nothing: it would only push real runs out of the kept
    // ones) and closes. The file is removed only while its name still leads to it.
    void discard();

    // Appends the "undone" record through the descriptor `journal` was read through (see
    // JournalContents::file), first cutting off an incomplete tail so the record is readable, and
    // flushes it (fsync). False, with errno set, when that descriptor is not open for writing or
    // the record cannot be written or flushed.
    static bool markUndone(const JournalContents& journal);

private:
    // Appends whole records; on a failure cuts the file back to its last whole record, notes the
    // error and takes nothing more.
    bool append(std::string_view bytes);
    // fdatasync, with the same handling of a failure.
    bool flush();
    void fail(int error);

    platform::UniqueFd fd_;
    platform::UniqueFd folder_;
    std::string name_;
    std::string path_;
    std::string block_;
    std::size_t blockPairs_ = 0;   // pairs in block_
    std::size_t pairsWritten_ = 0; // pairs written and flushed
    std::string outcomes_;
    std::string renamedIds_;    // the "a" record being built, without its "a"
    bool anyRenamedId_ = false; // it names an entry (else it is not written)
    off_t committed_ = 0;       // bytes of whole records written
    bool failed_ = false;
    int error_ = 0;
    std::string reason_;
};

} // namespace extora
