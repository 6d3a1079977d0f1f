#pragma once

#include "app/core/OverlayLayers.h"
#include "app/core/RenameFolder.h"
#include "app/core/TakenNames.h"

#include <cstddef>
#include <string>
#include <vector>

namespace extora {

// A model of a folder on disk that renames nothing: it starts from the folder's names and
// carries out each rename on them as the file system would, with the result the real folder
// would give. It models:
// - names taken, compared byte for byte, or ignoring ASCII letter case where the folder folds
//   case: found by looking up a name of the folder with its letter case swapped (the lookup
//   finds an entry the listing does not hold), whatever the file system says it is, so that FAT
//   or exFAT through FUSE, a case-folding ext4 folder and NTFS are all met;
// - names longer than the folder's file system allows, and names holding "/";
// - a folder that cannot be changed (no write permission, immutable or append-only folder):
//   every rename fails; on a read-only mount every rename fails with EROFS, checked by the
//   kernel before any name, so a rename to the entry's own name and a name too long fail so too;
// - a sticky folder: entries of other owners cannot be renamed by this user;
// - a folder of an overlay mount: a directory with a lower layer cannot be moved (EXDEV).
// A rename of an entry to its own name succeeds without a change, as on disk.
class SimulatedFolder : public RenameFolder {
public:
    // The folder open as `folder` (the caller keeps owning it) with the entries `names`, which
    // the caller keeps alive and unchanged while this object lives; `renames` is about how many
    // renames are to come (the set is sized for them).
    // With `targetSuffix`, every rename is to a name ending in it, and the model keeps only the
    // names that end in it (as the file system compares names): no other name can be taken by a
    // rename. A name that does not end in it counts as existing until it is renamed away, which
    // holds for a plan applied in order, each listed entry renamed at most once. A preview of
    // many entries so hashes a fraction of the folder's names.
    SimulatedFolder(int folder, const std::vector<std::string>& names, std::size_t renames,
                    std::string targetSuffix = {});
    // The same, reading the folder's names itself, all but those in `gone` (names an undo removes
    // before it starts); `ok()` is false when they cannot be read.
    explicit SimulatedFolder(int folder, const std::vector<std::string>& gone = {});

    bool ok() const { return ok_; }

    platform::RenameResult rename(const std::string& from, const std::string& to) override;
    bool exists(const std::string& name) override { return existing(name); }

private:
    void readTraits();
    // Decides foldsCase_ by a lookup of one of `names` with its letter case swapped.
    void probeCase(const std::vector<std::string>& names);
    // True when `name` is one the model keeps (see targetSuffix).
    bool kept(std::string_view name) const;
    bool existing(const std::string& name) const { return !kept(name) || taken_.contains(name); }

    int folder_;
    bool ok_ = true;
    std::vector<std::string> ownNames_;
    int unchangeableError_ = 0; // errno every rename fails with, 0 when it can change
    bool foldsCase_ = false;
    bool sticky_ = false;
    std::size_t nameMax_ = 255;
    std::string targetSuffix_; // folded where the file system folds case
    TakenNames taken_;
    OverlayLayers overlay_;
};

} // namespace extora
