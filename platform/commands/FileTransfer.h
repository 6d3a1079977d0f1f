#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Pastes entries into a folder by copying or moving them, never replacing anything: an entry
// whose name is taken in the destination gets the first free copy name (CopyName.h). Folders are
// copied recursively, symbolic links as links; modes (without the set-user-ID and set-group-ID
// bits, since the copy belongs to the user) and modification times are kept. A move within one
// file system is a rename; across file systems a copy followed by the removal of the source,
// which is removed only when everything of it was copied, and then only the entries that were
// copied: an entry added or changed during the copy is left in place and reported.
//
// Both trees are walked through open directory descriptors, never by path below the source's
// folder and the destination: whatever another user renames or replaces by a symbolic link in
// the meantime, nothing outside the entries the paste created is written or has its mode or
// times changed, and nothing outside the moved source is removed. A walk holds two descriptors
// per folder level, so a tree nested deeper than the process's open-file limit allows is refused
// as a whole before anything is changed.
class FileTransfer {
public:
    // Told the units done and the units in all (a byte of file data or one entry is a unit);
    // answering false cancels: the file being copied is removed, what is done stays.
    using Progress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

    // The points between two steps where another process may change the folders involved;
    // tests run a hook at them to play such a race deterministically.
    enum class Step {
        FolderCreated, // a destination folder was made; opening it by its name is next
        FolderMade,    // a destination folder was made and opened, and is still empty
        SourceCopied,  // a source moved across file systems was copied; its removal is next
        Removing,      // an entry of that source was found unchanged; it is removed next
    };
    using StepHook = std::function<void(Step step, const std::string& path)>;

    struct Result {
        std::vector<std::string> created; // paths of the new top-level entries, in order
        std::string error;                // the first failure ("Cannot copy "path": reason")
        bool refused = false;             // nothing was done: see `error`
        bool cancelled = false;
        bool ok() const { return error.empty() && !cancelled; }
    };

    explicit FileTransfer(Progress progress = {}) : progress_(std::move(progress)) {}

    // Copies (or moves) each of `sources` (absolute paths) into the folder `destination`. Refused
    // as a whole, before anything is changed, when the destination is not a folder, a source
    // folder is the destination or one of its parents, or a source is nested too deep. A source
    // that fails does not stop the others. Moving an entry into the folder that holds it leaves
    // it in place.
    Result paste(const std::vector<std::string>& sources, const std::string& destination,
                 bool move);

    // Runs `hook` at every Step of later pastes, with the path concerned.
    void setStepHook(StepHook hook) { hook_ = std::move(hook); }

private:
    struct Run;
    Progress progress_;
    StepHook hook_;
};

} // namespace platform
