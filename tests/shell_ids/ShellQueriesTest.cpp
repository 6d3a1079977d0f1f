/*
 * Checks how GetShellDisplayName and CompareShellItems turn a folder's raw answers into a string
 * and an int. Each row scripts a FakeFolder, makes one call and compares the result. For names,
 * the count of task allocator blocks is compared as well, because a folder may answer with a
 * string that the caller has to free.
 */
#include "shell_ids/ShellQueries.h"

#include "FakeFolder.h"
#include "platform/com/TaskAllocator.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// The block passes to whoever receives the STRRET; the + 1 makes room for the terminating null.
char16_t* taskString(const std::u16string& text) {
    auto* s = static_cast<char16_t*>(CoTaskMemAlloc((text.size() + 1) * sizeof(char16_t)));
    std::memcpy(s, text.c_str(), (text.size() + 1) * sizeof(char16_t));
    return s;
}

// An item whose bytes hold a name at offset 4: 08 00 'x' 'x' 'a' 'b' 0 ...
const std::uint8_t item[] = {9, 0, 'x', 'x', 'a', 'b', 'c', 0, 'z', 0, 0};

struct NameCase {
    const char* name;
    std::function<HRESULT(STRRET*)> answer;
    bool ok;
    std::string expected;
};

TEST(GetShellDisplayName, EveryAnswerForm) {
    const NameCase cases[] = {
        {"Wide",
         [](STRRET* r) {
             r->uType = STRRET_WSTR;
             // The lone unit U+DCE9 stands for the undecodable byte E9 and must come back as that
             // byte, while é becomes its two UTF-8 bytes.
             r->pOleStr = taskString(u"Caf\u00e9 \xdce9");
             return S_OK;
         },
         true, "Caf\xc3\xa9 \xe9"},
        {"WideNull",
         [](STRRET* r) {
             r->uType = STRRET_WSTR;
             // A null wide string still counts as success and gives an empty name.
             r->pOleStr = nullptr;
             return S_OK;
         },
         true, ""},
        {"Offset",
         [](STRRET* r) {
             r->uType = STRRET_OFFSET;
             // Counted from the start of the item, size field included: 4 skips the two size bytes
             // and "xx", and the name "abc" ends at the null.
             r->uOffset = 4;
             return S_OK;
         },
         true, "abc"},
        {"CString",
         [](STRRET* r) {
             r->uType = STRRET_CSTR;
             std::strcpy(r->cStr, "Home");
             return S_OK;
         },
         true, "Home"},
        {"CStringFull260",
         [](STRRET* r) {
             r->uType = STRRET_CSTR;
             // Fills 260 bytes with no terminating null, so the reader has to stop at 260 by
             // itself.
             std::memset(r->cStr, 'q', 260);
             return S_OK;
         },
         true, std::string(260, 'q')},
        {"UnknownForm",
         [](STRRET* r) {
             r->uType = 7;
             std::strcpy(r->cStr, "x");
             return S_OK;
         },
         false, ""},
        {"SFalse",
         [](STRRET* r) {
             r->uType = STRRET_CSTR;
             std::strcpy(r->cStr, "x");
             // S_FALSE is a success code to the SUCCEEDED macro, yet here anything but S_OK means
             // no name.
             return S_FALSE;
         },
         false, ""},
        {"Failure", [](STRRET*) { return E_FAIL; }, false, ""},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        const long before = platform::TaskAllocator::instance().liveBlocks();
        auto* folder = new FakeFolder;
        folder->displayName = c.answer;
        // Shows that the failing rows clear the output instead of leaving it alone.
        std::string name = "stale";
        EXPECT_EQ(GetShellDisplayName(folder, reinterpret_cast<LPCITEMIDLIST>(item), SHGDN_INFOLDER,
                                      name),
                  c.ok);
        EXPECT_EQ(name, c.expected);
        EXPECT_EQ(platform::TaskAllocator::instance().liveBlocks(), before)
            << "a wide answer's string is freed";
        folder->Release();
    }
}

TEST(CompareShellItems, LowSixteenBitsSignedAndMinusOneOnFailure) {
    // The low 16 bits are read as signed: 0xFFFF gives -1 and 0x8000 gives -32768. E_INVALIDARG
    // ends in 0x0057, which would read as 87, so a failure must be caught before the bits are
    // taken.
    const struct {
        const char* name;
        HRESULT folderAnswer;
        int expected;
    } cases[] = {
        {"Same", 0, 0},          {"Before", 0xFFFF, -1},        {"After", 1, 1},
        {"Far", 0x8000, -32768}, {"Failure", E_INVALIDARG, -1},
    };
    const std::uint8_t a[] = {0, 0};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* folder = new FakeFolder;
        folder->compareResult = c.folderAnswer;
        EXPECT_EQ(CompareShellItems(folder, reinterpret_cast<LPCITEMIDLIST>(a),
                                    reinterpret_cast<LPCITEMIDLIST>(a)),
                  c.expected);
        folder->Release();
    }
}

} // namespace
