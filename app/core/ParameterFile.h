#pragma once

#include "platform/fs/ReplaceFileContents.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace extora {

// The four settings kept from one program run to the next, as raw bytes.
struct ParameterValues {
    std::string folder;
    std::string oldExt;
    std::string newExt;
    std::string fileListFname;

    bool operator==(const ParameterValues&) const = default;
};

// Reads the parameter text: a line ends at CR, an LF right after that CR belongs to the line end,
// an LF alone stays in the value; the end of the text or a byte 26 (Ctrl-Z) ends the readable
// text. Lines missing at the end are empty; anything after the fourth line is ignored.
ParameterValues parseParameterText(std::string_view bytes);

// The four values, each followed by CR LF.
std::string formatParameterText(const ParameterValues& values);

// No four settings come near this; a larger file is not a parameter file.
inline constexpr std::size_t maxParameterFileBytes = 1024 * 1024;

// Why a parameter file was not read.
enum class ParameterFileProblem {
    None,            // it was read
    Missing,         // there is none (a first start): a save makes it
    OthersCanWrite,  // a file of the user's or root's that group or others can write
    NotOwn,          // another account's file
    MoreThanOneName, // a regular file with further hard links
    NotRegular,      // a folder, a FIFO, a device
    Unreadable,      // it cannot be reached, opened or read to its end: `error` says why
};

struct ParameterFileLoad {
    std::optional<ParameterValues> values; // when read
    ParameterFileProblem problem = ParameterFileProblem::None;
    int error = 0; // the errno, for Unreadable

    // Whether a file is there that was not read: a save must not put other settings over it.
    bool refused() const {
        return problem != ParameterFileProblem::None && problem != ParameterFileProblem::Missing;
    }
};

// Reads the file only when it is one the user's settings may come from, by the rule of trust
// (TrustedPath.h): a regular file of the user's or root's with one name that neither group nor
// others can write, reached through the user's or root's folders and links (links only in
// folders neither group nor others can write), of at most maxParameterFileBytes (else
// Unreadable, EFBIG). A read error is Unreadable with its errno, never a shorter file.
ParameterFileLoad loadParameterFile(const std::string& path);

// Writes the four lines to `path`, creating it when missing (and its missing folders, made by
// the rule of trust as it walks the path), through a new file that is flushed to the disk and
// renamed over the old one, following links as loadParameterFile does, and never with write
// permission for group or others (so that it is read back). Never in place: where the folder
// takes no new file the save fails. When it cannot be written (a failing write or flush
// included), not ok with the errno, and the previous settings stay in the file whole (only a
// failing flush of the folder after the rename leaves the new ones, which a crash may undo).
platform::ReplaceResult saveParameterFile(const std::string& path, const ParameterValues& values);

} // namespace extora
