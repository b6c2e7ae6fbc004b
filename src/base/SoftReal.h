// SoftReal: the real number of the formulas in software, for processors
// without the 80-bit extended format (WebAssembly): the same 64-bit
// significand, and every operation rounded to it, an exact half to the even
// neighbour, as the hardware rounds. base/Real.h chooses it where needed; the
// native tests hold it to the hardware.
//
// Only finite values: the formulas never divide by zero (their callers check
// first) and stay far inside the exponent range, so neither infinities nor
// values too small for the format arise.
#pragma once

#include "base/Figure.h"
#include "base/RealParts.h"

#include <compare>
#include <concepts>
#include <cstdint>

namespace zm {

class SoftReal {
public:
    constexpr SoftReal() = default;
    template <std::signed_integral Integer>
    constexpr explicit SoftReal(Integer value) : SoftReal(FromInteger(value)) {}
    template <std::unsigned_integral Integer>
    constexpr explicit SoftReal(Integer value) : SoftReal(FromMagnitude(false, value)) {}
    // Constants of the formulas, written as long double literals (0.05L): the
    // literal's value in this compiler's long double, rounded to 64
    // significant bits at compile time.
    consteval explicit SoftReal(long double value) : SoftReal(FromConstant(value)) {}
    SoftReal(double) = delete;
    SoftReal(float) = delete;

    friend SoftReal operator+(SoftReal a, SoftReal b);
    friend SoftReal operator-(SoftReal a, SoftReal b) { return a + -b; }
    friend SoftReal operator*(SoftReal a, SoftReal b);
    friend SoftReal operator/(SoftReal a, SoftReal b);
    friend constexpr SoftReal operator-(SoftReal a) {
        a.parts_.negative = !a.parts_.negative;
        return a;
    }
    SoftReal& operator+=(SoftReal b) { return *this = *this + b; }
    SoftReal& operator-=(SoftReal b) { return *this = *this - b; }
    // Zero equals zero whatever its sign.
    friend bool operator==(SoftReal a, SoftReal b) { return (a <=> b) == 0; }
    friend std::partial_ordering operator<=>(SoftReal a, SoftReal b);

    // Cut toward zero; the value must fit a Figure.
    friend Figure Trunc(SoftReal a);
    // Nearest integer, an exact half to the even neighbour.
    friend Figure Round(SoftReal a);
    // Nearest double, an exact half to the even neighbour.
    friend double ToDouble(SoftReal a);
    friend constexpr RealParts PartsOf(SoftReal a) { return a.parts_; }
    // The value with these parts; the significand need not be normalised.
    static SoftReal FromParts(RealParts parts);

private:
    static constexpr SoftReal FromMagnitude(bool negative, std::uint64_t magnitude) {
        SoftReal r;
        r.parts_.negative = negative;
        if (magnitude == 0) return r;
        int shift = 0;
        while ((magnitude << shift) >> 63 == 0) ++shift;
        r.parts_.significand = magnitude << shift;
        r.parts_.exponent = -shift;
        return r;
    }
    template <std::signed_integral Integer>
    static constexpr SoftReal FromInteger(Integer value) {
        const auto wide = static_cast<std::int64_t>(value);
        // The magnitude of the most negative value is taken without overflow.
        const std::uint64_t magnitude =
            wide < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(wide) : static_cast<std::uint64_t>(wide);
        return FromMagnitude(wide < 0, magnitude);
    }
    // Exact scaling by two in any binary format brings the constant to
    // [2^63, 2^64); what lies below the 64th bit is rounded off.
    static consteval SoftReal FromConstant(long double value) {
        SoftReal r;
        r.parts_.negative = value < 0;
        long double x = value < 0 ? -value : value;
        if (x == 0) return r;
        constexpr long double low = 9223372036854775808.0L; // 2^63
        int exponent = 0;
        while (x >= 2 * low) x /= 2, ++exponent;
        while (x < low) x *= 2, --exponent;
        std::uint64_t significand = static_cast<std::uint64_t>(x);
        const long double rest = x - static_cast<long double>(significand);
        if (rest > 0.5L || (rest == 0.5L && (significand & 1) != 0)) {
            if (++significand == 0) significand = std::uint64_t{1} << 63, ++exponent;
        }
        r.parts_.significand = significand;
        r.parts_.exponent = exponent;
        return r;
    }

    RealParts parts_;
};

} // namespace zm
