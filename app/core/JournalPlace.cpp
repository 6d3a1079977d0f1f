#include "app/core/JournalPlace.h"

#include "app/core/FolderIdentity.h"
#include "app/core/MessageTexts.h"
#include "platform/fs/UniqueFd.h"

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace extora {
namespace {

std::optional<EntryId> idOfPath(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return EntryId{st.st_dev, st.st_ino};
}

// True when the folder open as `folder` is `target` or lies below it, walking up through "..".
bool isAtOrBelow(int folder, const EntryId& target) {
    platform::UniqueFd current(fcntl(folder, F_DUPFD_CLOEXEC, 0));
    for (int depth = 0; current && depth < PATH_MAX; ++depth) {
        struct stat here {};
        if (fstat(current.get(), &here) != 0)
            return false;
        if (EntryId{here.st_dev, here.st_ino} == target)
            return true;
        platform::UniqueFd parent(openat(current.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct stat up {};
        if (!parent || fstat(parent.get(), &up) != 0 ||
            (up.st_dev == here.st_dev && up.st_ino == here.st_ino)) // the root
            return false;
        current = std::move(parent);
    }
    return false;
}

} // namespace

std::string journalsInTheWay(int folder, const std::string& folderText, const RenamePlan& plan,
                             const std::string& journalFolder) {
    const std::optional<FolderIdentity> run = folderIdentity(folder);
    if (journalFolder.empty() || journalFolder[0] != '/' || !run)
        return {};
    // The deepest part of the journal folder's path that exists, with links resolved: the run
    // makes what is missing only after its listing, so it never renames that.
    std::string existing = journalFolder;
    char resolved[PATH_MAX];
    while (!realpath(existing.c_str(), resolved)) {
        const std::size_t slash = existing.rfind('/');
        if (slash == 0 || slash == std::string::npos)
            return {};
        existing.resize(slash);
    }
    const bool whole = existing == journalFolder;
    const std::string path = resolved;

    // Each folder on that path, from the root down; a folder has one name in its parent, so the
    // entry on the path is found by its name.
    std::vector<std::string> prefixes{"/"};
    for (std::size_t slash = path.find('/', 1); prefixes.back() != path;
         slash = path.find('/', slash + 1))
        prefixes.push_back(slash == std::string::npos ? path : path.substr(0, slash));
    for (std::size_t i = 0; i < prefixes.size(); ++i) {
        if (idOfPath(prefixes[i]) != run->id)
            continue;
        if (i + 1 == prefixes.size())
            return whole ? journalFolderRunText(folderText) : std::string();
        const std::string& next = prefixes[i + 1];
        const std::string name = next.substr(next.rfind('/') + 1);
        for (std::size_t k = 0; k < plan.size(); ++k)
            if (plan.oldName(k) == name)
                return journalHolderText(name, journalFolder);
        return {};
    }
    const std::optional<EntryId> journals = whole ? idOfPath(path) : std::nullopt;
    return journals && isAtOrBelow(folder, *journals) ? journalFolderRunText(folderText)
                                                      : std::string();
}

} // namespace extora
