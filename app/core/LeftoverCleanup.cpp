#include "app/core/LeftoverCleanup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace extora {
namespace {

bool isEntry(const struct stat& st, const EntryId& entry) {
    return st.st_dev == entry.device && st.st_ino == entry.inode;
}

bool clearOne(int folder, const JournalLeftover& leftover) {
    struct stat st {};
    if (fstatat(folder, leftover.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !isEntry(st, leftover.entry))
        return false;
    if (leftover.kind == JournalLeftover::Kind::Placeholder) {
        if (S_ISDIR(st.st_mode)) // removed only when empty
            return unlinkat(folder, leftover.name.c_str(), AT_REMOVEDIR) == 0;
        return S_ISREG(st.st_mode) && st.st_size == 0 && st.st_nlink == 1 &&
               unlinkat(folder, leftover.name.c_str(), 0) == 0;
    }
    // A second name goes only while the first still names the same entry.
    struct stat first {};
    return S_ISREG(st.st_mode) && st.st_nlink >= 2 && leftover.oldName != leftover.name &&
           fstatat(folder, leftover.oldName.c_str(), &first, AT_SYMLINK_NOFOLLOW) == 0 &&
           isEntry(first, leftover.entry) && unlinkat(folder, leftover.name.c_str(), 0) == 0;
}

} // namespace

std::size_t clearLeftovers(int folder, const JournalContents& journal, dev_t deviceNow) {
    std::size_t removed = 0;
    for (auto it = journal.leftovers.rbegin(); it != journal.leftovers.rend(); ++it) {
        JournalLeftover leftover = *it;
        if (deviceNow != 0 && leftover.entry.device == journal.folderId.id.device)
            leftover.entry.device = deviceNow;
        removed += clearOne(folder, leftover) ? 1 : 0;
    }
    return removed;
}

} // namespace extora
