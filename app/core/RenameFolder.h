#pragma once

#include "app/core/EntryId.h"
#include "platform/fs/RenameInFolder.h"

#include <optional>
#include <string>

namespace extora {

// The folder a plan is applied to: the real one (RealFolder) or a model of it that changes
// nothing on disk (SimulatedFolder). Both answer with the same results for the same folder, so a
// preview gives the run's lines by construction. Names are single path components as listed.
class RenameFolder {
public:
    virtual ~RenameFolder() = default;
    // Renames `from` to `to`, never replacing an entry, with the contract of
    // platform::renameInFolderAt.
    virtual platform::RenameResult rename(const std::string& from, const std::string& to) = 0;
    // True when an entry of this name exists (not following a symbolic link).
    virtual bool exists(const std::string& name) = 0;
    // Which file the entry `name` is on disk; nothing when it is not there or the folder is a
    // model that cannot tell (the undo's dry run asks the real folder instead).
    virtual std::optional<EntryId> identity(const std::string& name) {
        (void)name;
        return std::nullopt;
    }
    // Why `from` must not be renamed to `to` at all, asked right before the rename: the entry
    // then fails with that reason and is not tried. Nothing (every folder but PreviewedFolder):
    // the rename is tried.
    virtual std::optional<std::string> refusal(const std::string& from, const std::string& to) {
        (void)from;
        (void)to;
        return std::nullopt;
    }
    // Which file the entry is that `result`, an Ok rename, has just given the name `name`: the
    // one the rename reports where it knows it, else as the folder knows it without asking the
    // file system again. Nothing where the folder is a model.
    virtual std::optional<EntryId> renamedIdentity(const std::string& name,
                                                   const platform::RenameResult& result) {
        (void)name;
        (void)result;
        return std::nullopt;
    }
    // True when another account may replace an entry of this folder by a file of its own between
    // two calls (it can write the folder, and no sticky bit keeps it off the user's entries).
    virtual bool othersMayReplace() { return false; }
};

} // namespace extora
