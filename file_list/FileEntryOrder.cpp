#include "file_list/FileEntryOrder.h"

#include "file_list/TFileListModel.h"
#include "platform/com/ComPtr.h"
#include "platform/shell/ShellSortKey.h"
#include "platform/text/TextOrder.h"
#include "shell_ids/ShellQueries.h"

#include <numeric>
#include <string>
#include <string_view>
#include <vector>

void FileEntryOrder::ByName(TFileListModel& entries, IShellFolder* folder, std::int32_t direction) {
    // The folder's order of the lists. Where the folder lays its order out as keys, each entry's
    // key is made once, all of them side by side in one buffer, and the comparisons only compare
    // bytes; otherwise the folder compares every pair of lists.
    const auto count = static_cast<std::size_t>(entries.Count());
    std::string keys;
    std::vector<std::size_t> ends; // keys[i] ends at ends[i] and begins where keys[i - 1] ends
    ends.reserve(count);
    std::string key;
    for (std::size_t row = 0; row < count; ++row) {
        if (!platform::shellSortKeyOf(folder, entries.Item(static_cast<int>(row))->Data.get(),
                                      key)) {
            ends.clear();
            break;
        }
        keys += key;
        ends.push_back(keys.size());
    }
    if (ends.size() == count) {
        const auto keyOf = [&keys, &ends](std::size_t row) {
            const std::size_t begin = row == 0 ? 0 : ends[row - 1];
            return std::string_view(keys).substr(begin, ends[row] - begin);
        };
        std::vector<std::size_t> order(count);
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&keyOf, direction](std::size_t a, std::size_t b) {
                             const int byKey = keyOf(a).compare(keyOf(b));
                             return direction > 0 ? byKey < 0 : byKey > 0;
                         });
        entries.Reorder(order);
        return;
    }
    std::vector<LPCITEMIDLIST> lists;
    lists.reserve(count);
    for (std::size_t row = 0; row < count; ++row)
        lists.push_back(entries.Item(static_cast<int>(row))->Data.get());
    entries.SortRows([&lists, folder, direction](std::size_t a, std::size_t b) {
        return CompareShellItems(folder, lists[a], lists[b]) * direction;
    });
}

void FileEntryOrder::BySubItem(TFileListModel& entries, int column, std::int32_t direction) {
    // The order TFileView::CompareBySubItem gives, with each text's collation key made once instead
    // of at every comparison; the text itself after its key breaks the ties as lstrcmpA does.
    const auto text = static_cast<std::size_t>(column - 1);
    std::vector<std::string> keys;
    keys.reserve(static_cast<std::size_t>(entries.Count()));
    for (int row = 0; row < entries.Count(); ++row) {
        const std::string& shown = entries.Item(row)->SubItems[text];
        keys.push_back(platform::textSortKey(shown.c_str()) + '\0' + shown);
    }
    entries.SortRows([&keys, direction](std::size_t a, std::size_t b) {
        const int order = keys[a].compare(keys[b]);
        return ((order > 0) - (order < 0)) * direction;
    });
}
