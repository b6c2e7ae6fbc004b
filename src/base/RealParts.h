// RealParts: a real number of the formulas taken apart into its sign, its
// 64-bit significand and its power of two, the same for either real type, so
// that one formatter writes both exactly.
#pragma once

#include <cstdint>

namespace zm {

// The value is (negative ? -1 : 1) x significand x 2^exponent. The significand
// of a value other than zero has its top bit set; zero has significand 0.
struct RealParts {
    bool negative = false;
    std::uint64_t significand = 0;
    int exponent = 0;

    bool operator==(const RealParts&) const = default;
};

} // namespace zm
