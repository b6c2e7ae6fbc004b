// A hash table from texts held elsewhere to positions in a list, in one block:
// a turn's figure catalogue numbers and looks up tens of thousands of city
// names, and a node per name would cost more than the look-ups. The texts are
// views: whatever holds them must outlive the table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zm {

class TextPositions {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // Room for `expected` texts without growing.
    explicit TextPositions(std::size_t expected = 0);

    // The position stored for the text, or kNone.
    std::size_t Find(std::string_view text) const;
    // The position stored for the text; a new text is stored with kNone first.
    // The reference holds until another new text is stored.
    std::size_t& operator[](std::string_view text);

private:
    struct Entry {
        std::string_view text;
        std::uint64_t hash;
        std::size_t position;
    };
    // The slot holding the text's entry number plus one, or the free one (0)
    // where it would go.
    std::size_t SlotOf(std::string_view text, std::uint64_t hash) const;
    void Grow();

    std::vector<std::uint32_t> slots_; // a power of two of them, never more than half used
    std::vector<Entry> entries_;       // in the order they came
};

} // namespace zm
