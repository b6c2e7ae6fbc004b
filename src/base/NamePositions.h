// A hash table from names to positions in a list, held in one block: the city
// index and the AIC map look up tens of thousands of names, and a node per name
// would cost more than the look-ups. The names are those of the report's name
// fields, kept in the table itself so that a look-up reads no record.
#pragma once

#include "base/FieldText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace zm {

struct RepeatedName;

class NamePositions {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // Room for `expected` names without growing.
    explicit NamePositions(std::size_t expected = 0);

    // The position stored for the name, or kNone.
    std::size_t Find(const NameText& name) const;
    // The position stored for the name; a new name is stored with kNone first.
    // The reference holds until another new name is stored.
    std::size_t& operator[](const NameText& name);

private:
    // The repeated names are found with the same keys and hash.
    friend std::vector<RepeatedName> RepeatedNames(const std::vector<NameText>& names);

    // A name as the table holds it: its characters padded with zeros, its
    // length and a mark of use, so that two names compare as three machine
    // words.
    struct Key {
        std::uint64_t words[3] = {0, 0, 0};
        bool operator==(const Key&) const = default;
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
    static std::uint64_t HashOf(const Key& key) {
        return Mix(Mix(key.words[0] ^ 0x9e3779b97f4a7c15ULL) ^ key.words[1] ^ (key.words[2] << 1));
    }
    // The names and their positions in the order they came.
    struct Entry {
        Key key;
        std::size_t position = kNone;
    };
    // A slot holds the high half of its name's hash, its top bit set, over the
    // entry's number; zero is a free slot. Eight bytes a slot keep the probing
    // of tens of thousands of names within the nearer caches, and an entry is
    // read only when the hash halves agree.
    using Slot = std::uint64_t;
    static constexpr Slot kUsedMark = Slot{1} << 63;
    static constexpr Slot kEntryBits = 0xFFFFFFFF;
    static Slot TagOf(std::uint64_t hash) { return (hash | kUsedMark) & ~kEntryBits; }

    // The slot holding the key, or the free one where it would go.
    std::size_t SlotOf(const Key& key, std::uint64_t hash) const;
    void Grow();

    // Zero-filled by the allocator: a fresh block needs no clearing pass.
    struct FreeSlots {
        void operator()(Slot* slots) const { std::free(slots); }
    };
    static std::unique_ptr<Slot[], FreeSlots> FreeSlotsOf(std::size_t count);

    std::unique_ptr<Slot[], FreeSlots> slots_;
    std::size_t capacity_ = 0; // a power of two, never more than half used
    std::vector<Entry> entries_;
};

// A name of a list that an earlier one of the list equals: its place and the
// first place of the name.
struct RepeatedName {
    std::size_t place, first;
    bool operator==(const RepeatedName&) const = default;
};

// The names that come again in a list, in list order. Built for one question
// about a whole list (which names are there twice): a slot of four bytes a
// name, the names read from the list itself, about a third of what a
// NamePositions of the same names costs to fill.
std::vector<RepeatedName> RepeatedNames(const std::vector<NameText>& names);

} // namespace zm
