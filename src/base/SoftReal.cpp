// The software 80-bit real: each operation worked out exactly (or with a
// sticky bit for what lies below) in 128 bits, then rounded once to 64
// significant bits.
#include "base/SoftReal.h"

#include <bit>
#include <cassert>
#include <cmath>

namespace zm {
namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

int TopBitOf(Wide value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? 127 - std::countl_zero(high) : 63 - std::countl_zero(static_cast<std::uint64_t>(value));
}

// magnitude x 2^exponent, rounded to 64 significant bits, an exact half to the
// even neighbour. A lowest bit set for "something was cut off below" keeps a
// value just above a half from rounding as a half.
RealParts Rounded(bool negative, Wide magnitude, int exponent) {
    if (magnitude == 0) return {negative, 0, 0};
    const int top = TopBitOf(magnitude);
    if (top <= 63) {
        const int shift = 63 - top;
        return {negative, static_cast<std::uint64_t>(magnitude) << shift, exponent - shift};
    }
    const int shift = top - 63;
    auto kept = static_cast<std::uint64_t>(magnitude >> shift);
    const Wide rest = magnitude & ((Wide{1} << shift) - 1);
    const Wide half = Wide{1} << (shift - 1);
    exponent += shift;
    if (rest > half || (rest == half && (kept & 1) != 0)) {
        if (++kept == 0) kept = kTopBit, ++exponent;
    }
    return {negative, kept, exponent};
}

// b shifted right by `shift` bits, the bits shifted out kept as a sticky bit.
Wide ShiftedSticky(Wide b, int shift) {
    if (shift == 0) return b;
    if (shift >= 127) return b != 0 ? 1 : 0;
    const bool lost = (b & ((Wide{1} << shift) - 1)) != 0;
    return (b >> shift) | (lost ? 1 : 0);
}

bool MagnitudeBelow(const RealParts& a, const RealParts& b) {
    if (a.significand == 0 || b.significand == 0) return a.significand < b.significand;
    if (a.exponent != b.exponent) return a.exponent < b.exponent;
    return a.significand < b.significand;
}

// Negated in unsigned arithmetic, so that -2^63 comes out whole.
Figure Signed(bool negative, std::uint64_t magnitude) {
    return static_cast<Figure>(negative ? std::uint64_t{0} - magnitude : magnitude);
}

} // namespace

SoftReal SoftReal::FromParts(RealParts parts) {
    SoftReal r;
    r.parts_ = Rounded(parts.negative, parts.significand, parts.exponent);
    return r;
}

SoftReal operator+(SoftReal x, SoftReal y) {
    RealParts a = x.parts_, b = y.parts_;
    if (MagnitudeBelow(a, b)) std::swap(a, b);
    SoftReal r;
    if (b.significand == 0) {
        r.parts_ = a;
        // -0 + -0 is -0; any other sum with zero keeps the other's sign, and 0 + -0 is 0.
        if (a.significand == 0) r.parts_.negative = a.negative && b.negative;
        return r;
    }
    // Both 63 bits up, leaving room for the carry; b aligned to a's exponent.
    const Wide high = Wide{a.significand} << 63;
    const Wide low = ShiftedSticky(Wide{b.significand} << 63, a.exponent - b.exponent);
    if (a.negative == b.negative) {
        r.parts_ = Rounded(a.negative, high + low, a.exponent - 63);
    } else {
        // An exact cancellation is +0 in the default rounding mode.
        const Wide difference = high - low;
        r.parts_ = Rounded(difference == 0 ? false : a.negative, difference, a.exponent - 63);
    }
    return r;
}

SoftReal operator*(SoftReal x, SoftReal y) {
    const RealParts &a = x.parts_, &b = y.parts_;
    SoftReal r;
    r.parts_ = Rounded(a.negative != b.negative, Wide{a.significand} * b.significand, a.exponent + b.exponent);
    return r;
}

SoftReal operator/(SoftReal x, SoftReal y) {
    const RealParts &a = x.parts_, &b = y.parts_;
    assert(b.significand != 0 && "the formulas never divide by zero");
    const bool negative = a.negative != b.negative;
    SoftReal r;
    if (a.significand == 0) {
        r.parts_.negative = negative;
        return r;
    }
    // 65 or 66 quotient bits: at least one below the 64 kept, and the
    // remainder as the sticky bit below that.
    const Wide dividend = Wide{a.significand} << 64;
    Wide quotient = dividend / b.significand;
    Wide remainder = dividend % b.significand;
    remainder <<= 1;
    quotient <<= 1;
    if (remainder >= b.significand) quotient |= 1, remainder -= b.significand;
    const Wide withSticky = (quotient << 1) | (remainder != 0 ? 1 : 0);
    r.parts_ = Rounded(negative, withSticky, a.exponent - b.exponent - 66);
    return r;
}

std::partial_ordering operator<=>(SoftReal x, SoftReal y) {
    const RealParts &a = x.parts_, &b = y.parts_;
    if (a.significand == 0 && b.significand == 0) return std::partial_ordering::equivalent;
    if (a.negative != b.negative) return a.negative ? std::partial_ordering::less : std::partial_ordering::greater;
    if (a.significand == b.significand && a.exponent == b.exponent) return std::partial_ordering::equivalent;
    const bool below = MagnitudeBelow(a, b);
    return below != a.negative ? std::partial_ordering::less : std::partial_ordering::greater;
}

Figure Trunc(SoftReal x) {
    const RealParts& a = x.parts_;
    std::uint64_t magnitude = 0;
    if (a.exponent >= 0) {
        magnitude = a.significand << a.exponent;
    } else if (a.exponent > -64) {
        magnitude = a.significand >> -a.exponent;
    }
    return Signed(a.negative, magnitude);
}

Figure Round(SoftReal x) {
    const RealParts& a = x.parts_;
    if (a.exponent >= 0) return Trunc(x);
    // Below a half (the significand's top bit is a half at exponent -64).
    if (a.exponent < -64) return 0;
    const int shift = -a.exponent;
    const Wide whole = Wide{a.significand};
    auto kept = static_cast<std::uint64_t>(whole >> shift);
    const Wide rest = whole & ((Wide{1} << shift) - 1);
    const Wide half = Wide{1} << (shift - 1);
    if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
    return Signed(a.negative, kept);
}

double ToDouble(SoftReal x) {
    const RealParts& a = x.parts_;
    if (a.significand == 0) return a.negative ? -0.0 : 0.0;
    // 53 of the 64 bits are kept.
    std::uint64_t kept = a.significand >> 11;
    const std::uint64_t rest = a.significand & 0x7FF;
    int exponent = a.exponent + 11;
    if (rest > 0x400 || (rest == 0x400 && (kept & 1) != 0)) {
        if (++kept == std::uint64_t{1} << 53) kept >>= 1, ++exponent;
    }
    const double magnitude = std::ldexp(static_cast<double>(kept), exponent);
    return a.negative ? -magnitude : magnitude;
}

} // namespace zm
