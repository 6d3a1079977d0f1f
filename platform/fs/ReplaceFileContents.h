#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform {

struct ReplaceResult {
    bool ok = false;
    int error = 0; // errno of the failing call when !ok
};

// Makes `bytes` the whole content of the file `path` so that the old content stays complete until
// the new one is: the bytes go to a new file in the same folder, are flushed to the disk, and that
// file is then renamed over `path`. This rename replaces on purpose: `path` is the caller's own
// file. The path is walked by the rule of trust (TrustedPath.h, links as
// LinkTrust::OwnOrRootInUnsharedFolder), and everything after that happens in the folder reached,
// through its descriptor. Seen from outside it acts as a plain create-and-write:
// - an existing file the user may not open for writing is left alone (its errno, e.g. EACCES);
// - the new file keeps the owner, group and permission bits of the old one, none beyond
//   `maxMode` (a first file gets `maxMode` less the umask); a file with further hard links parts
//   from them;
// - a file is rewritten in place only where it cannot be replaced (the owner or group cannot be
//   kept, the folder refuses new files, or it is a device such as /dev/null) and only when the
//   rule lets it be written in place: a file of the user's with one name (else EACCES, EMLINK);
// - a symbolic link at `path` that the rule follows stays: the file behind it is replaced or,
//   when missing, created.
//
// On failure `path` is left as it was and the new file is removed; an in-place rewrite that fails
// can leave the file partly written.
ReplaceResult replaceFileContents(const std::string& path, std::string_view bytes,
                                  mode_t maxMode = 0666);

} // namespace platform
