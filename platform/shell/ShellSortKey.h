#pragma once

#include "platform/shell/IShellFolder.h"
#include "platform/shell/ItemIdList.h"

#include <string>

namespace platform {

// The sort key of `item`, a one-item list of `folder`, for callers that order many items at once:
// each item's key is made once, and the comparisons then touch plain bytes instead of decoding
// two identifiers each. Comparing the keys of two items as byte strings (std::string::compare)
// gives the sign folder->CompareIDs(0, ...) gives them, with ties broken by the raw name bytes.
// False, with `key` emptied, when `folder` is not one of this shell's folders (a caller then
// compares with CompareIDs) or `item` is not a one-item list this shell made.
bool shellSortKeyOf(IShellFolder* folder, LPCITEMIDLIST item, std::string& key);

} // namespace platform
