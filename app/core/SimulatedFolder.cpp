/*
 * Answers each rename from a set of names in memory, so the folder on disk is only read.
 * Construction first learns the folder's traits, then whether it folds case, and only then builds
 * the set, whose folding is fixed when it is made. rename() runs its checks in a fixed order and
 * the first that applies picks the error. A rename that passes them changes the set, so later
 * calls see its outcome.
 */
#include "app/core/SimulatedFolder.h"

#include "platform/fs/FolderListing.h"
#include "platform/fs/WildcardPattern.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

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

bool foldsCaseByType(int folder) {
    struct statfs fs {};
    if (fstatfs(folder, &fs) != 0)
        return false;
    const long type = static_cast<long>(fs.f_type);
    return type == MSDOS_SUPER_MAGIC || type == exfatMagic || type == ntfsMagic ||
           type == ntfs3Magic;
}

// The link itself is examined, not its target, since a rename moves the link. A name that exists
// only in the model fails the lookup and counts as not owned by another user.
bool ownedByOther(int folder, const std::string& name) {
    struct stat st {};
    return fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_uid != geteuid();
}

// Letter case is folded for ASCII letters only, as TakenNames folds it.
char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char swapAsciiCase(char c) {
    if (c >= 'A' && c <= 'Z')
        return static_cast<char>(c - 'A' + 'a');
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    return c;
}

platform::RenameResult failed(int error) {
    return {platform::RenameStatus::Failed, error};
}

} // namespace

// taken_ starts as an empty placeholder, because folding is unknown until probeCase() has run.
SimulatedFolder::SimulatedFolder(int folder, const std::vector<std::string>& names,
                                 std::size_t renames, std::string targetSuffix)
    : folder_(folder), targetSuffix_(std::move(targetSuffix)), taken_(false, 0), overlay_(folder) {
    readTraits();
    probeCase(names);
    // Folding the suffix once lets kept() fold only the name: ".JPG" is stored as ".jpg".
    if (foldsCase_)
        for (char& c : targetSuffix_)
            c = asciiLower(c);
    std::size_t keptNames = 0;
    for (const std::string& name : names)
        keptNames += kept(name);
    // A move adds its target as a new key and leaves the old one stored, so each rename needs
    // room: 3 kept names and 2 renames ask for 6.
    taken_ = TakenNames(foldsCase_, keptNames + renames + 1);
    for (const std::string& name : names)
        if (kept(name))
            taken_.insert(name);
}

// With the suffix ".jpg" in a folding folder, "A.JPG" is kept and "a.png" is not. The length check
// must come first: for "a" the start of the substring would wrap below zero.
bool SimulatedFolder::kept(std::string_view name) const {
    if (targetSuffix_.empty())
        return true;
    if (name.size() < targetSuffix_.size())
        return false;
    const std::string_view end = name.substr(name.size() - targetSuffix_.size());
    if (!foldsCase_)
        return end == targetSuffix_;
    for (std::size_t i = 0; i < end.size(); ++i) {
        if (asciiLower(end[i]) != targetSuffix_[i])
            return false;
    }
    return true;
}

// The set holds views into ownNames_, so that vector must not change once the inserts begin.
// targetSuffix_ stays empty here, so every name is kept.
SimulatedFolder::SimulatedFolder(int folder, const std::vector<std::string>& gone)
    : folder_(folder), taken_(false, 0), overlay_(folder) {
    platform::FolderListing listing =
        platform::listFolderAt(folder, platform::WildcardPattern("*"));
    ok_ = listing.ok;
    ownNames_ = std::move(listing.names);
    for (const std::string& name : gone)
        std::erase(ownNames_, name);
    readTraits();
    probeCase(ownNames_);
    taken_ = TakenNames(foldsCase_, 2 * ownNames_.size() + 1);
    for (const std::string& name : ownNames_)
        taken_.insert(name);
}

void SimulatedFolder::readTraits() {
    struct stat st {};
    // In a sticky folder, root and the folder's owner may still rename entries of others.
    if (fstat(folder_, &st) == 0 && (st.st_mode & S_ISVTX) && geteuid() != 0 &&
        geteuid() != st.st_uid)
        sticky_ = true;
    // AT_EACCESS checks the effective user, as a rename would. The errno is kept because rename()
    // treats EROFS apart from the others.
    if (faccessat(folder_, ".", W_OK | X_OK, AT_EACCESS) != 0)
        unchangeableError_ = errno;
    int flags = 0;
    // Where the file system does not support this ioctl, the results found so far stand.
    if (ioctl(folder_, FS_IOC_GETFLAGS, &flags) == 0) {
        if (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL))
            unchangeableError_ = EPERM;
        if (flags & FS_CASEFOLD_FL)
            foldsCase_ = true;
    }
    // A result of -1 (no limit, or an error) leaves the default of 255.
    const long nameMax = fpathconf(folder_, _PC_NAME_MAX);
    if (nameMax > 0)
        nameMax_ = static_cast<std::size_t>(nameMax);
}

// The first name holding an ASCII letter decides alone: "IMG_1.jpg" is looked up as "img_1.JPG".
// Its result overrides what the folder's flags said.
void SimulatedFolder::probeCase(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        std::string swapped = name;
        for (char& c : swapped)
            c = swapAsciiCase(c);
        if (swapped == name)
            continue;
        struct stat asListed {
        }, asSwapped{};
        if (fstatat(folder_, swapped.c_str(), &asSwapped, AT_SYMLINK_NOFOLLOW) != 0) {
            foldsCase_ = false;
            return;
        }
        // The same entry folds case; another one is either a second entry the listing holds
        // (case kept) or, through FUSE, the same entry under a number made up per name.
        if (fstatat(folder_, name.c_str(), &asListed, AT_SYMLINK_NOFOLLOW) == 0 &&
            asListed.st_dev == asSwapped.st_dev && asListed.st_ino == asSwapped.st_ino) {
            foldsCase_ = true;
            return;
        }
        // With "a" and "A" both listed, case is kept; with only "a" listed, an "A" that can still
        // be looked up means folding.
        foldsCase_ = std::find(names.begin(), names.end(), swapped) == names.end();
        return;
    }
    // No name to look up: a name without letters cannot meet another by its case, so the file
    // system's type decides for the names the renames make.
    foldsCase_ = foldsCase_ || foldsCaseByType(folder_);
}

platform::RenameResult SimulatedFolder::rename(const std::string& from, const std::string& to) {
    // The checks in the order the run meets them: the names first, then the kernel's.
    if (to.empty() || to.find('/') != std::string::npos || from.find('/') != std::string::npos)
        return {platform::RenameStatus::InvalidName, EINVAL};
    // A read-only mount is refused before the names are looked at.
    if (unchangeableError_ == EROFS)
        return failed(EROFS);
    if (to.size() > nameMax_)
        return failed(ENAMETOOLONG);
    // Settled before the permission checks, so it succeeds even where other renames get EACCES.
    // Passed on to the set, the name would be found taken by itself.
    if (from == to)
        return existing(from) ? platform::RenameResult{platform::RenameStatus::Ok, 0}
                              : failed(ENOENT);
    int refused = unchangeableError_;
    if (refused == 0 && sticky_ && existing(from) && ownedByOther(folder_, from))
        refused = EPERM;
    // A missing source and a taken target outrank the refusal. In a folder without write
    // permission holding "a" and "b", "x" to "c" gives ENOENT, "a" to "b" gives EEXIST and "a" to
    // "c" gives EACCES.
    if (refused != 0) {
        if (!existing(from))
            return failed(ENOENT);
        if (existing(to))
            return {platform::RenameStatus::TargetExists, EEXIST};
        return failed(refused);
    }
    if (overlay_.refusesMove(from)) {
        if (existing(to))
            return {platform::RenameStatus::TargetExists, EEXIST};
        return existing(from) ? failed(EXDEV) : failed(ENOENT);
    }
    // Such a source was never put in the set, and move() would report it missing, so only the
    // target is claimed.
    if (!kept(from))
        return taken_.take(to)
                   ? platform::RenameResult{platform::RenameStatus::Ok, 0}
                   : platform::RenameResult{platform::RenameStatus::TargetExists, EEXIST};
    // The set is changed only when the result is Moved.
    switch (taken_.move(from, to)) {
    case TakenNames::MoveResult::Moved:
        return {platform::RenameStatus::Ok, 0};
    case TakenNames::MoveResult::FromMissing:
        return failed(ENOENT);
    case TakenNames::MoveResult::ToTaken:
        break;
    }
    return {platform::RenameStatus::TargetExists, EEXIST};
}

} // namespace extora
