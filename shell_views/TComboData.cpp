/*
 * Makes a combo entry that takes over the passed list without copying it.
 */
#include "shell_views/TComboData.h"

TComboData::TComboData(IdListPtr idList, std::int32_t level, std::int32_t index)
    : IDList(std::move(idList)), Level(level), Index(index) {}
