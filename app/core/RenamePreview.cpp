#include "app/core/RenamePreview.h"

#include "app/core/MessageTexts.h"
#include "app/core/RenameRules.h"
#include "platform/fs/DirStream.h"
#include "platform/fs/DirectoryExists.h"
#include "platform/fs/TrustedPath.h"
#include "platform/fs/UniqueFd.h"
#include "platform/fs/WildcardPattern.h"

#include <cerrno>
#include <cstdint>
#include <deque>
#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <string_view>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>
#include <vector>

namespace extora {
namespace {

// Magic numbers of file systems that compare names without regard to case; not all of them are
// in the kernel headers of every system.
constexpr long exfatMagic = 0x2011BAB0;
constexpr long ntfsMagic = 0x5346544e;
constexpr long ntfs3Magic = 0x7366746e;
#ifndef FS_CASEFOLD_FL
#define FS_CASEFOLD_FL 0x40000000
#endif

struct FolderTraits {
    bool unchangeable = false; // no entry of it can be renamed
    bool foldsCase = false;
    bool sticky = false; // entries of other owners cannot be renamed by this user
    std::size_t nameMax = 255;
};

FolderTraits traitsOf(int folder) {
    FolderTraits traits;
    struct stat st {};
    if (fstat(folder, &st) == 0 && (st.st_mode & S_ISVTX) && geteuid() != 0 &&
        geteuid() != st.st_uid)
        traits.sticky = true;
    traits.unchangeable = faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) != 0;
    int flags = 0;
    if (ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0) {
        if (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL))
            traits.unchangeable = true;
        if (flags & FS_CASEFOLD_FL)
            traits.foldsCase = true;
    }
    struct statfs fs {};
    if (fstatfs(folder, &fs) == 0) {
        const long type = static_cast<long>(fs.f_type);
        if (type == MSDOS_SUPER_MAGIC || type == exfatMagic || type == ntfsMagic ||
            type == ntfs3Magic)
            traits.foldsCase = true;
    }
    const long nameMax = fpathconf(folder, _PC_NAME_MAX);
    if (nameMax > 0)
        traits.nameMax = static_cast<std::size_t>(nameMax);
    return traits;
}

// The names of the folder as the run will find them, and which of them it is going to rename.
struct FolderNames {
    std::deque<std::string> names; // stable addresses for the views in the set
    std::vector<const std::string*> matching;
    std::vector<ino_t> matchingInodes;
    bool ok = false;
};

FolderNames readFolder(int folder, const platform::WildcardPattern& pattern) {
    FolderNames result;
    const int own = fcntl(folder, F_DUPFD_CLOEXEC, 0);
    platform::DirStream stream(own >= 0 ? fdopendir(own) : nullptr);
    if (!stream) {
        if (own >= 0)
            close(own);
        return result;
    }
    rewinddir(stream.get());
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(stream.get());
        if (!entry)
            break;
        const std::string& name = result.names.emplace_back(entry->d_name);
        if (name != "." && name != ".." && pattern.matches(name)) {
            result.matching.push_back(&name);
            result.matchingInodes.push_back(entry->d_ino);
        }
    }
    result.ok = errno == 0;
    return result;
}

// The set of names taken in the folder while the run is replayed: open addressing with linear
// probing over views of names the caller keeps alive (a preview looks up every name of the
// folder once and changes the set at every rename, so node-based sets spend most of its time).
class TakenNames {
public:
    TakenNames(bool foldsCase, std::size_t expected) : foldsCase_(foldsCase) {
        std::size_t size = 16;
        while (size < expected * 2)
            size *= 2;
        slots_.assign(size, empty);
    }

    bool contains(std::string_view name) const { return find(lookupKey(name)) != npos; }
    void insert(std::string_view name) {
        const std::string_view key = storedKey(name);
        if (find(key) != npos)
            return;
        if ((used_ + 1) * 2 > slots_.size())
            grow();
        keys_.push_back(key);
        place(static_cast<std::uint32_t>(keys_.size() - 1));
        ++used_;
    }
    void erase(std::string_view name) {
        const std::size_t slot = find(lookupKey(name));
        if (slot != npos)
            slots_[slot] = removed;
    }

private:
    static constexpr std::uint32_t empty = 0xffffffff;
    static constexpr std::uint32_t removed = 0xfffffffe;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    static std::uint64_t hashOf(std::string_view key) {
        std::uint64_t hash = 0xcbf29ce484222325ULL; // FNV-1a
        for (const char c : key)
            hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
        return hash ^ (hash >> 29);
    }
    std::size_t find(std::string_view key) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hashOf(key) & mask;; i = (i + 1) & mask) {
            const std::uint32_t slot = slots_[i];
            if (slot == empty)
                return npos;
            if (slot != removed && keys_[slot] == key)
                return i;
        }
    }
    void place(std::uint32_t index) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = hashOf(keys_[index]) & mask;
        while (slots_[i] != empty)
            i = (i + 1) & mask;
        slots_[i] = index;
    }
    // Doubles the table and drops the removed slots (their keys stay unused in keys_).
    void grow() {
        std::vector<std::uint32_t> old(slots_.size() * 2, empty);
        old.swap(slots_);
        used_ = 0;
        for (const std::uint32_t slot : old)
            if (slot != empty && slot != removed) {
                place(slot);
                ++used_;
            }
    }

    static void fold(std::string& text) {
        for (char& c : text)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
    }
    // Without folding a key is the name itself; with folding it is a lower-case copy, kept by the
    // arena for stored keys and in a scratch buffer for lookups.
    std::string_view storedKey(std::string_view name) {
        if (!foldsCase_)
            return name;
        std::string& key = arena_.emplace_back(name);
        fold(key);
        return key;
    }
    std::string_view lookupKey(std::string_view name) const {
        if (!foldsCase_)
            return name;
        scratch_.assign(name);
        fold(scratch_);
        return scratch_;
    }

    bool foldsCase_;
    std::vector<std::string_view> keys_;
    std::vector<std::uint32_t> slots_; // indexes into keys_, or empty / removed
    std::size_t used_ = 0;             // slots not empty, removed ones included
    std::deque<std::string> arena_;
    mutable std::string scratch_;
};

// Where the run's result list will stand, when it lies in the processed folder.
struct ListInFolder {
    bool exists = false; // an entry of the folder, identified by its inode
    ino_t inode = 0;
    std::string newName; // the name it will be created under, when it does not exist yet
};

ListInFolder locateList(const std::string& fileListFname, int folder) {
    ListInFolder list;
    struct stat folderStat {};
    if (fileListFname.empty() || fstat(folder, &folderStat) != 0)
        return list;
    struct stat st {};
    if (stat(fileListFname.c_str(), &st) == 0) {
        if (st.st_dev == folderStat.st_dev) {
            list.exists = true;
            list.inode = st.st_ino;
        }
        return list;
    }
    const std::size_t slash = fileListFname.rfind('/');
    const std::string parent = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : fileListFname.substr(0, slash);
    if (stat(parent.c_str(), &st) == 0 && st.st_dev == folderStat.st_dev &&
        st.st_ino == folderStat.st_ino)
        list.newName = fileListFname.substr(slash + 1);
    return list;
}

// The run creates the list before it renames anything; true when it could.
bool listCreatable(const std::string& fileListFname) {
    return platform::ownFileWritable(fileListFname);
}

bool ownedByOther(int folder, const std::string& name) {
    struct stat st {};
    return fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_uid != geteuid();
}

} // namespace

PreviewResult previewRename(const std::string& fileListFname, const RunInputs& inputs,
                            RenameRunHost& host) {
    PreviewResult result;
    if (!platform::directoryExists(inputs.folder)) {
        host.showMessage(MessageKind::Warning, folderMissingText(inputs.folder));
        return result;
    }
    if (!fileListFname.empty() && !listCreatable(fileListFname)) {
        host.showMessage(MessageKind::Warning, listFileFailedText(fileListFname));
        return result;
    }
    std::string outDir = inputs.folder;
    if (outDir.back() != '/')
        outDir += '/';
    const std::string newExt = "." + inputs.newExt;

    const platform::UniqueFd folder(open(outDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    FolderNames folderNames;
    if (folder)
        folderNames =
            readFolder(folder.get(), platform::WildcardPattern(listingPattern(inputs.oldExt)));
    if (!folderNames.ok) {
        host.showMessage(MessageKind::Warning, folderUnreadableText(inputs.folder));
        return result;
    }
    result.stopped = false;

    const FolderTraits traits = traitsOf(folder.get());
    const ListInFolder list = locateList(fileListFname, folder.get());
    TakenNames taken(traits.foldsCase, folderNames.names.size() + folderNames.matching.size() + 1);
    for (const std::string& name : folderNames.names)
        taken.insert(name);
    if (!list.newName.empty()) {
        const std::string& name = folderNames.names.emplace_back(list.newName);
        taken.insert(name);
        if (platform::WildcardPattern(listingPattern(inputs.oldExt)).matches(name)) {
            folderNames.matching.push_back(&name);
            folderNames.matchingInodes.push_back(0);
        }
    }
    const auto isList = [&](std::size_t i) {
        return list.exists ? folderNames.matchingInodes[i] == list.inode
                           : !list.newName.empty() && *folderNames.matching[i] == list.newName;
    };

    host.clearListBox();
    host.startLines(folderNames.matching.size());
    std::string newName;
    std::string line;
    for (std::size_t i = 0; i < folderNames.matching.size(); ++i) {
        const std::string& name = *folderNames.matching[i];
        const std::size_t n = ++result.entries;
        assignNewName(newName, name, newExt);
        bool renamed;
        if (newName == name)
            renamed = true; // the run's rename to the same name changes nothing and succeeds
        else
            renamed = !traits.unchangeable && newName.find('/') == std::string::npos &&
                      newName.size() <= traits.nameMax && !taken.contains(newName) && !isList(i) &&
                      !(traits.sticky && ownedByOther(folder.get(), name));
        line.clear();
        if (renamed) {
            if (newName != name) {
                taken.erase(name);
                taken.insert(folderNames.names.emplace_back(newName));
            }
            appendSuccessLine(line, n, name, newName);
        } else {
            ++result.errors;
            appendFailureLine(line, n, name);
        }
        host.addListBoxLine(line);
    }
    return result;
}

} // namespace extora
