// The text of one grid cell. A report's grids hold hundreds of thousands of
// cells, nearly all a city name or a number: texts of up to 24 characters are
// held in the cell itself, a longer one (a heading) on the heap.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>
#include <utility>

namespace zm {

class CellText {
public:
    static constexpr std::size_t kInlineCapacity = 24;

    CellText() = default;
    CellText(std::string_view text) { Assign(text); }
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

    std::string_view view() const { return IsLong() ? std::string_view(long_.data, long_.size) : std::string_view(inline_, size_); }
    bool operator==(const CellText& other) const { return view() == other.view(); }

private:
    static constexpr unsigned char kLong = 255;

    bool IsLong() const { return size_ == kLong; }
    void Free() {
        if (IsLong()) delete[] long_.data;
        size_ = 0;
    }
    void Take(CellText& other) {
        if (other.IsLong()) {
            long_ = other.long_;
        } else if (other.size_ > 0) {
            std::memcpy(inline_, other.inline_, other.size_);
        }
        size_ = other.size_;
        other.size_ = 0;
    }
    void Assign(std::string_view text) {
        if (text.size() <= kInlineCapacity) {
            // The text may be this cell's own: copied out before the cell changes.
            char copy[kInlineCapacity];
            if (!text.empty()) std::memcpy(copy, text.data(), text.size());
            Free();
            if (!text.empty()) std::memcpy(inline_, copy, text.size());
            size_ = static_cast<unsigned char>(text.size());
            return;
        }
        char* data = new char[text.size()];
        std::memcpy(data, text.data(), text.size());
        Free();
        long_ = {data, text.size()};
        size_ = kLong;
    }

    struct Long {
        char* data;
        std::size_t size;
    };
    union {
        char inline_[kInlineCapacity];
        Long long_;
    };
    unsigned char size_ = 0; // the inline length, or kLong
};

} // namespace zm
