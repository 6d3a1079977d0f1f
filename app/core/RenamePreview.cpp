/*
 * Goes through a run's checks in order, then applies the plan to a simulated folder in place of
 * the real one. The folder is opened once and that descriptor serves the identity, the listing,
 * the leftovers and the simulation, so they all concern the same folder even if its path changes
 * meanwhile. The listing is corrected before the plan is made from it, because the plan stores
 * positions in it: leftovers come out first, then a result list yet to be created goes on the end.
 * An early return shows one warning and leaves `stopped` true.
 */
#include "app/core/RenamePreview.h"

#include "app/core/FolderIdentity.h"
#include "app/core/JournalPlace.h"
#include "app/core/JournalStore.h"
#include "app/core/LeftoverCleanup.h"
#include "app/core/MessageTexts.h"
#include "app/core/RenameEngine.h"
#include "app/core/RenamePlan.h"
#include "app/core/RenameRules.h"
#include "app/core/SimulatedFolder.h"
#include "platform/fs/FolderHandle.h"
#include "platform/fs/FolderListing.h"
#include "platform/fs/TrustedPath.h"
#include "platform/fs/UniqueFd.h"
#include "platform/fs/WildcardPattern.h"

#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace extora {
namespace {

// Works on the text alone: "list.txt" gives ".", "/list.txt" gives "/" and "/a/list.txt" gives
// "/a".
std::string parentOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Where the run's result list will stand, when it lies in the processed folder.
struct ListInFolder {
    bool exists = false; // an entry of the folder, identified by device and inode
    dev_t device = 0;
    ino_t inode = 0;
    std::string newName; // the name it will be created under, when it does not exist yet
};

// Fills in at most one of the two forms, an existing file or a name to come; neither means that no
// entry can be the list.
ListInFolder locateList(const std::string& fileListFname, int folder) {
    ListInFolder list;
    struct stat folderStat {};
    if (fileListFname.empty() || fstat(folder, &folderStat) != 0)
        return list;
    struct stat st {};
    if (stat(fileListFname.c_str(), &st) == 0) {
        // Only the device is compared, so a list elsewhere on the same file system passes too; its
        // inode number is then looked for in the listing.
        if (st.st_dev == folderStat.st_dev) {
            list.exists = true;
            list.device = st.st_dev;
            list.inode = st.st_ino;
        }
        return list;
    }
    // Comparing device and inode makes any spelling of the folder's path match. For a path without
    // a slash, npos + 1 wraps to 0 and the whole text is the name.
    if (stat(parentOf(fileListFname).c_str(), &st) == 0 && st.st_dev == folderStat.st_dev &&
        st.st_ino == folderStat.st_ino)
        list.newName = fileListFname.substr(fileListFname.rfind('/') + 1);
    return list;
}

// The run creates the list before it renames anything; true when it could.
bool listCreatable(const std::string& fileListFname) {
    return platform::ownFileWritable(fileListFname);
}

// Takes the names `gone` out of `listing`.
void leaveOut(platform::FolderListing& listing, const std::vector<std::string>& gone) {
    if (gone.empty())
        return;
    // Old position to new one, SIZE_MAX for a name taken out. With a, b, c listed and b gone it
    // holds 0, SIZE_MAX, 1, so watched positions 1 and 2 become the single position 1.
    std::vector<std::size_t> newPosition(listing.names.size(), SIZE_MAX);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < listing.names.size(); ++i) {
        if (std::find(gone.begin(), gone.end(), listing.names[i]) != gone.end())
            continue;
        newPosition[i] = kept;
        // Until a name is dropped both indexes are equal, and moving a string onto itself could
        // lose its value.
        if (kept != i) {
            listing.names[kept] = std::move(listing.names[i]);
            if (!listing.inodes.empty())
                listing.inodes[kept] = listing.inodes[i];
        }
        ++kept;
    }
    listing.names.resize(kept);
    if (!listing.inodes.empty())
        listing.inodes.resize(kept);
    std::vector<std::size_t> watched;
    // New positions grow with the old ones, so `watched` stays ascending, which planRename relies
    // on.
    for (const std::size_t position : listing.watched)
        if (newPosition[position] != SIZE_MAX)
            watched.push_back(newPosition[position]);
    listing.watched = std::move(watched);
}

} // namespace

PreviewResult previewRename(RunInputs inputs, RenameRunHost& host) {
    PreviewResult result;
    platform::OpenedFolder opened = platform::openFolderToRename(inputs.folder);
    if (!opened.fd) {
        host.showMessage(MessageKind::Warning,
                         opened.untrustedLink.empty()
                             ? folderOpenFailedText(inputs.folder, opened.error)
                             : untrustedLinkText(opened.untrustedLink, inputs.folder));
        return result;
    }
    const platform::UniqueFd folder = std::move(opened.fd);
    result.folder = folderIdentity(folder.get());
    // The identity is already in the result, so a preview stopped from here on still tells which
    // folder it opened.
    if (!inputs.fileListFname.empty() && !listCreatable(inputs.fileListFname)) {
        host.showMessage(MessageKind::Warning, listFileFailedText(inputs.fileListFname));
        return result;
    }
    const ListInFolder list =
        folder ? locateList(inputs.fileListFname, folder.get()) : ListInFolder();
    // Every name of the folder, for the names taken; the plan takes the matching ones.
    platform::FolderListing listing;
    if (folder)
        listing = platform::listFolderAt(folder.get(), platform::WildcardPattern("*"),
                                         list.exists ? list.inode : 0);
    if (!listing.ok) {
        host.showMessage(MessageKind::Warning, folderUnreadableText(inputs.folder));
        return result;
    }
    // After this only journals in the way can stop the preview, and that branch sets the flag
    // back.
    result.stopped = false;
    // The run removes what killed steps of the rename fallback left before it lists the folder.
    if (!inputs.journalFolder.empty())
        leaveOut(listing,
                 killedStepsToClear(folder.get(),
                                    JournalStore(inputs.journalFolder, [](const std::string&) {})));

    if (!list.newName.empty()) {
        // The size before the push is the position the name is about to get, and as the highest
        // one it keeps `watched` ascending.
        listing.watched.push_back(listing.names.size());
        listing.names.push_back(list.newName);
    }
    // The appended list name passes through this pattern like the listed ones, so it gets a line
    // only when it matches.
    const platform::WildcardPattern pattern(listingPattern(inputs.oldExt));
    const RenamePlan plan = planRename(std::move(listing), &pattern, "." + inputs.newExt);
    const std::string inTheWay =
        journalsInTheWay(folder.get(), inputs.folder, plan, inputs.journalFolder);
    if (!inTheWay.empty()) {
        host.showMessage(MessageKind::Warning, inTheWay);
        result.stopped = true;
        return result;
    }

    SimulatedFolder simulated(folder.get(), plan.names, plan.size(), plan.newExt);
    // The null pointers here and in the applyPlan call stand where a run passes its list writer
    // and its journal, so neither is written.
    ResultLines lines(host, nullptr);
    // An existing list is known by device and inode, whatever name it has; one not yet created has
    // no inode, so its name must do.
    const ResultListCheck check = list.exists
                                      ? ResultListCheck(folder.get(), list.device, list.inode)
                                      : ResultListCheck(list.newName);
    const ApplyCounts counts = applyPlan(plan, simulated, check, lines, nullptr);
    result.entries = counts.entries;
    result.errors = counts.errors;
    result.cancelled = counts.cancelled;
    return result;
}

} // namespace extora
