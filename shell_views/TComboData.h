#pragma once

#include "shell_ids/IdList.h"

#include <cstdint>

// One entry of a TComboView: the folder's absolute list (owned, freed with the object), its depth
// below the desktop, and the position at which it was inserted (used only to remove chain
// entries, the newest first).
class TComboData {
public:
    TComboData(IdListPtr idList, std::int32_t level, std::int32_t index);

    IdListPtr IDList;
    std::int32_t Level;
    std::int32_t Index;
};
