/*
 * Checks the item list operations byte by byte and block by block. The lists are plain byte
 * vectors: each identifier starts with a two-byte little-endian size that counts itself, and a
 * zero size ends the list. The fixture hands a counting allocator to a ShellState, and the
 * operations under test then allocate from it, so a test can compare the number of live blocks
 * after each call and make chosen requests fail. Results go back through ShellFree before the next
 * case, because each case expects to start from zero live blocks.
 */
#include "shell_ids/IdList.h"

#include "platform/com/TaskAllocator.h"
#include "shell_ids/ShellState.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// 04 00 41 42  06 00 43 44 45 46  00 00: two identifiers, size 12.
const Bytes example = {4, 0, 0x41, 0x42, 6, 0, 0x43, 0x44, 0x45, 0x46, 0, 0};
const Bytes empty = {0, 0};
const Bytes first = {4, 0, 0x41, 0x42, 0, 0};
// first and last are the two identifiers of example, each with its own terminator, so joining them
// drops one: 6 + 8 - 2 = 12 bytes.
const Bytes last = {6, 0, 0x43, 0x44, 0x45, 0x46, 0, 0};
// Identifiers of 4, 3 and 5 bytes; the odd sizes put the later ones at unaligned offsets, 7 among
// them.
const Bytes three = {4, 0, 1, 2, 3, 0, 9, 5, 0, 7, 7, 7, 0, 0};

LPCITEMIDLIST L(const Bytes& b) {
    return reinterpret_cast<LPCITEMIDLIST>(b.data());
}

// Takes the length from IDListSize, terminator included, so a missing or doubled terminator shows
// up as a difference in the compared bytes.
Bytes bytesOf(LPCITEMIDLIST list) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(list);
    return Bytes(p, p + IDListSize(list));
}

// An allocator that counts its live blocks and can be told to fail from the n-th request on.
class CountingMalloc final : public ComObject<IMalloc> {
public:
    void* Alloc(std::size_t size) override {
        // Requests are counted only while failFrom is not negative. With failFrom = 1 the first
        // request (number 0) succeeds and each later one gets null.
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
    long live = 0;
    int failFrom = -1;
    int requests = 0;
};

class IdListTest : public testing::Test {
protected:
    // malloc_ is declared before state_ because state_ is built from it; there is no desktop
    // folder here.
    IdListTest() : malloc_(new CountingMalloc), state_(malloc_, nullptr) {}
    // Gives up the fixture's own reference. state_ is destroyed after this body and still needs
    // the allocator until then, which its own reference provides.
    ~IdListTest() override { malloc_->Release(); }
    CountingMalloc* malloc_;
    ShellState state_;
};

struct MakeCase {
    const char* name;
    std::function<LPITEMIDLIST()> make;
    const Bytes* expected; // null: the result is null
};

TEST_F(IdListTest, OperationsThatMakeListsGiveExactBytesAndOneBlock) {
    const MakeCase cases[] = {
        {"CopyFirstOfExample", [] { return CopyFirstItemID(L(example)); }, &first},
        {"CopyFirstOfEmpty", [] { return CopyFirstItemID(L(empty)); }, &empty},
        {"CopyFirstOfNull", [] { return CopyFirstItemID(nullptr); }, nullptr},
        {"ConcatNullNull", [] { return ConcatIDLists(nullptr, nullptr); }, &empty},
        {"ConcatANull", [] { return ConcatIDLists(L(example), nullptr); }, &example},
        {"ConcatNullB", [] { return ConcatIDLists(nullptr, L(example)); }, &example},
        {"ConcatEmptyB", [] { return ConcatIDLists(L(empty), L(example)); }, &example},
        {"ConcatFirstLast", [] { return ConcatIDLists(L(first), L(last)); }, &example},
        {"ParentOfExample", [] { return ParentIDList(L(example)); }, &first},
        {"ParentOfOneItem", [] { return ParentIDList(L(first)); }, nullptr},
        {"ParentOfEmpty", [] { return ParentIDList(L(empty)); }, nullptr},
        {"ParentOfNull", [] { return ParentIDList(nullptr); }, nullptr},
        {"LastOfExample", [] { return LastItemID(L(example)); }, &last},
        {"LastOfEmpty", [] { return LastItemID(L(empty)); }, &empty},
        {"LastOfNull", [] { return LastItemID(nullptr); }, nullptr},
    };
    for (const MakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        LPITEMIDLIST r = c.make();
        if (!c.expected) {
            EXPECT_EQ(r, nullptr);
            // A null result must not hide a block that was allocated on the way to it.
            EXPECT_EQ(malloc_->live, 0);
            continue;
        }
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(bytesOf(r), *c.expected);
        EXPECT_EQ(malloc_->live, 1) << "exactly the result stays allocated";
        ShellFree(r);
        EXPECT_EQ(malloc_->live, 0);
    }
}

TEST_F(IdListTest, ParentOfThreeItemsKeepsTwoAndFreesEveryStep) {
    LPITEMIDLIST r = ParentIDList(L(three));
    // The last identifier (5 bytes) goes: 4 + 3 bytes and a new terminator make 9. The single live
    // block shows that intermediate copies were freed.
    EXPECT_EQ(bytesOf(r), (Bytes{4, 0, 1, 2, 3, 0, 9, 0, 0}));
    EXPECT_EQ(malloc_->live, 1);
    ShellFree(r);
}

TEST_F(IdListTest, SizesAndSteps) {
    EXPECT_EQ(IDListSize(nullptr), 0u);
    EXPECT_EQ(IDListSize(L(empty)), 2u);
    EXPECT_EQ(IDListSize(L(example)), 12u);
    const auto* base = example.data();
    const auto* second = reinterpret_cast<const std::uint8_t*>(NextItemID(L(example)));
    EXPECT_EQ(second, base + 4);
    // The second identifier starts at 4 and is 6 bytes long, so offset 10 holds the terminator:
    // the last identifier has no next one, and the answer is null rather than a pointer to the
    // terminator.
    EXPECT_EQ(NextItemID(reinterpret_cast<LPCITEMIDLIST>(second)), nullptr);
    EXPECT_EQ(NextItemID(reinterpret_cast<LPCITEMIDLIST>(base + 10)), nullptr) << "terminator";
    EXPECT_EQ(NextItemID(L(empty)), nullptr);
}

// Copies of `b` in blocks of the allocator, or null.
LPITEMIDLIST owned(const Bytes* b) {
    // Joining null with a list yields a plain copy, which ConcatIDListsAndFree may then free; the
    // static byte vectors must never reach ShellFree.
    return b ? ConcatIDLists(nullptr, L(*b)) : nullptr;
}

TEST_F(IdListTest, ConcatAndFreeFreesBothInputsInEveryCase) {
    struct Case {
        const char* name;
        const Bytes* a;
        const Bytes* b;
        bool allocationFails;
        const Bytes* expected;
    };
    const Case cases[] = {
        {"Both", &first, &last, false, &example},
        {"ANull", nullptr, &last, false, &last},
        {"BNull", &first, nullptr, false, &first},
        {"BothNull", nullptr, nullptr, false, &empty},
        {"AllocationFails", &first, &last, true, nullptr},
        {"AllocationFailsBNull", &first, nullptr, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The inputs allocate too, so they are made before failures are switched on.
        LPITEMIDLIST a = owned(c.a);
        LPITEMIDLIST b = owned(c.b);
        malloc_->failFrom = c.allocationFails ? 0 : -1;
        // Restarts the numbering, so that a failFrom of 0 refuses the very first request of the
        // call under test.
        malloc_->requests = 0;
        LPITEMIDLIST r = ConcatIDListsAndFree(a, b);
        malloc_->failFrom = -1;
        if (c.expected) {
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(bytesOf(r), *c.expected);
        } else {
            EXPECT_EQ(r, nullptr);
        }
        // Both inputs must be gone even when the join failed: a caller that gets null has nothing
        // left to free.
        EXPECT_EQ(malloc_->live, r ? 1 : 0);
        ShellFree(r);
    }
}

TEST_F(IdListTest, FailedAllocationsGiveNullAndLeakNothing) {
    const std::function<LPITEMIDLIST()> makers[] = {
        [] { return CopyFirstItemID(L(example)); }, [] { return ConcatIDLists(L(first), L(last)); },
        [] { return LastItemID(L(example)); }, [] { return ParentIDList(L(three)); }};
    // Fail the first, then the second, ... request, so every step of every operation fails once.
    for (int failAt = 0; failAt < 4; ++failAt) {
        for (const auto& make : makers) {
            malloc_->failFrom = failAt;
            malloc_->requests = 0;
            LPITEMIDLIST r = make();
            // More requests than failAt means at least one was refused, and the result must then
            // be null. An operation that needed fewer was never refused, so just its live blocks
            // are checked.
            if (malloc_->requests > failAt) {
                EXPECT_EQ(r, nullptr) << "fail at " << failAt;
            }
            EXPECT_EQ(malloc_->live, r ? 1 : 0) << "fail at " << failAt;
            ShellFree(r);
        }
    }
}

TEST_F(IdListTest, ShellAllocZeroFillsAndRefusesNegativeSizes) {
    auto* block = static_cast<std::uint8_t*>(ShellAlloc(16));
    ASSERT_NE(block, nullptr);
    // CountingMalloc takes its blocks from std::malloc, which doesn't clear them, so the zeros
    // have to come from ShellAlloc.
    EXPECT_EQ(std::count(block, block + 16, 0), 16);
    ShellFree(block);
    EXPECT_EQ(ShellAlloc(-1), nullptr);
    ShellFree(nullptr);
    EXPECT_EQ(malloc_->live, 0);
}

TEST(IdListWithoutShell, NoAllocatorGivesNull) {
    // With a null allocator, even the join of two nulls, which otherwise gives an empty list, has
    // to return null.
    ShellState state(nullptr, nullptr);
    EXPECT_EQ(ShellAlloc(4), nullptr);
    EXPECT_EQ(ConcatIDLists(nullptr, nullptr), nullptr);
}

} // namespace
