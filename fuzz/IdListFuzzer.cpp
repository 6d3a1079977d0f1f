// The item-identifier list operations on well-formed lists of any shape built from the input:
// each input byte pair gives one identifier's data length (0 to 255, so zero-length data and
// long runs of identifiers occur), the data bytes come from the rest of the input. The results
// are compared with a plain model of the identifiers, and a counting allocator, told by the
// first byte to fail from some request on, shows that every block made is freed exactly once.
#include "FuzzCheck.h"
#include "platform/com/ComObject.h"
#include "shell_ids/IdList.h"
#include "shell_ids/ShellState.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Model = std::vector<Bytes>; // the data of each identifier

class CountingMalloc final : public ComObject<IMalloc> {
public:
    void* Alloc(std::size_t size) override {
        if (failFrom >= 0 && requests++ >= failFrom)
            return nullptr;
        ++live;
        return std::malloc(size);
    }
    void Free(void* block) override {
        if (block) {
            --live;
            std::free(block);
        }
    }
    ULONG Release() override { return 1; }
    long live = 0;
    int failFrom = -1;
    int requests = 0;
};

Bytes encode(const Model& model) {
    Bytes list;
    for (const Bytes& data : model) {
        const std::size_t cb = data.size() + 2;
        list.push_back(static_cast<std::uint8_t>(cb & 0xFF));
        list.push_back(static_cast<std::uint8_t>(cb >> 8));
        list.insert(list.end(), data.begin(), data.end());
    }
    list.push_back(0);
    list.push_back(0);
    return list;
}

LPCITEMIDLIST L(const Bytes& b) {
    return reinterpret_cast<LPCITEMIDLIST>(b.data());
}

Bytes bytesOf(LPCITEMIDLIST list) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(list);
    return Bytes(p, p + IDListSize(list));
}

// A made list is either null (only when allocation failed) or exactly `expected`; it is freed.
void checkMade(LPITEMIDLIST made, const Bytes& expected, bool mayFail, const char* what) {
    if (!made) {
        fuzzCheck(mayFail, what);
        return;
    }
    fuzzCheck(bytesOf(made) == expected, what);
    ShellFree(made);
}

Model slice(const Model& m, std::size_t from, std::size_t to) {
    return Model(m.begin() + static_cast<std::ptrdiff_t>(from),
                 m.begin() + static_cast<std::ptrdiff_t>(to));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    CountingMalloc malloc;
    malloc.failFrom = data[0] < 0xF0 ? -1 : data[0] - 0xF0;
    const std::size_t split = data[1];
    data += 2, size -= 2;

    // The first input half gives the shapes, the second the data bytes (reused cyclically).
    Model models[2];
    std::size_t pos = 0;
    for (int which = 0; which < 2; ++which) {
        const std::size_t end = which == 0 ? std::min(split, size) : size;
        for (; pos < end; ++pos) {
            Bytes item(data[pos]);
            for (std::size_t k = 0; k < item.size(); ++k)
                item[k] = data[(pos + k) % size];
            models[which].push_back(std::move(item));
        }
    }
    const Model& a = models[0];
    const Model& b = models[1];
    const Bytes la = encode(a), lb = encode(b);
    const bool mayFail = malloc.failFrom >= 0;
    {
        ShellState state(&malloc, nullptr);

        fuzzCheck(IDListSize(L(la)) == la.size(), "IDListSize counts every byte");
        std::size_t walked = 0;
        if (!a.empty())
            for (LPCITEMIDLIST item = L(la); item; item = NextItemID(item))
                ++walked;
        fuzzCheck(walked == a.size(), "NextItemID visits each identifier once");

        checkMade(CopyFirstItemID(L(la)), encode(slice(a, 0, a.empty() ? 0 : 1)), mayFail,
                  "CopyFirstItemID copies the first identifier");
        checkMade(LastItemID(L(la)), encode(slice(a, a.empty() ? 0 : a.size() - 1, a.size())),
                  mayFail, "LastItemID copies the last identifier");
        Model ab = a;
        ab.insert(ab.end(), b.begin(), b.end());
        checkMade(ConcatIDLists(L(la), L(lb)), encode(ab), mayFail,
                  "ConcatIDLists joins both lists");
        checkMade(ConcatIDLists(nullptr, L(lb)), lb, mayFail, "ConcatIDLists with null copies");
        if (a.size() >= 2)
            checkMade(ParentIDList(L(la)), encode(slice(a, 0, a.size() - 1)), mayFail,
                      "ParentIDList drops the last identifier");
        else
            fuzzCheck(ParentIDList(L(la)) == nullptr, "ParentIDList of a short list is null");

        auto* ownA = static_cast<ITEMIDLIST*>(ShellAlloc(static_cast<std::int32_t>(la.size())));
        auto* ownB = static_cast<ITEMIDLIST*>(ShellAlloc(static_cast<std::int32_t>(lb.size())));
        if (ownA)
            std::memcpy(ownA, la.data(), la.size());
        if (ownB)
            std::memcpy(ownB, lb.data(), lb.size());
        LPITEMIDLIST joined = ConcatIDListsAndFree(ownA, ownB);
        if (ownA && ownB)
            checkMade(joined, encode(ab), mayFail, "ConcatIDListsAndFree joins both lists");
        else
            ShellFree(joined);
    }
    fuzzCheck(malloc.live == 0, "every block made is freed");
    return 0;
}
