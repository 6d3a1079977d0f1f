#pragma once

#include "file_list/TListItem.h"
#include "platform/shell/IShellFolder.h"
#include "shell_ids/IdList.h"

#include <memory>
#include <string>
#include <vector>

struct IShellIcon;

// Reads the entries of a file list's folder: every item the shell lists (hidden ones included)
// that passes the extension masks (folders always do), each with its name, icon, link overlay and
// the texts of its "Size", "Kind" and "UpDate" columns. Unsorted; no widget is involved.
class FileEntryReader {
public:
    // `folder` and `folderList` (its absolute list) stay the caller's and must outlive the reader.
    // `masks`: one extension mask a line (MatchExt); none lets every entry pass.
    FileEntryReader(IShellFolder* folder, LPCITEMIDLIST folderList, std::vector<std::string> masks);

    // The folder's entries; false when it could not be listed (`entries` untouched). `window`
    // owns the shell's messages.
    bool Read(HWND window, std::vector<std::unique_ptr<TListItem>>& entries) const;

    // Whether the upper-case extension `ext` ("" or ".TXT") matches one mask line: "?" matches
    // any one character, a mask matches every extension that is a leading part of it, an empty
    // extension matches every mask, and there is no "*".
    static bool MatchExt(const std::string& ext, const std::string& mask);
    // The extension of `name`: from its last "." to the end, empty when a "/" follows that dot
    // or there is none.
    static std::string ExtractFileExt(const std::string& name);

private:
    // Whether the item, a file (not a folder), passes the masks.
    bool Passes(LPCITEMIDLIST item) const;
    std::unique_ptr<TListItem> MakeEntry(IdListPtr item, SFGAOF attributes, IShellIcon* icons,
                                         const std::string& dateSeparator,
                                         const std::string& timeSeparator) const;

    IShellFolder* folder_;
    LPCITEMIDLIST folderList_;
    std::vector<std::string> masks_;
};
