#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace extora {

// The set of names taken in a simulated folder: open addressing with linear probing over views
// of names that the caller keeps alive (a preview looks up every name of the folder once and
// changes the set at every rename, so node-based sets spend most of its time). With `foldsCase`,
// names that differ only in ASCII letter case are one name.
class TakenNames {
public:
    TakenNames(bool foldsCase, std::size_t expected);

    bool contains(std::string_view name) const { return find(lookupKey(name)) != npos; }
    // `name` must stay alive and unchanged as long as it is in the set.
    void insert(std::string_view name);
    // False when the name was not in the set.
    bool erase(std::string_view name);

private:
    static constexpr std::uint32_t empty = 0xffffffff;
    static constexpr std::uint32_t removed = 0xfffffffe;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    std::size_t find(std::string_view key) const;
    void place(std::uint32_t index);
    void grow();
    std::string_view storedKey(std::string_view name);
    std::string_view lookupKey(std::string_view name) const;

    bool foldsCase_;
    std::vector<std::string_view> keys_;
    std::vector<std::uint32_t> slots_; // indexes into keys_, or empty / removed
    std::size_t used_ = 0;             // slots not empty, removed ones included
    std::deque<std::string> arena_;    // folded keys
    mutable std::string scratch_;
};

} // namespace extora
