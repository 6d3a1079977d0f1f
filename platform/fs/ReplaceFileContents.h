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
// file. When `path` is a symbolic link, the file it points to is replaced and the link stays. A
// new file keeps the old file's permission bits (a first file gets 0666 less the umask).
//
// On failure `path` is left as it was and the new file is removed. One exception: where the folder
// refuses new files (EACCES, EPERM) but `path` exists, `path` is rewritten in place, as a plain
// write would; a failure of that write can leave it partly written.
ReplaceResult replaceFileContents(const std::string& path, std::string_view bytes);

} // namespace platform
