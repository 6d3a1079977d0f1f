#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform {

struct ReplaceResult {
    bool ok = false;
    int error = 0; // errno of the failing call when !ok
};

// The steps of a replacement through a new file, in their order.
enum class ReplaceStep {
    NewFileMade,    // the new file exists beside the old one, empty
    NewFileWritten, // it holds the new content
    NewFileFlushed, // its content is on the disk (fsync)
    Renamed,        // it has been renamed over the old one; the folder is not yet flushed
};

struct ReplaceOptions {
    // No permission bit beyond these (a first file gets them less the umask).
    mode_t maxMode = 0666;
    // Whether a regular file that cannot be replaced (see below) is rewritten in place, which a
    // kill, a full disk or a crash can leave empty or partly written. When false it is left as
    // it is and the replacement fails with the errno of what kept it from being replaced.
    bool rewriteInPlace = true;
    // Called after each step when set: a seam for a test that stops the process there.
    void (*afterStep)(ReplaceStep) = nullptr;
};

// Makes `bytes` the whole content of the file `path` so that the old content stays complete until
// the new one is: the bytes go to a new file in the same folder (ReplacementTempFile.h), are
// flushed to the disk, that file is then renamed over `path`, and the folder is flushed. This
// rename replaces on purpose: `path` is the caller's own file. The path is walked by the rule of
// trust (TrustedPath.h, links as LinkTrust::OwnOrRootInUnsharedFolder), and everything after
// that happens in the folder reached, through its descriptor. Leftovers of replacements of the
// same file that were killed before their rename are removed first. Seen from outside it acts as
// a plain create-and-write:
// - an existing file the user may not open for writing is left alone (its errno, e.g. EACCES);
// - the new file keeps the owner, group and permission bits of the old one, none beyond
//   `maxMode`; a file with further hard links parts from them;
// - a file that cannot be replaced (the owner or group cannot be kept, the folder refuses new
//   files) is rewritten in place only with `rewriteInPlace`, and only when the rule lets it be
//   written in place: a file of the user's with one name (else EACCES, EMLINK). A device such
//   as /dev/null, which has no content to tear, is always written in place;
// - a symbolic link at `path` that the rule follows stays: the file behind it is replaced or,
//   when missing, created.
//
// A failing write or flush (fsync) fails the replacement with its errno. On a failure before the
// rename `path` is left as it was and the new file is removed; when only the flush of the folder
// fails, the new content is in place but may not outlast a crash. An in-place rewrite that fails
// can leave the file partly written.
ReplaceResult replaceFileContents(const std::string& path, std::string_view bytes,
                                  const ReplaceOptions& options = {});

} // namespace platform
