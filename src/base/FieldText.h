// A text cut from a fixed-width field of a report line, held in place. City and
// resource names are 17 characters, above what a std::string holds without
// allocating, and a report has tens of thousands of them: records that keep
// their texts inline are built, copied and freed without touching the heap.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace zm {

template <std::size_t Capacity>
class FieldText {
    static_assert(Capacity >= 1 && Capacity < 256, "the length is held in one byte");

public:
    FieldText() = default;
    // A longer text keeps its first `Capacity` characters: a field never has more.
    FieldText(std::string_view text) { Assign(text); }
    FieldText(const std::string& text) { Assign(text); }
    FieldText(const char* text) { Assign(text); }
    FieldText& operator=(std::string_view text) {
        Assign(text);
        return *this;
    }
    FieldText& operator=(const std::string& text) { return *this = std::string_view(text); }
    FieldText& operator=(const char* text) { return *this = std::string_view(text); }

    // From `Capacity` characters whose first `size` are the text and the rest zero.
    static FieldText FromPadded(const char* padded, std::size_t size) {
        FieldText text;
        std::memcpy(text.chars_, padded, Capacity);
        text.size_ = static_cast<unsigned char>(size);
        return text;
    }

    std::string_view view() const { return {chars_, size_}; }
    // All `Capacity` characters: the text, then zeros. Two texts are equal
    // exactly when these and their sizes are.
    const char* padded() const { return chars_; }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // One comparison for every other side, texts held in place included: each
    // converts to a view.
    friend bool operator==(const FieldText& a, std::string_view b) {
        // Two whole fields, the usual case, compare in one fixed-size step.
        if (a.size_ == Capacity && b.size() == Capacity) return std::memcmp(a.chars_, b.data(), Capacity) == 0;
        return a.view() == b;
    }
    friend std::ostream& operator<<(std::ostream& out, const FieldText& text) { return out << text.view(); }

private:
    void Assign(std::string_view text) {
        if (text.size() >= Capacity) { // a whole field: one fixed-size copy
            std::memcpy(chars_, text.data(), Capacity);
            size_ = Capacity;
            return;
        }
        std::memset(chars_, 0, Capacity);
        if (!text.empty()) std::memcpy(chars_, text.data(), text.size());
        size_ = static_cast<unsigned char>(text.size());
    }

    char chars_[Capacity] = {};
    unsigned char size_ = 0;
};

// The name fields of the city and resource lines: columns 1-17.
inline constexpr std::size_t kNameFieldWidth = 17;
using NameText = FieldText<kNameFieldWidth>;

} // namespace zm
