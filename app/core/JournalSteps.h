#pragma once

#include "platform/fs/FallbackSteps.h"

#include <functional>
#include <string>
#include <string_view>

namespace extora {

// Keeps the journal's record of each step of the rename fallback before the step (the "s"
// records, see RenameJournal), through `write`, which writes one whole record and says whether
// it could: the run's journal, or the journal an undo undoes.
class JournalSteps : public platform::FallbackSteps {
public:
    explicit JournalSteps(std::function<bool(std::string_view)> write) : write_(std::move(write)) {}

    bool aboutToLink(const std::string& oldName, const std::string& newName,
                     const platform::FileIdentity& entry) override;
    bool madePlaceholder(const std::string& newName, const platform::FileIdentity& ours) override;

private:
    std::function<bool(std::string_view)> write_;
};

} // namespace extora
