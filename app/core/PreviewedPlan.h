#pragma once

#include "app/core/EntryId.h"
#include "app/core/RenameRunHost.h"

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>

namespace extora {

// The renames a preview showed ("-i"), and the host that collects them: every call goes on to
// `shown` (which gives the lines and messages to the user) and each rename the preview gives is
// kept with its new name. identify() then notes which entry each old name is, so that the run
// the user agreed to renames exactly those entries to exactly those names (see PreviewedFolder).
class PreviewedPlan : public RenameRunHost {
public:
    explicit PreviewedPlan(RenameRunHost& shown) : shown_(shown) {}

    void clearListBox() override { shown_.clearListBox(); }
    void startLines(std::size_t total) override { shown_.startLines(total); }
    void addListBoxLine(std::string_view line) override { shown_.addListBoxLine(line); }
    void entryRenamed(std::size_t number, std::string_view from, std::string_view to) override;
    void entryFailed(std::size_t number, std::string_view name, std::string_view reason) override {
        shown_.entryFailed(number, name, reason);
    }
    void showMessage(MessageKind kind, const std::string& text) override {
        shown_.showMessage(kind, text);
    }
    void closeMainWindow() override { shown_.closeMainWindow(); }

    // Notes the entry each kept old name is in the folder open as `folder`; a name no longer
    // there is noted as gone, so the run refuses it. Called once, right after the preview.
    void identify(int folder);
    // The renames the preview showed.
    std::size_t size() const { return renames_.size(); }

    // Why the run must not rename `from` to `to` with the entry `now` at `from` (nothing when
    // it is not there): the preview did not show that rename, or the entry is another (or gone)
    // since. Nothing when the rename is the one the user saw.
    std::optional<std::string> refusal(const std::string& from, const std::string& to,
                                       const std::optional<EntryId>& now) const;

private:
    struct Shown {
        std::string newName;
        std::optional<EntryId> id;
    };
    RenameRunHost& shown_;
    std::unordered_map<std::string, Shown> renames_;
};

} // namespace extora
