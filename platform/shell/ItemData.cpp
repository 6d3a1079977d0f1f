/*
 * Packs an ItemData into the bytes of one item identifier and reads such bytes back into an
 * ItemView. Writer appends the fields and Reader takes them in the same order, so encodeItemBytes
 * and decodeItem must change together. encodeItem passes the bytes to listFromBytes, which adds
 * the list terminator. A decoded view copies the numbers, but its strings and sort key point into
 * the identifier.
 */
#include "platform/shell/ItemData.h"

#include "platform/com/TaskAllocator.h"
#include "platform/text/TextOrder.h"
#include "platform/text/WideText.h"

#include <cstring>

namespace platform {
namespace {

constexpr std::uint8_t magic = 0xE7;
constexpr std::size_t factsSize = 8 + 8 + 4 + 8 + 8 + 4 + 4;

class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}
    template <class T> void put(T value) {
        char bytes[sizeof(T)];
        // Fields lie at unaligned offsets, so they are copied bytewise here and in Reader::get.
        std::memcpy(bytes, &value, sizeof(T));
        out_.append(bytes, sizeof(T));
    }
    void text(std::string_view s) {
        // A string over 65535 bytes would wrap its length, but the total is then over the limit in
        // encodeItemBytes, which returns nothing.
        put(static_cast<std::uint16_t>(s.size()));
        out_.append(s);
        out_ += '\0';
    }

private:
    std::string& out_;
};

class Reader {
public:
    Reader(const std::uint8_t* p, std::size_t size) : p_(p), size_(size) {}
    template <class T> bool get(T& value) {
        if (pos_ + sizeof(T) > size_)
            return false;
        std::memcpy(&value, p_ + pos_, sizeof(T));
        pos_ += sizeof(T);
        return true;
    }
    bool text(std::string_view& s, std::uint16_t& offset) {
        std::uint16_t length = 0;
        // The 1 is for the NUL, which must be present: callers use the name as a C string through
        // nameOffset.
        if (!get(length) || pos_ + length + 1 > size_ || p_[pos_ + length] != 0)
            return false;
        offset = static_cast<std::uint16_t>(pos_);
        s = {reinterpret_cast<const char*>(p_ + pos_), length};
        pos_ += length + 1;
        return true;
    }
    std::string_view rest() const {
        return {reinterpret_cast<const char*>(p_ + pos_), size_ - pos_};
    }
    std::size_t position() const { return pos_; }

private:
    const std::uint8_t* p_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

} // namespace

std::string encodeItemBytes(const ItemData& item) {
    std::string bytes;
    bytes.reserve(64 + item.name.size() * 2);
    Writer w(bytes);
    w.put(std::uint16_t(0)); // cb, filled in below
    w.put(magic);
    w.put(static_cast<std::uint8_t>(item.kind));
    w.put(item.flags);
    if (item.flags & itemflag::hasFacts) {
        w.put(item.facts.size);
        w.put(item.facts.modifiedSeconds);
        w.put(item.facts.modifiedNanoseconds);
        w.put(item.facts.changedSeconds);
        w.put(item.facts.accessedSeconds);
        w.put(item.facts.linkCount);
        w.put(item.facts.mode);
    }
    w.text(item.name);
    w.text(item.label);
    if (item.flags & itemflag::symlink)
        w.text(item.target);
    // Items sort by what is shown: a link file's or volume's label when it has one, else its name.
    const std::string& shown = item.label.empty() ? item.name : item.label;
    bytes += naturalSortKey(toWide(shown));
    // cb is 16 bits wide, so larger identifiers cannot be expressed.
    if (bytes.size() > 0xFFFF - 2)
        return {};
    setItemIdSize(bytes.data(), static_cast<std::uint16_t>(bytes.size()));
    return bytes;
}

LPITEMIDLIST encodeItem(const ItemData& item) {
    const std::string bytes = encodeItemBytes(item);
    return bytes.empty() ? nullptr : listFromBytes(bytes);
}

LPITEMIDLIST listFromBytes(const std::string& bytes) {
    auto* list = static_cast<std::uint8_t*>(CoTaskMemAlloc(bytes.size() + 2));
    if (!list)
        return nullptr;
    std::memcpy(list, bytes.data(), bytes.size());
    // The two zero bytes are the terminator's cb; empty input thus gives an empty list.
    list[bytes.size()] = 0;
    list[bytes.size() + 1] = 0;
    return reinterpret_cast<LPITEMIDLIST>(list);
}

bool decodeItem(const void* id, ItemView& view) {
    const std::uint16_t cb = itemIdSize(id);
    // Two bytes of cb, then magic, kind and flags make 5. This also turns away a terminator, whose
    // cb is 0, and lets the first read go unchecked.
    if (cb < 5)
        return false;
    Reader r(static_cast<const std::uint8_t*>(id), cb);
    std::uint16_t size = 0;
    std::uint8_t mark = 0, kind = 0;
    r.get(size);
    if (!r.get(mark) || mark != magic || !r.get(kind) || kind < 1 || kind > 4 || !r.get(view.flags))
        return false;
    view.kind = static_cast<ItemKind>(kind);
    view.facts = {};
    if (view.flags & itemflag::hasFacts) {
        // One check covers the seven reads below. With facts the name length is at 5 + 44 = 49 and
        // nameOffset is 51; without them nameOffset is 7.
        if (r.position() + factsSize > cb)
            return false;
        r.get(view.facts.size);
        r.get(view.facts.modifiedSeconds);
        r.get(view.facts.modifiedNanoseconds);
        r.get(view.facts.changedSeconds);
        r.get(view.facts.accessedSeconds);
        r.get(view.facts.linkCount);
        r.get(view.facts.mode);
    }
    std::uint16_t labelOffset = 0;
    if (!r.text(view.name, view.nameOffset) || !r.text(view.label, labelOffset))
        return false;
    view.target = {};
    std::uint16_t targetOffset = 0;
    if ((view.flags & itemflag::symlink) && !r.text(view.target, targetOffset))
        return false;
    // The sort key has no stored length: it is whatever remains up to cb, so it must stay the last
    // field.
    view.sortKey = r.rest();
    return true;
}

} // namespace platform
