/*
 * Exact rational arithmetic for working a formula line with the numbers it shows. The Fraction
 * constructor is the one place that normalises a fraction: it makes the denominator positive and
 * divides out the common divisor. Each operator therefore only builds cross products and leaves
 * the reduction to the constructor. formula_number reads a shown text into signed digits and a
 * decimal count, and shown_number divides those digits by the matching power of ten.
 */
#include "pay/shown_arithmetic.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

#include "pay/shown_units.h"

namespace pay {
namespace {

WideInteger magnitude(WideInteger value) {
    return value < 0 ? -value : value;
}

WideInteger gcd(WideInteger a, WideInteger b) {
    a = magnitude(a);
    b = magnitude(b);
    // Shown numbers and most of their sums fit 64 bits, where a division is a machine
    // instruction rather than a library call.
    constexpr WideInteger narrow = std::numeric_limits<std::uint64_t>::max();
    // When both magnitudes fit 64 unsigned bits, the library gcd does the work; otherwise a Euclid
    // loop runs on the wide type. gcd(0, 0) is 0.
    if (a <= narrow && b <= narrow) {
        return std::gcd(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
    }
    while (b != 0) {
        const WideInteger rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

}  // namespace

Fraction::Fraction(WideInteger numerator, WideInteger denominator) {
    // Flipping both signs first keeps the denominator positive: Fraction(6, -4) becomes -6/4,
    // which then divides by 2 to give -3/2.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const WideInteger common = gcd(numerator, denominator);
    // The divisor is zero only when both parts are zero, and that case is stored as 0/1.
    if (common == 0) {
        numerator_ = 0;
        denominator_ = 1;
        return;
    }
    constexpr WideInteger low = std::numeric_limits<std::int64_t>::min();
    constexpr WideInteger high = std::numeric_limits<std::int64_t>::max();
    if (numerator >= low && numerator <= high && denominator <= high) {
        const auto divisor = static_cast<std::int64_t>(common);
        numerator_ = static_cast<std::int64_t>(numerator) / divisor;
        denominator_ = static_cast<std::int64_t>(denominator) / divisor;
        return;
    }
    numerator_ = numerator / common;
    denominator_ = denominator / common;
}

Fraction operator+(const Fraction& a, const Fraction& b) {
    // For example, 1/2 + 1/3 gives (1·3 + 1·2)/(2·3) = 5/6.
    return {a.numerator_ * b.denominator_ + b.numerator_ * a.denominator_,
            a.denominator_ * b.denominator_};
}

Fraction operator-(const Fraction& a, const Fraction& b) {
    return {a.numerator_ * b.denominator_ - b.numerator_ * a.denominator_,
            a.denominator_ * b.denominator_};
}

Fraction operator*(const Fraction& a, const Fraction& b) {
    return {a.numerator_ * b.numerator_, a.denominator_ * b.denominator_};
}

std::optional<Fraction> divided(const Fraction& a, const Fraction& b) {
    if (b.numerator_ == 0) {
        return std::nullopt;
    }
    // The divisor's sign can land in the denominator, and the constructor moves it to the
    // numerator: 1/2 divided by -3/4 gives 4/-6, stored as -2/3.
    return Fraction(a.numerator_ * b.denominator_, a.denominator_ * b.numerator_);
}

std::strong_ordering operator<=>(const Fraction& a, const Fraction& b) {
    // Both denominators are positive, so comparing the cross products orders the fractions
    // themselves.
    return a.numerator_ * b.denominator_ <=> b.numerator_ * a.denominator_;
}

std::optional<ShownDecimal> formula_number(std::string_view text) {
    if (text.ends_with(" %")) {
        text.remove_suffix(2);
    }
    // A formula line writes a minus sign as "−".
    bool negative = false;
    // A text that carries two signs, such as "−-5", is refused.
    if (text.starts_with("−")) {
        negative = true;
        text.remove_prefix(std::string_view("−").size());
        if (text.starts_with('-')) {
            return std::nullopt;
        }
    }
    // Shown numbers hold at most 15 significant digits; a longer text is no shown number.
    if (text.size() > (text.starts_with('-') ? 25U : 24U)) {
        return std::nullopt;
    }
    std::optional<ShownDecimal> number = read_shown_decimal(text);
    if (number && negative) {
        number->digits = -number->digits;
    }
    return number;
}

std::optional<Fraction> shown_number(std::string_view text) {
    const std::optional<ShownDecimal> number = formula_number(text);
    if (!number) {
        return std::nullopt;
    }
    WideInteger scale = 1;
    // For example, "12,5 %" reads as digits 125 with one decimal, so the value is 125/10, stored
    // as 25/2.
    for (int i = 0; i < number->decimals; ++i) {
        scale *= 10;
    }
    return Fraction(number->digits, scale);
}

}  // namespace pay
