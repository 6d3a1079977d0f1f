#pragma once

#include <string>

namespace platform {

// What the properties dialog shows of one file-system entry, as display texts (UTF-8; names
// in the form every control shows them in, platform::toDisplayQString: an odd byte as "\xHH").
struct ItemProperties {
    std::string name;
    std::string kind;        // "Folder", "Link to TARGET", or the MIME type's description
    std::string location;    // the folder that holds it
    std::string size;        // for a folder, the total of its contents and their number
    std::string modified;    // local time, "yyyy-MM-dd HH:mm:ss"
    std::string permissions; // "rwxr-xr-x (755)" with the owner and group names
};

// Reads the entry at the absolute path `path` (a link itself, not its target). False with
// `error` (operation, path, reason) when it cannot be examined.
bool readItemProperties(const std::string& path, ItemProperties& properties, std::string& error);

} // namespace platform
