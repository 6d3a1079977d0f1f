#pragma once

#include "platform/fs/FolderHandle.h"
#include "platform/fs/UniqueFd.h"

#include <string>
#include <sys/stat.h>

// The one rule of trust for every file Extora writes or reads back as its own (the result list,
// the parameter file, the journals and the folders that hold them). Another account that can
// write a folder on the way must not be able to make Extora write into, or believe, a file of
// its choosing:
// - a path is walked one component at a time, each step taken from a descriptor of the folder
//   reached so far, so that nothing renamed or swapped in after a step changes where it leads;
// - every folder passed through, the starting one included ("/" or the current directory), is
//   the user's or root's;
// - a symbolic link is followed only when it is the user's or root's (for settings and state,
//   only when also its folder is one that neither group nor others can write);
// - the file at the end is opened without following a link and without waiting (O_NOFOLLOW,
//   O_NONBLOCK) and checked on its descriptor (OwnFileUse says what may be there).
// A link of the process's own descriptors (/dev/stdout, /dev/fd/N, /proc/self/fd/N) names no path
// (a pipe, a terminal): it is opened following it, and only the kind of what it leads to is
// checked, since whoever started the process handed that descriptor over.
namespace platform {

enum class LinkTrust {
    // The user's or root's links.
    OwnOrRoot,
    // The user's or root's links in a folder that neither group nor others can write.
    OwnOrRootInUnsharedFolder,
};

// Where a path leads under the rule: the folder that holds its last component, open, and that
// component. The component is missing, or no link, or a descriptor link of /proc.
struct TrustedPlace {
    UniqueFd folder; // O_PATH; invalid when the walk failed
    std::string name;
    bool descriptorLink = false; // `name` is a /proc descriptor link: open it following it
    int error = 0; // when the walk failed: EACCES for a step not trusted, or the errno
    // With EACCES, the step refused: the path as walked to the link or folder not trusted.
    std::string refused;

    bool ok() const { return folder.valid(); }
};

// Walks `path` by the rule, following the links `trust` allows (at most 40 of them). A missing
// component other than the last, or one that cannot be examined, fails with its errno.
TrustedPlace reachTrustedPlace(const std::string& path, LinkTrust trust);

// What a file found at the end of a trusted path may be.
enum class OwnFileUse {
    // Written in place (the result list): a regular file of the user's with one link (no other
    // name whose file would change with it), a FIFO of the user's, or a character device of the
    // user's or root's (a terminal, /dev/null).
    WrittenInPlace,
    // Read as settings: a regular file of the user's or root's with one link, that neither group
    // nor others can write.
    Settings,
    // Read back and marked (a journal): a regular file of the user's with one link.
    ReadBack,
    // Run as the program's own code (the window module): a regular file of the user's or root's
    // that neither group nor others can write. More names are allowed: an installation may share
    // the file's inode (deduplicated images), and another name changes nothing of what runs.
    Program,
};

// 0 when the file whose status is `st` may serve for `use`; else why not: EACCES (not the user's,
// or writable by others), EMLINK (more names than one), EINVAL (no file of a kind allowed).
int checkOwnFile(const struct stat& st, OwnFileUse use);

struct OwnFile {
    UniqueFd fd;
    // The file's status; also when !fd for a file that was opened and then refused by
    // checkOwnFile (st_mode 0 when there was none to examine).
    struct stat st {};
    int error = 0; // when !fd
    bool created = false;
};

// Opens the file `path` names by the rule, for `use`, with `flags` (O_RDONLY, O_WRONLY, O_RDWR;
// O_NOFOLLOW, O_NONBLOCK, O_NOCTTY and O_CLOEXEC are added). With O_CREAT a missing file is made
// with `mode` (less the umask); a file made by this call is the user's whatever the file system
// says. A FIFO nobody reads cannot be opened for writing (ENXIO). Links are followed as
// LinkTrust::OwnOrRoot for WrittenInPlace and as OwnOrRootInUnsharedFolder for the others.
OwnFile openOwnFile(const std::string& path, int flags, mode_t mode, OwnFileUse use);

// Whether openOwnFile(path, O_WRONLY | O_CREAT, …, OwnFileUse::WrittenInPlace) would open a file,
// told without opening or making anything: by the rule and the permission bits (a FIFO is
// assumed to have a reader).
bool ownFileWritable(const std::string& path);

// Opens `name` in the folder `folder` (a descriptor from openPrivateFolder) for `use` as
// openOwnFile does, without following a link at `name`.
OwnFile openOwnFileAt(int folder, const std::string& name, int flags, OwnFileUse use);

// Makes the folder `path` and every missing level above it, each with `mode` (less the umask),
// walking it by the rule: each level is made in the folder reached so far, through its
// descriptor, and then checked as any folder on the way, so nothing is made through a link the
// rule would not follow (`trust`). True when `path` is a folder of the user's or root's at the
// end; false with errno set (EACCES for a step not trusted) otherwise.
bool makeTrustedFolders(const std::string& path, LinkTrust trust, mode_t mode);

// The folder `path` as a folder of the user's own state (the journals): it and its parent must
// each be a folder, not a link, of the user's, that neither group nor others can write, reached by
// the rule above. With `make`, missing levels are made on the way as makeTrustedFolders makes
// them, mode 0700. The descriptor is open for reading (listing) and is the folder that was
// checked; nothing and errno set when the folder fails the rule (EACCES, ENOTDIR, ELOOP for a
// link) or cannot be made.
UniqueFd openPrivateFolder(const std::string& path, bool make);

// Opens the folder a run renames in, `path` (absolute, or relative to the current directory; any
// length: it is walked a component at a time), by the rule of trust for what others may have
// planted on the way. The folders on the way may be anyone's, since the user chose them; a
// symbolic link is followed only when it is the user's or root's and lies in a folder of the
// user's or root's in which no other account can replace it (one that neither group nor others
// can write, or a sticky one). A link that fails is not followed: the folder is not opened,
// `error` is EACCES and `untrustedLink` names the link as walked. "." and ".." are the kernel's.
// Otherwise as openFolder.
OpenedFolder openFolderToRename(const std::string& path);

// Opens `path`, one of the program's own files that it runs (the window module), for reading:
// every folder from "/" to it the user's or root's and one in which no other account can replace
// an entry (writable by neither group nor others, or sticky), links followed only where they are
// the user's or root's in such a folder, and the file a regular file of the user's or root's that
// neither group nor others can write, opened without following a link. On failure `error` is
// the errno (EACCES for a step not trusted) and `refused` the step that failed, when one did.
struct ProgramFile {
    UniqueFd fd;
    struct stat st {};
    int error = 0;
    std::string refused;
};
ProgramFile openProgramFile(const std::string& path);

} // namespace platform
