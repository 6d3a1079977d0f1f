#pragma once

#include <string>

namespace platform {

// Which symbolic links at the last component of a path a save of the user's follows. A link
// that someone else could have planted is not followed, so that a save never writes through it.
enum class LinkTrust {
    // The link is the user's, or its folder can be written by its owner alone (the kernel's
    // protected-symlink rule, extended to folders without the sticky bit).
    OwnLinkOrUnsharedFolder,
    // The link is the user's or root's, and its folder can be written by its owner alone.
    OwnOrRootLinkInUnsharedFolder,
};

struct ResolvedPath {
    bool ok = false;
    int error = 0;    // EACCES for a link that is not trusted, ELOOP for too long a chain
    std::string path; // when ok: a path whose last component is no link, or does not exist
    // True when `path` is a link of the process's own descriptors (/proc/self/fd/N, also
    // reached as /dev/fd/N, as a shell's process substitution names a pipe): its target is no
    // path, so the caller opens it following the link.
    bool openFollowing = false;
};

// Follows the links that the last component of `path` names, one hop at a time, each hop
// checked against `trust` and read through a handle on the checked link itself, so that a link
// swapped in meanwhile is never read. A hop whose name does not exist, or cannot be examined,
// ends the walk there: the caller's own open reports that. The folders on the way are followed
// as any path is. Callers open the result with O_NOFOLLOW, so that a link planted at the result
// after this check makes the open fail rather than follow it (except for `openFollowing`).
ResolvedPath followTrustedLinks(const std::string& path, LinkTrust trust);

} // namespace platform
