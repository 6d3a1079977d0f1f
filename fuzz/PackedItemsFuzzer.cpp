// TContextMenuEx::Popup unpacking well-formed packed item lists of any shape built from the
// input: the count asked for (0 to 1100, across the 1024 bound), the identifiers present (0 to
// 1100) and each identifier's data length (0 to 255) come from the input. A stand-in parent
// folder records the copies it is handed and refuses to make a menu, so no menu ever shows.
// Properties: the folder is asked exactly when 1 <= count <= 1024 and count identifiers are
// present, with count exact one-item copies; the task allocator's live blocks are back where
// they were after every call.
#include "FuzzCheck.h"
#include "platform/com/ComObject.h"
#include "platform/com/TaskAllocator.h"
#include "shell_ids/ShellState.h"
#include "shell_menu/TContextMenuEx.h"

#include <QApplication>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

class RecordingFolder final : public ComObject<IShellFolder> {
public:
    HRESULT ParseDisplayName(HWND, IBindCtx*, const char16_t*, ULONG*, LPITEMIDLIST*,
                             ULONG*) override {
        return E_NOTIMPL;
    }
    HRESULT EnumObjects(HWND, SHCONTF, IEnumIDList**) override { return E_NOTIMPL; }
    HRESULT BindToObject(LPCITEMIDLIST, IBindCtx*, REFIID, void**) override { return E_NOTIMPL; }
    HRESULT CompareIDs(LPARAM, LPCITEMIDLIST, LPCITEMIDLIST) override { return E_NOTIMPL; }
    HRESULT GetAttributesOf(UINT, LPCITEMIDLIST*, SFGAOF*) override { return E_NOTIMPL; }
    HRESULT GetUIObjectOf(HWND, UINT count, LPCITEMIDLIST* items, REFIID, UINT*,
                          void** object) override {
        *object = nullptr;
        asked = true;
        copies.clear();
        for (UINT k = 0; k < count; ++k) {
            const auto* p = reinterpret_cast<const std::uint8_t*>(items[k]);
            const std::size_t cb = static_cast<std::size_t>(p[0] | p[1] << 8);
            copies.emplace_back(p, p + cb + 2);
        }
        return E_FAIL;
    }
    HRESULT GetDisplayNameOf(LPCITEMIDLIST, SHGDNF, STRRET*) override { return E_NOTIMPL; }
    HRESULT SetNameOf(HWND, LPCITEMIDLIST, const char16_t*, SHGDNF, LPITEMIDLIST*) override {
        return E_NOTIMPL;
    }
    ULONG Release() override { return 1; }

    bool asked = false;
    std::vector<Bytes> copies; // each copy with its terminator
};

// Made once and never destroyed: Qt cannot be torn down from the exit handlers that run them.
QApplication* application;
QWidget* owner;
ShellState* shellState;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(*argc, *argv);
    shellState = new ShellState;
    owner = new QWidget;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    const int count = (data[0] | data[1] << 8) % 1101;
    const std::size_t present = static_cast<std::size_t>(data[2] | data[3] << 8) % 1101;
    data += 4, size -= 4;

    Bytes packed;
    std::vector<Bytes> expected;
    for (std::size_t i = 0; i < present; ++i) {
        const std::size_t length = size ? data[i % size] : 0;
        Bytes item = {static_cast<std::uint8_t>((length + 2) & 0xFF),
                      static_cast<std::uint8_t>((length + 2) >> 8)};
        for (std::size_t k = 0; k < length; ++k)
            item.push_back(data[(i + k + 1) % size]);
        packed.insert(packed.end(), item.begin(), item.end());
        item.push_back(0);
        item.push_back(0);
        expected.push_back(std::move(item));
    }
    packed.push_back(0);
    packed.push_back(0);

    RecordingFolder folder;
    TContextMenuEx component;
    const long live = platform::TaskAllocator::instance().liveBlocks();
    const bool shown = component.Popup(
        owner, &folder, reinterpret_cast<LPCITEMIDLIST>(packed.data()), count, QPoint(0, 0));
    fuzzCheck(!shown, "no menu is shown when the folder makes none");
    fuzzCheck(platform::TaskAllocator::instance().liveBlocks() == live,
              "every copy of an item is freed");
    const bool accepted = count >= 1 && count <= 1024 && present >= static_cast<std::size_t>(count);
    fuzzCheck(folder.asked == accepted, "the folder is asked exactly for acceptable lists");
    if (accepted) {
        expected.resize(static_cast<std::size_t>(count));
        fuzzCheck(folder.copies == expected, "the folder gets one exact copy of each item");
    }
    return 0;
}
