#pragma once

#include "shell_ids/IdList.h"

#include <array>
#include <string>

// One entry of a TFileView: the shown texts, the icon, and the
// entry's item-identifier list, which the entry owns and frees when it goes.
struct TListItem {
    // The name shown in the "Name" column.
    std::string Caption;
    // The one-item list of the item, relative to the folder the list shows; owned.
    IdListPtr Data;
    // Index into the system image lists; -1 for none.
    int ImageIndex = -1;
    // 1 for the shortcut overlay, 0 for none.
    int OverlayIndex = 0;
    // The texts of the columns "Size", "Kind" and "UpDate", in that order.
    std::array<std::string, 3> SubItems;
};
