// The name table: open addressing, linear probing.
#include "report/NamePositions.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace zm {
namespace {

std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 31;
    h *= 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 29;
    return h;
}

// Eight bytes at a time: a name is two or three words.
std::uint64_t HashOf(std::string_view name) {
    const char* p = name.data();
    std::size_t n = name.size();
    std::uint64_t h = n * 0x9e3779b97f4a7c15ULL;
    while (n >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        h = Mix(h ^ word);
        p += 8;
        n -= 8;
    }
    std::uint64_t tail = 0;
    if (n > 0) std::memcpy(&tail, p, n);
    return Mix(h ^ tail ^ 0x94d049bb133111ebULL);
}

} // namespace

NamePositions::NamePositions(std::size_t expected) : slots_(std::bit_ceil(std::max<std::size_t>(16, expected * 2))) {}

std::size_t NamePositions::SlotOf(std::string_view name) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = HashOf(name) & mask;
    while (slots_[i].used && slots_[i].name != name) i = (i + 1) & mask;
    return i;
}

std::size_t NamePositions::Find(std::string_view name) const {
    const Slot& slot = slots_[SlotOf(name)];
    return slot.used ? slot.position : kNone;
}

std::size_t& NamePositions::operator[](std::string_view name) {
    if (2 * (used_ + 1) > slots_.size()) Grow();
    Slot& slot = slots_[SlotOf(name)];
    if (!slot.used) {
        slot = {name, kNone, true};
        ++used_;
    }
    return slot.position;
}

void NamePositions::Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old) {
        if (slot.used) slots_[SlotOf(slot.name)] = slot;
    }
}

} // namespace zm
