#pragma once

#include <string>
#include <string_view>

namespace platform {

struct ReplaceResult {
    bool ok = false;
    int error = 0; // errno of the failing call when !ok
};

// Makes `bytes` the whole content of the file `path` so that the old content stays complete until
// the new one is: the bytes go to a new file in the same folder, are flushed to the disk, and that
// file is then renamed over `path`. This rename replaces on purpose: `path` is the caller's own
// file. Seen from outside it acts as a plain create-and-write:
// - an existing file the user may not open for writing is left alone (its errno, e.g. EACCES);
// - the new file keeps the owner, group and permission bits of the old one (a first file gets
//   0666 less the umask); where the owner or group cannot be kept, where the file has further
//   hard links, or where it is no regular file, it is rewritten in place instead;
// - a symbolic link at `path` is followed when it is the user's or root's and lies in a folder
//   only its owner can write (else EACCES): the file behind it is replaced or, when missing,
//   created, and the link stays.
//
// On failure `path` is left as it was and the new file is removed. One exception: where the folder
// refuses new files (EACCES, EPERM) but `path` exists, `path` is rewritten in place, as a plain
// write would; a failure of that write can leave it partly written.
ReplaceResult replaceFileContents(const std::string& path, std::string_view bytes);

} // namespace platform
