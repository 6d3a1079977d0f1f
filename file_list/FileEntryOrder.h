#pragma once

#include "platform/shell/IShellFolder.h"

#include <cstdint>

class TFileListModel;

// The orders a file list sorts its entries in, applied to its model.
class FileEntryOrder {
public:
    // The folder's order of the entries' lists (CompareIDs, or the folder's sort keys where it
    // lays its order out as keys), times `direction` (+1 or -1).
    static void ByName(TFileListModel& entries, IShellFolder* folder, std::int32_t direction);
    // The locale order of the texts of column `column` (1 to 3: "Size", "Kind", "UpDate"), the
    // text itself breaking ties, times `direction`.
    static void BySubItem(TFileListModel& entries, int column, std::int32_t direction);
};
