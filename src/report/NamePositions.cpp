// The name table: open addressing, linear probing.
#include "report/NamePositions.h"

#include <algorithm>
#include <bit>

namespace zm {

NamePositions::NamePositions(std::size_t expected)
    : slots_(std::bit_ceil(std::max<std::size_t>(16, expected * 2))) {}

std::size_t NamePositions::SlotOf(const Key& key) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = HomeOf(key);
    while (!slots_[i].key.Free() && !(slots_[i].key == key)) i = (i + 1) & mask;
    return i;
}

std::size_t NamePositions::Find(const NameText& name) const {
    const std::size_t slot = SlotOf(KeyOf(name));
    return slots_[slot].key.Free() ? kNone : slots_[slot].position;
}

std::size_t& NamePositions::operator[](const NameText& name) {
    if (2 * (count_ + 1) > slots_.size()) Grow();
    const Key key = KeyOf(name);
    const std::size_t slot = SlotOf(key);
    if (slots_[slot].key.Free()) {
        slots_[slot] = {key, kNone};
        ++count_;
    }
    return slots_[slot].position;
}

void NamePositions::Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old) {
        if (!slot.key.Free()) slots_[SlotOf(slot.key)] = slot;
    }
}

} // namespace zm
