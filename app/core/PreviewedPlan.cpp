/*
 * Keeps each previewed rename by its old name, adds entry ids once the preview is over, then holds
 * every asked rename against both.
 */
#include "app/core/PreviewedPlan.h"

#include "app/core/MessageTexts.h"

namespace extora {

void PreviewedPlan::entryRenamed(std::size_t number, std::string_view from, std::string_view to) {
    // The id stays empty until identify(), and refusal() turns the name down until then.
    renames_[std::string(from)].newName = std::string(to);
    shown_.entryRenamed(number, from, to);
}

void PreviewedPlan::identify(int folder) {
    for (auto& [name, shown] : renames_)
        shown.id = entryIdAt(folder, name.c_str());
}

std::optional<std::string> PreviewedPlan::refusal(const std::string& from, const std::string& to,
                                                  const std::optional<EntryId>& now) const {
    const auto shown = renames_.find(from);
    if (shown == renames_.end() || shown->second.newName != to)
        return notPreviewedEntryText();
    // An id missing on either side refuses, even when both are missing.
    if (!now || !shown->second.id || *now != *shown->second.id)
        return changedSincePreviewText();
    return std::nullopt;
}

} // namespace extora
