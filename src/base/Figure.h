// Figure, the one integer type of every figure the program reads or works out,
// and FieldFigure, the half-width form a record keeps.
#pragma once

#include <cstdint>

namespace zm {

// Figures are held at full width: sums never wrap.
using Figure = std::int64_t;

// A figure as a record keeps it. Every figure of a report line converts to 32
// bits, so half the room holds it; it reads back as a full-width Figure, so
// that no sum or product over it is worked out in 32 bits.
class FieldFigure {
public:
    constexpr FieldFigure(Figure value = 0) : value_(static_cast<std::int32_t>(value)) {}
    constexpr operator Figure() const { return value_; }

private:
    std::int32_t value_;
};

} // namespace zm
