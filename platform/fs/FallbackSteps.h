#pragma once

#include "platform/fs/FileIdentity.h"

#include <string>

namespace platform {

// Told of the steps of a rename's fallback (see renameInFolderAt) that leave something behind
// when the process is killed between them, so that a record of each can be kept before it
// matters: whoever reads the record later can tell the fallback's own leftovers from the
// user's entries by their identity. A step goes ahead only when its call returned true; false
// (the record could not be kept) fails the rename with the errno the call left.
class FallbackSteps {
public:
    virtual ~FallbackSteps() = default;
    // Before the hard link: `newName` is about to become a second name of `entry`, the entry of
    // `oldName`, whose name goes next.
    virtual bool aboutToLink(const std::string& oldName, const std::string& newName,
                             const FileIdentity& entry) = 0;
    // Right after the empty placeholder `ours` (a file, or a folder for a folder's move) was
    // made under `newName`, before the move onto it.
    virtual bool madePlaceholder(const std::string& newName, const FileIdentity& ours) = 0;
};

} // namespace platform
