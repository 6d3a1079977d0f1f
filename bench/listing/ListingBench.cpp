// Lists one folder as the file list fills itself: enumerate every item (hidden ones included),
// ask for the path, parsing name, attributes, in-folder name, icon index, find data (size and
// local date texts) and type name of each, sort by the folder's order, and write one line per
// item to stdout. Usage: listing_bench FOLDER
#include "platform/shell/IShellIcon.h"
#include "platform/shell/ShellApi.h"
#include "platform/text/WideText.h"
#include "shell_ids/IdList.h"
#include "shell_ids/ShellQueries.h"
#include "shell_ids/ShellState.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Entry {
    IdListPtr item;
    std::string caption, size, kind, date;
    // Stays -1 until an index is found; main takes that as the sign to ask the slower way.
    int icon = -1;
    bool link = false;
};

// Counts whole kilobytes plus one, so 0 bytes give 1KB and 1024 bytes give 2KB, right-aligned to
// eight digits. The high half is widened before the shift, since shifting a 32-bit value by 32 is
// undefined.
std::string sizeText(const WIN32_FIND_DATAA& found) {
    const unsigned long long bytes =
        (static_cast<unsigned long long>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
    char text[32];
    std::snprintf(text, sizeof text, "%8lluKB", bytes / 1024 + 1);
    return text;
}

// Unpacks the DOS date and time words: date 22639 is year 44 after 1980, month 3, day 15, and time
// 28064 is 13:45, giving "2024/03/15 13:45". The text is empty when either conversion fails.
std::string dateText(const WIN32_FIND_DATAA& found) {
    FILETIME local{};
    WORD date = 0, time = 0;
    if (!FileTimeToLocalFileTime(&found.ftLastWriteTime, &local) ||
        !FileTimeToDosDateTime(&local, &date, &time))
        return {};
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d", 1980 + (date >> 9),
                  (date >> 5) & 15, date & 31, time >> 11, (time >> 5) & 63);
    return text;
}

} // namespace

// Exits with 2 on wrong usage and 1 when the folder cannot be parsed or listed; an empty folder
// prints nothing and gives 0.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: listing_bench FOLDER\n");
        return 2;
    }
    // Must come before the application object, which reads the variable as it is built. A platform
    // the user set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ShellState state;

    LPITEMIDLIST parsed = nullptr;
    const std::u16string wide = platform::toWide(argv[1]);
    if (FAILED(DesktopFolder->ParseDisplayName(nullptr, nullptr, wide.c_str(), nullptr, &parsed,
                                               nullptr))) {
        std::fprintf(stderr, "listing_bench: cannot parse %s\n", argv[1]);
        return 1;
    }
    IdListPtr folderList(parsed);
    ComPtr<IShellFolder> folder;
    ComPtr<IEnumIDList> walk;
    // The order matters: the enumeration runs only once the bind has filled folder.
    if (FAILED(DesktopFolder->BindToObject(folderList.get(), nullptr, IID_IShellFolder,
                                           folder.putVoid())) ||
        FAILED(folder->EnumObjects(
            nullptr, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN, walk.put()))) {
        std::fprintf(stderr, "listing_bench: cannot list %s\n", argv[1]);
        return 1;
    }
    ComPtr<IShellIcon> icons = ComPtr<IShellIcon>::queryFrom(folder.get());

    std::vector<Entry> entries;
    LPITEMIDLIST item = nullptr;
    std::string path;
    while (walk->Next(1, &item, nullptr) == S_OK) {
        Entry entry;
        // Owned from here on, so that the skip below frees it too; the raw pointer stays usable
        // for the rest of the pass.
        entry.item.reset(item);
        // An item without a file system path gets no output line.
        if (!SHGetPathFromIDListA(item, path))
            continue;
        std::string parsingName;
        GetShellDisplayName(folder.get(), item, SHGDN_FORPARSING, parsingName);
        // In and out: the bits set here are the ones asked about, and the call leaves those the
        // item has.
        SFGAOF attributes = SFGAO_FOLDER | SFGAO_LINK;
        LPCITEMIDLIST items[] = {item};
        folder->GetAttributesOf(1, items, &attributes);
        GetShellDisplayName(folder.get(), item, SHGDN_INFOLDER, entry.caption);
        if (icons)
            icons->GetIconOf(item, GIL_FORSHELL, &entry.icon);
        // Reached when the folder offers no icon interface or it gave no index. This query takes a
        // full ID list, so the folder's and the item's are joined first.
        if (entry.icon == -1) {
            IdListPtr absolute(ConcatIDLists(folderList.get(), item));
            entry.icon = GetShellIconIndex(absolute.get(), SHGFI_SYSICONINDEX | SHGFI_SMALLICON);
        }
        entry.link = (attributes & SFGAO_LINK) != 0;
        WIN32_FIND_DATAA found{};
        // On failure size and date stay empty, but the item is still listed.
        if (SUCCEEDED(
                SHGetDataFromIDListA(folder.get(), item, SHGDFIL_FINDDATA, &found, sizeof found))) {
            entry.size = sizeText(found);
            entry.date = dateText(found);
        }
        SHFILEINFOA info{};
        if (SHGetFileInfoA(item, 0, &info, sizeof info, SHGFI_TYPENAME | SHGFI_PIDL))
            entry.kind = info.szTypeName;
        entries.push_back(std::move(entry));
    }
    // The list control sorts its items in place, as pointers.
    std::vector<const Entry*> order;
    order.reserve(entries.size());
    // Pointers are taken only now that entries is complete, because a growing vector would move
    // its elements and leave them dangling.
    for (const Entry& e : entries)
        order.push_back(&e);
    std::sort(order.begin(), order.end(), [&](const Entry* a, const Entry* b) {
        return CompareShellItems(folder.get(), a->item.get(), b->item.get()) < 0;
    });
    for (const Entry* e : order)
        std::printf("%s\t%s\t%s\t%s\t%d\n", e->caption.c_str(), e->size.c_str(), e->kind.c_str(),
                    e->date.c_str(), e->icon);
    // Frees the ID lists; the pointers in order dangle from here on and must not be read.
    entries.clear();
    return 0;
}
