/*
 * Lists a shell folder and turns its items into finished list entries. Read enumerates the items,
 * drops the files whose extension fails the masks, and hands the rest to MakeEntry, which asks the
 * shell for their texts and icon and then gives each entry its item's list. The separators of the
 * date text are looked up once per Read and passed along, as they are the same for the whole
 * listing.
 */
#include "file_list/FileEntryReader.h"

#include "file_list/FileListTexts.h"
#include "platform/com/ComPtr.h"
#include "platform/shell/IShellIcon.h"
#include "platform/shell/ShellApi.h"
#include "shell_ids/ShellQueries.h"

namespace {

constexpr SHCONTF allContents = SHCONTF_FOLDERS | SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN;
constexpr UINT smallIconFlags = SHGFI_SYSICONINDEX | SHGFI_SMALLICON;

// Only the letters a to z change.
std::string upperCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

} // namespace

FileEntryReader::FileEntryReader(IShellFolder* folder, LPCITEMIDLIST folderList,
                                 std::vector<std::string> masks)
    : folder_(folder), folderList_(folderList), masks_(std::move(masks)) {}

bool FileEntryReader::Read(HWND window, std::vector<std::unique_ptr<TListItem>>& entries) const {
    ComPtr<IEnumIDList> items;
    // EnumObjects can succeed with S_FALSE and leave no enumerator, so the pointer is tested
    // besides the result.
    if (!folder_ || FAILED(folder_->EnumObjects(window, allContents, items.put())) || !items)
        return false;
    const auto icons = ComPtr<IShellIcon>::queryFrom(folder_);
    const std::string dateSeparator = SystemDateSeparator();
    const std::string timeSeparator = SystemTimeSeparator();
    std::vector<std::unique_ptr<TListItem>> read;
    std::string path;
    LPITEMIDLIST raw = nullptr;
    while (items->Next(1, &raw, nullptr) == S_OK) {
        // The enumerator leaves freeing the list to its caller; owning it at once covers the two
        // continue paths below as well.
        IdListPtr item(raw);
        raw = nullptr;
        if (!SHGetPathFromIDListA(item.get(), path))
            continue;
        // The bits name the attributes asked about on the way in and hold the folder's answer on
        // the way out.
        SFGAOF attributes = SFGAO_FOLDER | SFGAO_LINK;
        LPCITEMIDLIST id = item.get();
        folder_->GetAttributesOf(1, &id, &attributes);
        if (!(attributes & SFGAO_FOLDER) && !Passes(id))
            continue;
        read.push_back(
            MakeEntry(std::move(item), attributes, icons.get(), dateSeparator, timeSeparator));
    }
    // The entries are gathered aside and replace the old content in one step.
    entries = std::move(read);
    return true;
}

bool FileEntryReader::Passes(LPCITEMIDLIST item) const {
    if (masks_.empty())
        return true;
    // The parsing name only serves the mask test.
    std::string name;
    GetShellDisplayName(folder_, item, SHGDN_FORPARSING, name);
    const std::string ext = upperCase(ExtractFileExt(name));
    // ".*" is tested here because MatchExt would compare its "*" as a plain character.
    for (const std::string& mask : masks_)
        if (mask == ".*" || MatchExt(ext, mask))
            return true;
    return false;
}

std::unique_ptr<TListItem> FileEntryReader::MakeEntry(IdListPtr item, SFGAOF attributes,
                                                      IShellIcon* icons,
                                                      const std::string& dateSeparator,
                                                      const std::string& timeSeparator) const {
    LPCITEMIDLIST id = item.get();
    auto entry = std::make_unique<TListItem>();
    GetShellDisplayName(folder_, id, SHGDN_INFOLDER, entry->Caption);
    int index = -1;
    if (icons)
        icons->GetIconOf(id, GIL_FORSHELL, &index);
    // Still -1 when the folder offers no IShellIcon or gave no index; the shell is then asked,
    // which takes the absolute list.
    if (index == -1) {
        IdListPtr absolute(ConcatIDLists(folderList_, id));
        index = GetShellIconIndex(absolute.get(), smallIconFlags);
    }
    entry->ImageIndex = index;
    if (attributes & SFGAO_LINK)
        entry->OverlayIndex = 1;
    WIN32_FIND_DATAA found{};
    // Without find data the size and date texts stay as TListItem made them.
    if (SUCCEEDED(SHGetDataFromIDListA(folder_, id, SHGDFIL_FINDDATA, &found, sizeof found))) {
        entry->SubItems[0] = FileSizeText(found.nFileSizeHigh, found.nFileSizeLow);
        entry->SubItems[2] = FileDateText(found.ftLastWriteTime, dateSeparator, timeSeparator);
    }
    SHFILEINFOA info{};
    if (SHGetFileInfoA(id, 0, &info, sizeof info, SHGFI_TYPENAME | SHGFI_PIDL))
        entry->SubItems[1] = info.szTypeName;
    entry->Data = std::move(item);
    return entry;
}

bool FileEntryReader::MatchExt(const std::string& ext, const std::string& mask) {
    const std::string upper = upperCase(mask);
    if (upper.size() < ext.size())
        return false;
    // The mask ".html" accepts ".HTM", which runs out at position 4 with all before it equal; the
    // mask ".htm" has already refused ".HTML" by its length.
    for (std::size_t i = 0; i < upper.size(); ++i) {
        if (i >= ext.size())
            return true;
        if (upper[i] != '?' && upper[i] != ext[i])
            return false;
    }
    return true;
}

std::string FileEntryReader::ExtractFileExt(const std::string& name) {
    // Looking for both characters at once finds whichever comes last: "a/b.txt" gives ".txt",
    // while "a.b/c" stops at the "/" and gives an empty text.
    const std::size_t at = name.find_last_of("./");
    if (at == std::string::npos || name[at] != '.')
        return {};
    return name.substr(at);
}
