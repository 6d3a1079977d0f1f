#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Pastes entries into a folder by copying or moving them, never replacing anything: an entry
// whose name is taken in the destination gets the first free copy name (CopyName.h). Folders are
// copied recursively, symbolic links as links; modes and modification times are kept. A move
// within one file system is a rename; across file systems a copy followed by the removal of the
// source, which is removed only when everything of it was copied.
class FileTransfer {
public:
    // Told the units done and the units in all (a byte of file data or one entry is a unit);
    // answering false cancels: the file being copied is removed, what is done stays.
    using Progress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

    struct Result {
        std::vector<std::string> created; // paths of the new top-level entries, in order
        std::string error;                // the first failure ("Cannot copy "path": reason")
        bool refused = false;             // nothing was done: see `error`
        bool cancelled = false;
        bool ok() const { return error.empty() && !cancelled; }
    };

    explicit FileTransfer(Progress progress = {}) : progress_(std::move(progress)) {}

    // Copies (or moves) each of `sources` (absolute paths) into the folder `destination`. Refused
    // as a whole, before anything is changed, when the destination is not a folder or a source
    // folder is the destination or one of its parents. A source that fails does not stop the
    // others. Moving an entry into the folder that holds it leaves it in place.
    Result paste(const std::vector<std::string>& sources, const std::string& destination,
                 bool move);

private:
    struct Run;
    Progress progress_;
};

} // namespace platform
