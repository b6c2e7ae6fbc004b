// A hash table from names to positions in a list, held in one block: the city
// index and the AIC map look up tens of thousands of names, and a node per name
// would cost more than the look-ups. The names are those of the report's name
// fields, kept in the table itself so that a look-up reads no record.
#pragma once

#include "report/FieldText.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <memory>

namespace zm {

class NamePositions {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // Room for `expected` names without growing.
    explicit NamePositions(std::size_t expected = 0);

    // The position stored for the name, or kNone.
    std::size_t Find(const NameText& name) const;
    // The position stored for the name; a new name is stored with kNone first.
    std::size_t& operator[](const NameText& name);
    // Starts fetching the slot of a name looked up soon: a table of tens of
    // thousands of names is beyond the nearest caches, and a loop over the
    // names knows which comes next.
    void Prefetch(const NameText& name) const { __builtin_prefetch(&slots_[HomeOf(KeyOf(name))]); }

private:
    // A name as the table holds it: its characters padded with zeros, its
    // length and a mark of use, so that two names compare as three machine
    // words and a free slot (all zero) matches no name.
    struct Key {
        std::uint64_t words[3] = {0, 0, 0};
        bool operator==(const Key&) const = default;
        bool Free() const { return words[2] == 0; }
    };
    static_assert(kNameFieldWidth == 17, "sixteen characters in two words, the last with the length in the third");

    static Key KeyOf(const NameText& name) {
        Key key;
        std::memcpy(key.words, name.padded(), 16);
        key.words[2] = static_cast<unsigned char>(name.padded()[16]) | (std::uint64_t{name.size()} << 8) |
                       (std::uint64_t{1} << 63);
        return key;
    }
    static std::uint64_t Mix(std::uint64_t h) {
        h ^= h >> 31;
        h *= 0xbf58476d1ce4e5b9ULL;
        h ^= h >> 29;
        return h;
    }
    std::size_t HomeOf(const Key& key) const {
        return Mix(Mix(key.words[0] ^ 0x9e3779b97f4a7c15ULL) ^ key.words[1] ^ (key.words[2] << 1)) &
               (capacity_ - 1);
    }
    struct Slot {
        Key key;
        std::size_t position = kNone;
    };

    std::size_t SlotOf(const Key& key) const; // its slot, or the free one where it would go
    void Grow();

    // Zero-filled by the allocator: a fresh block needs no clearing pass.
    struct FreeSlots {
        void operator()(Slot* slots) const { std::free(slots); }
    };
    static std::unique_ptr<Slot[], FreeSlots> FreeSlotsOf(std::size_t count);

    std::unique_ptr<Slot[], FreeSlots> slots_;
    std::size_t capacity_ = 0; // a power of two, never more than half used
    std::size_t count_ = 0;
};

} // namespace zm
