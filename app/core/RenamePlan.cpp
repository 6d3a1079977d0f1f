/*
 * Turns one listing into the entries to rename in a single pass over its names, with the watched
 * positions walked alongside, so both `entries` and `mayBeList` come out ascending.
 */
#include "app/core/RenamePlan.h"

namespace extora {

RenamePlan planRename(platform::FolderListing listing, const platform::WildcardPattern* matches,
                      std::string newExt) {
    RenamePlan plan;
    plan.names = std::move(listing.names);
    plan.inodes = std::move(listing.inodes);
    plan.newExt = std::move(newExt);
    plan.entries.reserve(plan.names.size());
    // `watched` holds ascending positions in the listing; dot entries among them are passed over.
    auto nextWatched = listing.watched.begin();
    for (std::size_t position = 0; position < plan.names.size(); ++position) {
        const std::string& name = plan.names[position];
        if (name == "." || name == ".." || (matches && !matches->matches(name)))
            continue;
        while (nextWatched != listing.watched.end() && *nextWatched < position)
            ++nextWatched;
        // The index noted is the one the entry gets from the push below, so it is taken first:
        // with ".", ".." and "a.txt" listed and position 2 watched, `mayBeList` holds 0.
        if (nextWatched != listing.watched.end() && *nextWatched == position)
            plan.mayBeList.push_back(plan.entries.size());
        plan.entries.push_back(static_cast<std::uint32_t>(position));
    }
    return plan;
}

} // namespace extora
