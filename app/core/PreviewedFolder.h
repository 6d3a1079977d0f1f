#pragma once

#include "app/core/RenameFolder.h"

namespace extora {

class PreviewedPlan;

// The folder of a run the user agreed to after its preview ("-i"): every call goes on to `folder`,
// but refusal() turns down each rename the preview did not show, or whose entry is not the one
// the preview listed (asked right before the rename, by device and inode). Neither is owned.
class PreviewedFolder : public RenameFolder {
public:
    PreviewedFolder(RenameFolder& folder, const PreviewedPlan& plan)
        : folder_(folder), plan_(plan) {}

    platform::RenameResult rename(const std::string& from, const std::string& to) override {
        return folder_.rename(from, to);
    }
    bool exists(const std::string& name) override { return folder_.exists(name); }
    std::optional<EntryId> identity(const std::string& name) override {
        return folder_.identity(name);
    }
    std::optional<EntryId> renamedIdentity(const std::string& name,
                                           const platform::RenameResult& result) override {
        return folder_.renamedIdentity(name, result);
    }
    bool othersMayReplace() override { return folder_.othersMayReplace(); }
    std::optional<std::string> refusal(const std::string& from, const std::string& to) override;

private:
    RenameFolder& folder_;
    const PreviewedPlan& plan_;
};

} // namespace extora
