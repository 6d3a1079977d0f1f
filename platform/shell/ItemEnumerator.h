#pragma once

#include "platform/com/ComObject.h"
#include "platform/fs/DirStream.h"
#include "platform/shell/IEnumIDList.h"
#include "platform/shell/ItemData.h"
#include "platform/shell/ShellFlags.h"

#include <string>
#include <vector>

namespace platform {

// Hands out the fixed items of a virtual folder first, then the entries of a directory (read as
// they are asked for), each filtered by the SHCONTF_ flags. An entry that vanishes between
// reading the directory and looking at it is skipped.
class ItemEnumerator final : public ComObject<IEnumIDList> {
public:
    ItemEnumerator(std::vector<ItemData> fixed, std::string dirPath, DirStream dir, SHCONTF flags);

    HRESULT Next(ULONG count, LPITEMIDLIST* items, ULONG* fetched) override;
    HRESULT Skip(ULONG count) override;
    HRESULT Reset() override;

private:
    bool wanted(std::uint8_t flags) const;
    // The next item, or false at the end.
    bool nextItem(ItemData& item);

    std::vector<ItemData> fixed_;
    std::size_t nextFixed_ = 0;
    std::string dirPath_;
    DirStream dir_;
    SHCONTF flags_;
};

} // namespace platform
