#pragma once

#include "app/core/RenameFolder.h"

namespace extora {

// The folder on disk, open as a directory descriptor that the caller keeps owning: every rename
// reaches that folder, whatever its path names by now. `steps`, when given (not owned), is told
// of the rename fallback's steps (see platform::renameInFolderAt).
class RealFolder : public RenameFolder {
public:
    explicit RealFolder(int folder, platform::FallbackSteps* steps = nullptr)
        : folder_(folder), steps_(steps) {}
    platform::RenameResult rename(const std::string& from, const std::string& to) override;
    bool exists(const std::string& name) override;
    std::optional<EntryId> identity(const std::string& name) override;
    std::optional<EntryId> renamedIdentity(const std::string& name,
                                           const platform::RenameResult& result) override;
    bool othersMayReplace() override;

private:
    int folder_;
    platform::FallbackSteps* steps_;
    int othersMayReplace_ = -1; // not asked yet
};

} // namespace extora
