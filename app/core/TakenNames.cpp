#include "app/core/TakenNames.h"

namespace extora {
namespace {

std::uint64_t hashOf(std::string_view key) {
    std::uint64_t hash = 0xcbf29ce484222325ULL; // FNV-1a
    for (const char c : key)
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    return hash ^ (hash >> 29);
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
    slots_.assign(size, empty);
}

void TakenNames::insert(std::string_view name) {
    const std::string_view key = storedKey(name);
    if (find(key) != npos)
        return;
    if ((used_ + 1) * 2 > slots_.size())
        grow();
    keys_.push_back(key);
    place(static_cast<std::uint32_t>(keys_.size() - 1));
    ++used_;
}

bool TakenNames::erase(std::string_view name) {
    const std::size_t slot = find(lookupKey(name));
    if (slot == npos)
        return false;
    slots_[slot] = removed;
    return true;
}

std::size_t TakenNames::find(std::string_view key) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hashOf(key) & mask;; i = (i + 1) & mask) {
        const std::uint32_t slot = slots_[i];
        if (slot == empty)
            return npos;
        if (slot != removed && keys_[slot] == key)
            return i;
    }
}

void TakenNames::place(std::uint32_t index) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hashOf(keys_[index]) & mask;
    while (slots_[i] != empty)
        i = (i + 1) & mask;
    slots_[i] = index;
}

// Doubles the table and drops the removed slots (their keys stay unused in keys_).
void TakenNames::grow() {
    std::vector<std::uint32_t> old(slots_.size() * 2, empty);
    old.swap(slots_);
    used_ = 0;
    for (const std::uint32_t slot : old)
        if (slot != empty && slot != removed) {
            place(slot);
            ++used_;
        }
}

// Without folding a key is the name itself; with folding it is a lower-case copy, kept by the
// arena for stored keys and in a scratch buffer for lookups.
std::string_view TakenNames::storedKey(std::string_view name) {
    if (!foldsCase_)
        return name;
    std::string& key = arena_.emplace_back(name);
    fold(key);
    return key;
}

std::string_view TakenNames::lookupKey(std::string_view name) const {
    if (!foldsCase_)
        return name;
    scratch_.assign(name);
    fold(scratch_);
    return scratch_;
}

} // namespace extora
