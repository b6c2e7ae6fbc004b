// The name table: open addressing, linear probing.
#include "base/NamePositions.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

namespace zm {

std::unique_ptr<NamePositions::Slot[], NamePositions::FreeSlots> NamePositions::FreeSlotsOf(std::size_t count) {
    void* slots = std::calloc(count, sizeof(Slot));
    if (slots == nullptr) throw std::bad_alloc();
    return std::unique_ptr<Slot[], FreeSlots>(static_cast<Slot*>(slots));
}

// Twice the expected count, rounded up to a power of two so that a mask can stand in for a
// remainder: 100 names give 256 slots, and the 129th name is the first to make the table grow.
NamePositions::NamePositions(std::size_t expected) : capacity_(std::bit_ceil(std::max<std::size_t>(16, expected * 2))) {
    slots_ = FreeSlotsOf(capacity_);
    entries_.reserve(expected);
}

// The hash's low bits choose where probing starts and its high half is the tag, so entries_ is
// read only when tags agree. The loop has no other exit than a match or a free slot, and relies on
// half the slots staying free.
std::size_t NamePositions::SlotOf(const Key& key, std::uint64_t hash) const {
    const std::size_t mask = capacity_ - 1;
    const Slot tag = TagOf(hash);
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot slot = slots_[i];
        if (slot == 0) return i;
        if ((slot & ~kEntryBits) == tag && entries_[slot & kEntryBits].key == key) return i;
    }
}

// A name stored but never given a position reads as kNone too, just like an absent one.
std::size_t NamePositions::Find(const NameText& name) const {
    const Key key = KeyOf(name);
    const Slot slot = slots_[SlotOf(key, HashOf(key))];
    return slot == 0 ? kNone : entries_[slot & kEntryBits].position;
}

std::size_t& NamePositions::operator[](const NameText& name) {
    // Growing comes before the probe because Grow replaces the slots that the reference below
    // points into. It goes by the count alone: with 16 slots and 8 names held, even a look-up of a
    // known name doubles the table.
    if (2 * (entries_.size() + 1) > capacity_) Grow();
    const Key key = KeyOf(name);
    const std::uint64_t hash = HashOf(key);
    Slot& slot = slots_[SlotOf(key, hash)];
    if (slot == 0) {
        // Entry numbers fill the slot's low half.
        if (entries_.size() >= kEntryBits) throw std::length_error("too many names");
        slot = TagOf(hash) | entries_.size();
        entries_.push_back({key, kNone});
    }
    return entries_[slot & kEntryBits].position;
}

// Entries keep their numbers and only their slots are worked out anew. The keys are already
// distinct, so the first free slot will do without comparing.
void NamePositions::Grow() {
    slots_ = FreeSlotsOf(capacity_ * 2);
    capacity_ *= 2;
    const std::size_t mask = capacity_ - 1;
    for (std::size_t e = 0; e < entries_.size(); ++e) {
        const std::uint64_t hash = HashOf(entries_[e].key);
        std::size_t i = hash & mask;
        while (slots_[i] != 0) i = (i + 1) & mask;
        slots_[i] = TagOf(hash) | e;
    }
}

std::vector<RepeatedName> RepeatedNames(const std::vector<NameText>& names) {
    if (names.size() >= 0xFFFFFFFF) throw std::length_error("too many names");
    // Open addressing, linear probing, never more than half full: a slot holds
    // the place of the first name of its kind, plus one (zero: free).
    const std::size_t capacity = std::bit_ceil(std::max<std::size_t>(16, names.size() * 2));
    const std::size_t mask = capacity - 1;
    std::vector<std::uint32_t> slots(capacity, 0);
    std::vector<RepeatedName> repeated;
    for (std::size_t place = 0; place < names.size(); ++place) {
        const NamePositions::Key key = NamePositions::KeyOf(names[place]);
        for (std::size_t i = NamePositions::HashOf(key) & mask;; i = (i + 1) & mask) {
            if (slots[i] == 0) {
                slots[i] = static_cast<std::uint32_t>(place + 1);
                break;
            }
            const std::size_t first = slots[i] - 1;
            if (NamePositions::KeyOf(names[first]) == key) {
                // The slot keeps the first place, so later copies all pair with it: A, B, A, A
                // gives {2, 0} and {3, 0}.
                repeated.push_back({place, first});
                break;
            }
        }
    }
    return repeated;
}

} // namespace zm
