// The text table: open addressing, linear probing.
#include "base/TextPositions.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <stdexcept>

namespace zm {

// Maps texts to positions by probing slots_ from a text's hash until its entry or a free slot
// turns up. The slots hold only numbers into entries_, so growing rebuilds the slots and leaves
// the entries in their order.
TextPositions::TextPositions(std::size_t expected) : slots_(std::bit_ceil(std::max<std::size_t>(16, expected * 2)), 0) {
    entries_.reserve(expected);
}

std::size_t TextPositions::SlotOf(std::string_view text, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    // Ends because at least half the slots are free; the mask wraps the probe, from 15 to 0 with
    // 16 slots.
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const std::uint32_t slot = slots_[i];
        if (slot == 0) return i;
        const Entry& entry = entries_[slot - 1];
        if (entry.hash == hash && entry.text == text) return i;
    }
}

std::size_t TextPositions::Find(std::string_view text) const {
    const std::uint32_t slot = slots_[SlotOf(text, std::hash<std::string_view>{}(text))];
    return slot == 0 ? kNone : entries_[slot - 1].position;
}

std::size_t& TextPositions::operator[](std::string_view text) {
    // Must precede the search, as growing moves the slots: a ninth text in 16 gives 18 > 16.
    if (2 * (entries_.size() + 1) > slots_.size()) Grow();
    const std::uint64_t hash = std::hash<std::string_view>{}(text);
    std::uint32_t& slot = slots_[SlotOf(text, hash)];
    if (slot == 0) {
        // Keeps entry numbers from wrapping to 0, the free mark.
        if (entries_.size() >= UINT32_MAX - 1) throw std::length_error("too many texts");
        entries_.push_back({text, hash, kNone});
        slot = static_cast<std::uint32_t>(entries_.size());
    }
    return entries_[slot - 1].position;
}

void TextPositions::Grow() {
    slots_.assign(slots_.size() * 2, 0);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t e = 0; e < entries_.size(); ++e) {
        // Entries are distinct, so the stored hash suffices without comparing texts.
        std::size_t i = entries_[e].hash & mask;
        while (slots_[i] != 0) i = (i + 1) & mask;
        slots_[i] = static_cast<std::uint32_t>(e + 1);
    }
}

} // namespace zm
