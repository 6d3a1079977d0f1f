#pragma once

#include "app/core/RenameFolder.h"
#include "app/core/TakenNames.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace extora {

// A model of a folder on disk that renames nothing: it starts from the folder's names and
// carries out each rename on them as the file system would, with the result the real folder
// would give. It models:
// - names taken, compared byte for byte, or ignoring ASCII letter case on a file system known to
//   fold case (FAT, exFAT, NTFS, a case-folding ext4 or f2fs folder);
// - names longer than the folder's file system allows, and names holding "/";
// - a folder that cannot be changed (no write permission, read-only mount, immutable or
//   append-only folder): every rename fails;
// - a sticky folder: entries of other owners cannot be renamed by this user.
// A rename of an entry to its own name succeeds without a change, as on disk.
class SimulatedFolder : public RenameFolder {
public:
    // The folder open as `folder` (the caller keeps owning it) with the entries `names`, which
    // the caller keeps alive and unchanged while this object lives.
    SimulatedFolder(int folder, const std::vector<std::string>& names);
    // The same, reading the folder's names itself; `ok()` is false when they cannot be read.
    explicit SimulatedFolder(int folder);

    bool ok() const { return ok_; }
    // Adds an entry that the run will have created before it renames (its result list).
    void addEntry(const std::string& name);

    platform::RenameResult rename(const std::string& from, const std::string& to) override;
    bool exists(const std::string& name) override { return taken_.contains(name); }

private:
    void readTraits();

    int folder_;
    bool ok_ = true;
    std::vector<std::string> ownNames_;
    std::deque<std::string> created_; // names taken by renames, kept for the set's views
    int unchangeableError_ = 0;       // errno every rename fails with, 0 when it can change
    bool foldsCase_ = false;
    bool sticky_ = false;
    std::size_t nameMax_ = 255;
    TakenNames taken_;
};

} // namespace extora
