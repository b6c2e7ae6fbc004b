// A hash table from names to positions in a list, held in one block: the city
// index and the AIC map look up tens of thousands of 16- and 17-character names,
// and a node per name would cost more than the look-ups.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zm {

class NamePositions {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // Room for `expected` names without growing. The names are views: their
    // texts must outlive the table.
    explicit NamePositions(std::size_t expected = 0);

    // The position stored for the name, or kNone.
    std::size_t Find(std::string_view name) const;
    // The position stored for the name; a new name is stored with kNone first.
    std::size_t& operator[](std::string_view name);

private:
    struct Slot {
        std::string_view name;
        std::size_t position = kNone;
        bool used = false;
    };

    std::size_t SlotOf(std::string_view name) const; // its slot, or the free one where it would go
    void Grow();

    std::vector<Slot> slots_; // a power of two, never more than half used
    std::size_t used_ = 0;
};

} // namespace zm
