#pragma once

#include "platform/shell/ItemData.h"

#include <string>

namespace platform {

// Icons and type names of items, by kind and, for files, by the MIME type their name suggests
// (QMimeDatabase, extension globs). Results are cached per MIME type and per icon name.

// Index into the system image lists (SystemImageList.h) of the item's icon, or its open form.
int iconIndexOf(const ItemView& item, bool open);
// The icon index of the desktop itself.
int desktopIconIndex();
// The item's type name, at most 79 bytes: "Folder" for folders, else the MIME type's comment.
std::string typeNameOf(const ItemView& item);

} // namespace platform
