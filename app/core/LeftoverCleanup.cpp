#include "app/core/LeftoverCleanup.h"

#include "app/core/FolderIdentity.h"
#include "app/core/JournalStore.h"
#include "platform/fs/FolderListing.h"
#include "platform/fs/RenameInFolder.h"
#include "platform/fs/UniqueFd.h"
#include "platform/fs/WildcardPattern.h"

#include <algorithm>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace extora {
namespace {

bool isEntry(const struct stat& st, const EntryId& entry) {
    return st.st_dev == entry.device && st.st_ino == entry.inode;
}

bool isEmptyFolder(int folder, const std::string& name) {
    const platform::UniqueFd fd(
        openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    const platform::FolderListing listing =
        fd ? platform::listFolderAt(fd.get(), platform::WildcardPattern("*"))
           : platform::FolderListing();
    return listing.ok && std::all_of(listing.names.begin(), listing.names.end(),
                                     [](const std::string& n) { return n == "." || n == ".."; });
}

// True when `leftover` provably is what its record says, now: its name holds the recorded entry,
// and that is an empty placeholder (`isDir` tells a folder's), or a second name of an entry whose
// first name still holds it.
bool provable(int folder, const JournalLeftover& leftover, bool& isDir) {
    struct stat st {};
    if (fstatat(folder, leftover.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !isEntry(st, leftover.entry))
        return false;
    isDir = S_ISDIR(st.st_mode);
    if (leftover.kind == JournalLeftover::Kind::Placeholder)
        return isDir ? isEmptyFolder(folder, leftover.name)
                     : S_ISREG(st.st_mode) && st.st_size == 0 && st.st_nlink == 1;
    struct stat first {};
    return S_ISREG(st.st_mode) && st.st_nlink >= 2 && leftover.oldName != leftover.name &&
           fstatat(folder, leftover.oldName.c_str(), &first, AT_SYMLINK_NOFOLLOW) == 0 &&
           isEntry(first, leftover.entry);
}

// The journals of killed steps on the folder open as `folder`, and the device it is on now.
std::vector<JournalContents> killedStepsOn(int folder, const JournalStore& journals,
                                           dev_t& deviceNow) {
    // Where every rename takes RENAME_NOREPLACE no step was ever taken in the folder: the
    // journals are not looked at, and a run's start costs one call.
    if (platform::takesNoReplace(folder))
        return {};
    struct stat st {};
    const std::optional<FolderIdentity> identity = folderIdentity(folder);
    if (!identity || fstat(folder, &st) != 0)
        return {};
    deviceNow = st.st_dev;
    return journals.killedInStep(*identity);
}

// The leftovers of `journal`, newest first, their entries on `deviceNow` where given.
std::vector<JournalLeftover> newestFirst(const JournalContents& journal, dev_t deviceNow) {
    std::vector<JournalLeftover> leftovers(journal.leftovers.rbegin(), journal.leftovers.rend());
    for (JournalLeftover& leftover : leftovers)
        if (deviceNow != 0 && leftover.entry.device == journal.folderId.id.device)
            leftover.entry.device = deviceNow;
    return leftovers;
}

} // namespace

std::size_t clearLeftovers(int folder, const JournalContents& journal, dev_t deviceNow) {
    std::size_t removed = 0;
    for (const JournalLeftover& leftover : newestFirst(journal, deviceNow)) {
        bool isDir = false;
        if (provable(folder, leftover, isDir) &&
            unlinkat(folder, leftover.name.c_str(), isDir ? AT_REMOVEDIR : 0) == 0)
            ++removed;
    }
    return removed;
}

std::vector<std::string> leftoversToClear(int folder, const JournalContents& journal,
                                          dev_t deviceNow) {
    // As clearLeftovers goes: a name removed for a newer record is gone for the older ones.
    std::vector<std::string> names;
    const auto gone = [&names](const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    for (const JournalLeftover& leftover : newestFirst(journal, deviceNow)) {
        bool isDir = false;
        if (!gone(leftover.name) &&
            !(leftover.kind == JournalLeftover::Kind::SecondName && gone(leftover.oldName)) &&
            provable(folder, leftover, isDir))
            names.push_back(leftover.name);
    }
    return names;
}

std::size_t clearKilledSteps(int folder, const JournalStore& journals) {
    dev_t deviceNow = 0;
    std::size_t removed = 0;
    for (const JournalContents& journal : killedStepsOn(folder, journals, deviceNow))
        removed += clearLeftovers(folder, journal, deviceNow);
    return removed;
}

std::vector<std::string> killedStepsToClear(int folder, const JournalStore& journals) {
    dev_t deviceNow = 0;
    std::vector<std::string> names;
    for (const JournalContents& journal : killedStepsOn(folder, journals, deviceNow))
        for (std::string& name : leftoversToClear(folder, journal, deviceNow))
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(std::move(name));
    return names;
}

} // namespace extora
