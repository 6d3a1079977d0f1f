#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace extora {

// The set of names taken in a simulated folder: open addressing with linear probing over views
// of names (a preview looks up every name of the folder once and changes the set at every rename,
// so node-based sets spend most of its time). Each slot has a control byte apart from the slots,
// holding seven bits of its name's hash: a probe walks the small control array, which stays in
// the cache, and looks at a slot and compares names only where the bits agree. With `foldsCase`,
// names that differ only in ASCII letter case are one name.
class TakenNames {
public:
    // `expected`: how many names the set will hold at most, renames included; it grows beyond.
    TakenNames(bool foldsCase, std::size_t expected);

    enum class MoveResult { Moved, FromMissing, ToTaken };

    bool contains(std::string_view name) const;
    // Adds a name of the folder; `name` must stay alive and unchanged as long as the set lives.
    void insert(std::string_view name);
    // Takes `from` out and `to` (copied) in, unless `from` is missing or `to` is taken.
    MoveResult move(std::string_view from, std::string_view to);
    // Takes `to` (copied) in unless it is taken; false when it is.
    bool take(std::string_view to);

private:
    // Control bytes: a slot in use holds seven bits of its key's hash (0 to 127).
    static constexpr std::uint8_t empty = 0x80;
    static constexpr std::uint8_t removed = 0xfe;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    // Where a key is, or where it would go.
    struct Probe {
        std::size_t found = npos;
        std::size_t free = npos; // the first removed or empty slot on the key's path
        std::uint64_t hash = 0;
    };

    Probe probe(std::string_view key) const;
    void add(std::string_view key, const Probe& where);
    void grow();
    std::string_view keyOf(std::string_view name, std::string& scratch) const;

    bool foldsCase_;
    std::vector<std::string_view> keys_;
    std::vector<std::uint8_t> control_; // one per slot
    std::vector<std::uint32_t> slots_;  // indexes into keys_, where control_ says in use
    std::size_t used_ = 0;              // slots not empty, removed ones included
    std::deque<std::string> arena_;     // names added by moves, and folded keys
    mutable std::string scratchFrom_;
    mutable std::string scratchTo_;
};

} // namespace extora
