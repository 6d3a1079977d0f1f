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

// Seven bits for the control byte, from the end of the hash that does not pick the slot.
std::uint8_t tagOf(std::uint64_t hash) {
    return static_cast<std::uint8_t>(hash >> 57);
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
    control_.assign(size, empty);
    slots_.assign(size, 0);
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
    control_[source.found] = removed;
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
    const std::uint8_t tag = tagOf(result.hash);
    const std::size_t mask = control_.size() - 1;
    for (std::size_t i = result.hash & mask;; i = (i + 1) & mask) {
        const std::uint8_t control = control_[i];
        if (control == empty) {
            if (result.free == npos)
                result.free = i;
            return result;
        }
        if (control == removed) {
            if (result.free == npos)
                result.free = i;
        } else if (control == tag && keys_[slots_[i]] == key) {
            result.found = i;
            return result;
        }
    }
}

// Puts `key` at the free slot that `where` found on its path, reusing a removed slot there.
void TakenNames::add(std::string_view key, const Probe& where) {
    const bool takesEmpty = control_[where.free] == empty;
    keys_.push_back(key);
    control_[where.free] = tagOf(where.hash);
    slots_[where.free] = static_cast<std::uint32_t>(keys_.size() - 1);
    if (takesEmpty && ++used_ * 2 > control_.size())
        grow();
}

// Doubles the table and drops the removed slots (their keys stay unused in keys_).
void TakenNames::grow() {
    std::vector<std::uint8_t> oldControl(control_.size() * 2, empty);
    std::vector<std::uint32_t> oldSlots(slots_.size() * 2, 0);
    oldControl.swap(control_);
    oldSlots.swap(slots_);
    used_ = 0;
    const std::size_t mask = control_.size() - 1;
    for (std::size_t j = 0; j < oldControl.size(); ++j) {
        if (oldControl[j] == empty || oldControl[j] == removed)
            continue;
        std::size_t i = hashOf(keys_[oldSlots[j]]) & mask;
        while (control_[i] != empty)
            i = (i + 1) & mask;
        control_[i] = oldControl[j];
        slots_[i] = oldSlots[j];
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
