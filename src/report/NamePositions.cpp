// The name table: open addressing, linear probing.
#include "report/NamePositions.h"

#include <algorithm>
#include <bit>
#include <new>
#include <type_traits>
#include <utility>

namespace zm {

// A zeroed slot reads as free because its third key word is 0. Its position is 0 too, not kNone,
// so a position counts only once the key is set.
std::unique_ptr<NamePositions::Slot[], NamePositions::FreeSlots> NamePositions::FreeSlotsOf(std::size_t count) {
    static_assert(std::is_trivially_copyable_v<Slot>, "free slots are all zero bytes");
    void* slots = std::calloc(count, sizeof(Slot));
    if (slots == nullptr) throw std::bad_alloc();
    return std::unique_ptr<Slot[], FreeSlots>(static_cast<Slot*>(slots));
}

// Twice the expected names, rounded up to a power of two: 100 names give 200, then 256 slots; 0
// gives 16.
NamePositions::NamePositions(std::size_t expected)
    : capacity_(std::bit_ceil(std::max<std::size_t>(16, expected * 2))) {
    slots_ = FreeSlotsOf(capacity_);
}

// Ends only because at least half the slots stay free; the mask wraps the walk from the last slot
// to the first.
std::size_t NamePositions::SlotOf(const Key& key) const {
    const std::size_t mask = capacity_ - 1;
    std::size_t i = HomeOf(key);
    while (!slots_[i].key.Free() && !(slots_[i].key == key)) i = (i + 1) & mask;
    return i;
}

std::size_t NamePositions::Find(const NameText& name) const {
    const std::size_t slot = SlotOf(KeyOf(name));
    return slots_[slot].key.Free() ? kNone : slots_[slot].position;
}

std::size_t& NamePositions::operator[](const NameText& name) {
    // Growth comes before the slot is sought, since it moves every entry; references returned
    // earlier dangle after it. With 16 slots, a call made when 8 names are held grows the table
    // (18 > 16), even for a known name.
    if (2 * (count_ + 1) > capacity_) Grow();
    const Key key = KeyOf(name);
    const std::size_t slot = SlotOf(key);
    if (slots_[slot].key.Free()) {
        slots_[slot] = {key, kNone};
        ++count_;
    }
    return slots_[slot].position;
}

void NamePositions::Grow() {
    const std::size_t oldCapacity = capacity_;
    // The new block is allocated before slots_ changes, so a std::bad_alloc leaves the table as it
    // was.
    std::unique_ptr<Slot[], FreeSlots> old = std::exchange(slots_, FreeSlotsOf(capacity_ * 2));
    capacity_ *= 2;
    for (std::size_t i = 0; i < oldCapacity; ++i) {
        if (!old[i].key.Free()) slots_[SlotOf(old[i].key)] = old[i];
    }
}

} // namespace zm
