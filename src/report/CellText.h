// The text of one grid cell. A report's grids hold hundreds of thousands of
// cells, nearly all a city name or a number: texts of up to 23 characters are
// held in the cell itself, a longer one (a heading) on the heap. A cell takes
// 24 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace zm {

class CellText {
public:
    static constexpr std::size_t kInlineCapacity = 23;

    CellText() = default;
    CellText(std::string_view text) {
        // A new cell holds no heap text and cannot be the text's own.
        if (text.size() <= kInlineCapacity) {
            CopyShort(text);
            bytes_[kTagAt] = static_cast<char>(text.size());
        } else {
            Assign(text);
        }
    }
    CellText(const CellText& other) { Assign(other.view()); }
    CellText(CellText&& other) noexcept { Take(other); }
    CellText& operator=(const CellText& other) {
        if (this != &other) Assign(other.view());
        return *this;
    }
    CellText& operator=(CellText&& other) noexcept {
        if (this != &other) {
            Free();
            Take(other);
        }
        return *this;
    }
    CellText& operator=(std::string_view text) {
        Assign(text);
        return *this;
    }
    ~CellText() { Free(); }

    std::string_view view() const {
        if (!IsLong()) return {bytes_, Tag()};
        const char* data;
        std::size_t size;
        std::memcpy(&data, bytes_, sizeof data);
        std::memcpy(&size, bytes_ + sizeof data, sizeof size);
        return {data, size};
    }
    bool operator==(const CellText& other) const { return view() == other.view(); }

private:
    // The last byte: the inline length, or kLong with the heap text's address
    // and length in the first sixteen bytes.
    static constexpr unsigned char kLong = 255;
    static constexpr std::size_t kTagAt = sizeof(char*) + sizeof(std::size_t) + 7;
    static_assert(kTagAt == kInlineCapacity, "the tag is the byte after the inline text");

    unsigned char Tag() const { return static_cast<unsigned char>(bytes_[kTagAt]); }
    bool IsLong() const { return Tag() == kLong; }
    // A text of at most 23 characters into the cell, in two overlapping moves
    // of a fixed size: the cells of a large report are hundreds of thousands,
    // each too short to be worth a call.
    void CopyShort(std::string_view text) {
        const char* from = text.data();
        const std::size_t n = text.size();
        const auto move = [&](std::size_t at, auto word) {
            std::memcpy(&word, from + at, sizeof word);
            std::memcpy(bytes_ + at, &word, sizeof word);
        };
        if (n >= 16) {
            move(0, std::uint64_t{}), move(8, std::uint64_t{}), move(n - 8, std::uint64_t{});
        } else if (n >= 8) {
            move(0, std::uint64_t{}), move(n - 8, std::uint64_t{});
        } else if (n >= 4) {
            move(0, std::uint32_t{}), move(n - 4, std::uint32_t{});
        } else {
            for (std::size_t i = 0; i < n; ++i) bytes_[i] = from[i];
        }
    }
    bool Aliases(std::string_view text) const {
        const auto at = reinterpret_cast<std::uintptr_t>(text.data());
        const auto begin = reinterpret_cast<std::uintptr_t>(bytes_);
        return at >= begin && at < begin + sizeof bytes_;
    }
    void Free() {
        if (IsLong()) delete[] view().data();
        bytes_[kTagAt] = 0;
    }
    void Take(CellText& other) {
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        other.bytes_[kTagAt] = 0;
    }
    void Assign(std::string_view text) {
        if (text.size() <= kInlineCapacity) {
            if (IsLong() || Aliases(text)) {
                // The text may be this cell's own: copied out before the cell changes.
                char copy[kInlineCapacity];
                if (!text.empty()) std::memcpy(copy, text.data(), text.size());
                Free();
                if (!text.empty()) std::memcpy(bytes_, copy, text.size());
            } else {
                CopyShort(text);
            }
            bytes_[kTagAt] = static_cast<char>(text.size());
            return;
        }
        char* data = new char[text.size()];
        std::memcpy(data, text.data(), text.size());
        const std::size_t size = text.size();
        Free();
        std::memcpy(bytes_, &data, sizeof data);
        std::memcpy(bytes_ + sizeof data, &size, sizeof size);
        bytes_[kTagAt] = static_cast<char>(kLong);
    }

    alignas(std::size_t) char bytes_[kInlineCapacity + 1] = {};
};

} // namespace zm
