// HardReal: the real number of the formulas as the processor's own 80-bit
// extended format (long double on x86-64), each operation one instruction.
// base/Real.h chooses it where the hardware has that format.
#pragma once

#include "base/Figure.h"
#include "base/RealParts.h"

#include <cmath>
#include <compare>
#include <concepts>
#include <limits>

namespace zm {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the economic figures need the 80-bit extended format (64-bit significand)");

class HardReal {
public:
    constexpr HardReal() = default;
    template <std::integral Integer>
    constexpr explicit HardReal(Integer value) : value_(static_cast<long double>(value)) {}
    // Constants of the formulas, written as long double literals (0.05L).
    consteval explicit HardReal(long double value) : value_(value) {}
    HardReal(double) = delete;
    HardReal(float) = delete;

    friend HardReal operator+(HardReal a, HardReal b) { return Of(a.value_ + b.value_); }
    friend HardReal operator-(HardReal a, HardReal b) { return Of(a.value_ - b.value_); }
    friend HardReal operator*(HardReal a, HardReal b) { return Of(a.value_ * b.value_); }
    friend HardReal operator/(HardReal a, HardReal b) { return Of(a.value_ / b.value_); }
    friend HardReal operator-(HardReal a) { return Of(-a.value_); }
    HardReal& operator+=(HardReal b) { return *this = *this + b; }
    HardReal& operator-=(HardReal b) { return *this = *this - b; }
    friend bool operator==(HardReal a, HardReal b) { return a.value_ == b.value_; }
    friend std::partial_ordering operator<=>(HardReal a, HardReal b) { return a.value_ <=> b.value_; }

    // Cut toward zero.
    friend Figure Trunc(HardReal a) { return static_cast<Figure>(a.value_); }
    // Nearest integer, an exact half to the even neighbour: llrintl in the
    // default rounding mode gives what nearbyintl gives, without saving and
    // restoring the floating-point environment. Figures stay far below 2^63.
    friend Figure Round(HardReal a) { return std::llrintl(a.value_); }
    friend double ToDouble(HardReal a) { return static_cast<double>(a.value_); }
    friend RealParts PartsOf(HardReal a) {
        RealParts parts{std::signbit(a.value_), 0, 0};
        if (a.value_ == 0) return parts;
        int exponent = 0;
        const long double fraction = std::frexp(std::fabs(a.value_), &exponent); // in [0.5, 1)
        parts.significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
        parts.exponent = exponent - 64;
        return parts;
    }
    // The processor's own value, for comparing the software type with it.
    long double Hardware() const { return value_; }
    static HardReal FromHardware(long double value) { return Of(value); }

private:
    static HardReal Of(long double value) {
        HardReal r;
        r.value_ = value;
        return r;
    }

    long double value_ = 0;
};

} // namespace zm
