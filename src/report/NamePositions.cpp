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

} // namespace

NamePositions::NamePositions(std::size_t expected)
    : slots_(std::bit_ceil(std::max<std::size_t>(16, expected * 2))) {}

NamePositions::Key NamePositions::KeyOf(const NameText& name) {
    static_assert(kNameFieldWidth < sizeof(Key::words), "a name and its length fit the key");
    Key key;
    char bytes[sizeof key.words] = {};
    std::memcpy(bytes, name.view().data(), name.size());
    bytes[sizeof bytes - 1] = static_cast<char>(name.size() + 1); // "A" and "A\0" differ
    std::memcpy(key.words, bytes, sizeof bytes);
    return key;
}

std::size_t NamePositions::HomeOf(const Key& key) const {
    return Mix(Mix(key.words[0] ^ 0x9e3779b97f4a7c15ULL) ^ key.words[1] ^ (key.words[2] << 1)) & (slots_.size() - 1);
}

void NamePositions::Prefetch(const NameText& name) const { __builtin_prefetch(&slots_[HomeOf(KeyOf(name))]); }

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
