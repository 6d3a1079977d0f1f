#pragma once

#include "app/core/JournalFile.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace extora {

// The folder that keeps the journals of the latest runs, one file per run named
// "run-<nanoseconds since 1970, 20 digits>-<process id>.journal", so that the names sort in the
// order the runs started.
class JournalStore {
public:
    static constexpr std::size_t runsKept = 10;

    explicit JournalStore(std::string folder) : folder_(std::move(folder)) {}
    // $XDG_STATE_HOME/extora (~/.local/state/extora by default).
    static std::string defaultFolder();

    const std::string& folder() const { return folder_; }

    // Creates the folder (and its parents, mode 0700) when missing and returns the path for the
    // journal of a run starting now; empty, with errno set, when the folder cannot be made.
    std::string newJournalPath() const;
    // The journal files, newest first.
    std::vector<std::string> journals() const;
    // Removes the oldest journals beyond `runsKept`.
    void prune() const;
    // True when some kept journal has not been undone (read from the journals' last bytes only).
    bool hasRunToUndo() const;
    // The newest journal whose run has not been undone, if any.
    std::optional<JournalContents> newestNotUndone() const;
    // Opens the journal file `path` (a regular file, not through a symbolic link) and reads it;
    // nothing when it cannot be opened or is no journal.
    static std::optional<JournalContents> read(const std::string& path);

private:
    std::string folder_;
};

} // namespace extora
