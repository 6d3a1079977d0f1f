#include "app/core/TakenNames.h"

#include <functional>

namespace extora {
namespace {

// The standard library's hash (Murmur-style, a word at a time), with its halves mixed so that
// both the slot (low bits) and the tag (high bits) vary with every byte.
std::uint64_t hashOf(std::string_view key) {
    const std::uint64_t hash = std::hash<std::string_view>()(key);
    return hash ^ (hash >> 32) ^ (hash << 32);
}

void fold(std::string& text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
}

} // namespace

TakenNames::TakenNames(bool foldsCase, std::size_t expected) : foldsCase_(foldsCase) {
    std::size_t size = 16;
    while (size < expected * 2)
        size *= 2;
    slots_.assign(size, Slot{});
    keys_.reserve(expected);
}

bool TakenNames::contains(std::string_view name) const {
    return probe(keyOf(name, scratchFrom_)).found != npos;
}

void TakenNames::insert(std::string_view name) {
    std::string_view key = keyOf(name, scratchFrom_);
    const Probe where = probe(key);
    if (where.found != npos)
        return;
    if (foldsCase_)
        key = arena_.emplace_back(key);
    add(key, where);
}

TakenNames::MoveResult TakenNames::move(std::string_view from, std::string_view to) {
    const Probe source = probe(keyOf(from, scratchFrom_));
    if (source.found == npos)
        return MoveResult::FromMissing;
    const std::string_view toKey = keyOf(to, scratchTo_);
    const Probe target = probe(toKey);
    if (target.found != npos)
        return MoveResult::ToTaken;
    slots_[source.found].key = removed;
    add(arena_.emplace_back(toKey), target);
    return MoveResult::Moved;
}

bool TakenNames::take(std::string_view to) {
    const std::string_view key = keyOf(to, scratchTo_);
    const Probe target = probe(key);
    if (target.found != npos)
        return false;
    add(arena_.emplace_back(key), target);
    return true;
}

TakenNames::Probe TakenNames::probe(std::string_view key) const {
    Probe result;
    result.hash = hashOf(key);
    const auto tag = static_cast<std::uint32_t>(result.hash >> 32);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = result.hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.key == empty) {
            if (result.free == npos)
                result.free = i;
            return result;
        }
        if (slot.key == removed) {
            if (result.free == npos)
                result.free = i;
        } else if (slot.tag == tag && keys_[slot.key] == key) {
            result.found = i;
            return result;
        }
    }
}

// Puts `key` at the free slot that `where` found on its path, reusing a removed slot there.
void TakenNames::add(std::string_view key, const Probe& where) {
    const bool takesEmpty = slots_[where.free].key == empty;
    keys_.push_back(key);
    slots_[where.free] = {static_cast<std::uint32_t>(keys_.size() - 1),
                          static_cast<std::uint32_t>(where.hash >> 32)};
    if (!takesEmpty)
        return;
    if (++used_ * 2 > slots_.size())
        grow();
}

// Doubles the table and drops the removed slots (their keys stay unused in keys_).
void TakenNames::grow() {
    std::vector<Slot> old(slots_.size() * 2, Slot{});
    old.swap(slots_);
    used_ = 0;
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.key == empty || slot.key == removed)
            continue;
        std::size_t i = hashOf(keys_[slot.key]) & mask;
        while (slots_[i].key != empty)
            i = (i + 1) & mask;
        slots_[i] = slot;
        ++used_;
    }
}

// Without folding a key is the name itself; with folding it is a lower-case copy in `scratch`.
std::string_view TakenNames::keyOf(std::string_view name, std::string& scratch) const {
    if (!foldsCase_)
        return name;
    scratch.assign(name);
    fold(scratch);
    return scratch;
}

} // namespace extora
