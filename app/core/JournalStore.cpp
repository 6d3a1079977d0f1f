#include "app/core/JournalStore.h"

#include "app/core/JournalReader.h"
#include "platform/fs/DirStream.h"
#include "platform/fs/MakeFolders.h"
#include "platform/fs/UniqueFd.h"
#include "platform/fs/XdgDirs.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace extora {
namespace {

constexpr std::string_view prefix = "run-";
constexpr std::string_view suffix = ".journal";

bool isJournalName(std::string_view name) {
    return name.size() > prefix.size() + suffix.size() && name.substr(0, prefix.size()) == prefix &&
           name.substr(name.size() - suffix.size()) == suffix;
}

// Marking a journal undone cuts off any torn tail before the record, so "undone" is always its
// last line: telling a journal undone needs only its last bytes.
bool endsUndone(const std::string& path) {
    const platform::UniqueFd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    constexpr std::string_view record = "\nundone\n";
    struct stat st {};
    if (!fd || fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_size < static_cast<off_t>(record.size()))
        return false;
    char tail[record.size()];
    return pread(fd.get(), tail, sizeof tail, st.st_size - static_cast<off_t>(sizeof tail)) ==
               static_cast<ssize_t>(sizeof tail) &&
           std::string_view(tail, sizeof tail) == record;
}

} // namespace

std::string JournalStore::defaultFolder() {
    return platform::xdg::stateHome() + "/extora";
}

std::string JournalStore::newJournalPath() const {
    if (!platform::makeFolders(folder_, 0700))
        return {};
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const unsigned long long nanoseconds =
        static_cast<unsigned long long>(now.tv_sec) * 1000000000ULL +
        static_cast<unsigned long long>(now.tv_nsec);
    char name[64];
    std::snprintf(name, sizeof name, "run-%020llu-%ld.journal", nanoseconds,
                  static_cast<long>(getpid()));
    return folder_ + "/" + name;
}

std::vector<std::string> JournalStore::journals() const {
    std::vector<std::string> names;
    platform::DirStream dir(opendir(folder_.c_str()));
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir.get()))
        if (isJournalName(entry->d_name))
            names.emplace_back(entry->d_name);
    std::sort(names.begin(), names.end(), std::greater<>());
    for (std::string& name : names)
        name = folder_ + "/" + name;
    return names;
}

void JournalStore::prune() const {
    const std::vector<std::string> all = journals();
    for (std::size_t i = runsKept; i < all.size(); ++i)
        unlink(all[i].c_str());
}

bool JournalStore::hasRunToUndo() const {
    for (const std::string& path : journals())
        if (!endsUndone(path))
            return true;
    return false;
}

std::optional<JournalContents> JournalStore::newestNotUndone() const {
    for (const std::string& path : journals()) {
        if (endsUndone(path))
            continue;
        std::optional<JournalContents> journal = read(path);
        if (journal && !journal->undone)
            return journal;
    }
    return std::nullopt;
}

std::optional<JournalContents> JournalStore::read(const std::string& path) {
    const platform::UniqueFd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    struct stat st {};
    if (!fd || fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return readJournal(fd.get(), path);
}

} // namespace extora
