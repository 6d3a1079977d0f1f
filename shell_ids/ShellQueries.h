#pragma once

#include "platform/shell/IShellFolder.h"

#include <cstdint>
#include <string>

// Small wrappers of shell calls used by every shell control.

// The name of `item` (a list relative to `folder`) in the form `flags` asks for (SHGDN_NORMAL,
// SHGDN_INFOLDER, SHGDN_FORPARSING), as narrow bytes. False with an empty name when the folder
// answers anything but S_OK or an answer of an unknown form; a wide answer's string is freed.
bool GetShellDisplayName(IShellFolder* folder, LPCITEMIDLIST item, std::uint32_t flags,
                         std::string& name);

// The system image list index of `item` (an absolute list); `flags` are SHGFI_ values
// (SHGFI_SYSICONINDEX | SHGFI_SMALLICON, with SHGFI_OPENICON for the open icon). -1 when the
// shell cannot give one.
std::int32_t GetShellIconIndex(LPCITEMIDLIST item, std::uint32_t flags);

// The order of a against b (lists relative to `folder`) by the folder's first column: negative,
// zero (the same item) or positive; -1 when the folder fails to compare them.
std::int32_t CompareShellItems(IShellFolder* folder, LPCITEMIDLIST a, LPCITEMIDLIST b);
