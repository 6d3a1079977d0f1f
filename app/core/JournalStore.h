#pragma once

#include "app/core/FolderIdentity.h"
#include "app/core/JournalFile.h"
#include "platform/fs/UniqueFd.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace extora {

// The folder that keeps the journals of the latest runs, one file per run named
// "run-<nanoseconds since 1970, 20 digits>-<process id>.journal", so that the names sort in the
// order the runs started.
//
// Journals are trusted as the user's own only where nobody else can have put them (the rule of
// trust, platform/fs/TrustedPath.h): the folder and its parent are used only when each is a
// folder, not a link, of the user's that neither group nor others can write (made 0700 when
// missing); a journal is read only when it is a regular file of the user's with one name and at
// most maxJournalBytes, opened without following a link or waiting. A journal that fails is
// skipped with one note, and a folder that fails holds no journals.
//
// The folder is found by its path once, at the first call that finds it, and kept open: every
// later listing, read, new journal and removal of this store goes through that descriptor, by the
// names in it, so a folder on the path swapped meanwhile changes nothing. One store serves one
// thread at a time.
class JournalStore {
public:
    static constexpr std::size_t runsKept = 10;
    // Where the notes about skipped journals and a refused folder go (one line each, no newline).
    using Notes = std::function<void(const std::string& line)>;

    // Notes go to stderr (writeStderrLine) unless `notes` is given.
    explicit JournalStore(std::string folder, Notes notes = {});
    // $XDG_STATE_HOME/extora (~/.local/state/extora by default).
    static std::string defaultFolder();

    const std::string& folder() const { return folder_; }

    // Makes the folder (and its parents, mode 0700) when missing, by the rule, and in it the file
    // for the journal of a run starting now: exclusively, mode 0600, without following a link.
    // No descriptor, with the errno in `error`, when the folder cannot be made or fails the
    // rule, or the file cannot be made.
    NewJournalFile createJournal() const;
    // The paths of the journal files, newest first; none when the folder fails the rule. The
    // paths are for messages and for the names in them: the files are reached through the
    // folder's descriptor.
    std::vector<std::string> journals() const;
    // Removes the oldest journals beyond `runsKept`, but for those whose run is still going.
    void prune() const;
    // True when some kept journal has not been undone and its run has ended (read from the
    // journals' last bytes and their locks only).
    bool hasRunToUndo() const;
    // The newest journal whose run has ended, has not been undone, renamed something (or may
    // have) and that `usable` accepts (every one when not given), if any, read through its
    // checked descriptor (kept in the contents for the "undone" record). `usable` is asked newest
    // first and may note why it passes one over; a journal whose run still holds it is passed
    // over and its path given to `going`. A journal whose read failed past its header is the
    // answer, with its readError: the undo refuses it rather than going on to an older run.
    std::optional<JournalContents>
    newestNotUndone(const std::function<bool(const JournalContents&)>& usable = {},
                    const std::function<void(const std::string& path)>& going = {}) const;
    // The journals of runs and undos killed in a step of the rename fallback on the folder
    // `folder` identifies (sameFolder): those whose last record is such a step (endsInStep) and
    // that no process holds any more, read in full and open for reading only. Of the others
    // only the last bytes are read, and the first ones of those of another folder. Journals
    // that fail the rule or cannot be read are passed over without a note: the undo and
    // --history tell of them.
    std::vector<JournalContents> killedInStep(const FolderIdentity& folder) const;
    // The journal `name` (a name journals() lists, without the folder) read through its checked
    // descriptor, open for the "undone" record where it may be written; nothing, with one note,
    // when it fails the rule, cannot be read or is no journal. A read that fails past the header
    // gives the contents read so far with their readError.
    std::optional<JournalContents> read(const std::string& name) const;
    // Whether the run of the journal `name` still holds it (JournalLock.h).
    bool stillGoing(const std::string& name) const;
    // When the run of the journal `name` started, from its name (seconds since 1970).
    static long long startTime(const std::string& name);
    // The journal `name` (a name journals() lists, without the folder) opened by the rule for
    // reading and, with `forMarking`, for writing the "undone" record; nothing, with errno set
    // (EACCES, EMLINK, EINVAL, EFBIG, …), when it fails the rule.
    platform::UniqueFd openJournal(const std::string& name, bool forMarking) const;

private:
    // The kept folder's descriptor, opened (and made, with `make`) when not yet; -1, with errno
    // set, when it is missing or fails the rule, noted when it fails and `noteRefusal`.
    int folderFd(bool make, bool noteRefusal) const;
    std::vector<std::string> names(int folder) const;
    platform::UniqueFd openJournalIn(int folder, const std::string& name, bool forMarking) const;
    void skipped(const std::string& name, int error) const;
    void unreadable(const std::string& name, int error) const;
    std::optional<JournalContents> readOpened(platform::UniqueFd file,
                                              const std::string& name) const;

    std::string folder_;
    Notes notes_;
    mutable platform::UniqueFd folderFd_;
    // Why the journal last opened for marking is open for reading only (0: it is not).
    mutable int readOnlyBecause_ = 0;
};

} // namespace extora
