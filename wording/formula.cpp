#include "wording/formula.h"

#include <algorithm>
#include <array>
#include <compare>
#include <optional>

#include "pay/shown_arithmetic.h"
#include "pay/shown_units.h"

namespace wording {
namespace {

using pay::Fraction;
using pay::TermOperation;
using pay::WideInteger;

// The relations a line writes when its shown numbers bear it out exactly, and when they do not:
// the computation works on unrounded amounts, and a line shows them to the cent.
constexpr std::string_view equals = " = ";
constexpr std::string_view about_equals = " ≈ ";
constexpr std::string_view less = " < ";
constexpr std::string_view not_more = " ≤ ";
constexpr std::string_view about_not_more = " ≲ ";

// A line is worked in shown decimals while their digits stay below 10^18 and their places at
// most 18: every product the work takes then fits 128 bits, and so does every product the same
// numbers take as fractions, so both give the exact value and the decimals need no greatest
// common divisor. Past that, and for a quotient, which is no decimal, it is worked in fractions.
constexpr int most_places = 18;

constexpr std::array<WideInteger, most_places + 1> powers_of_ten = [] {
    std::array<WideInteger, most_places + 1> powers{};
    WideInteger power = 1;
    for (WideInteger& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

constexpr WideInteger digits_limit = powers_of_ten[most_places];

bool small(const ShownNumber& number) {
    return number.decimals >= 0 && number.decimals <= most_places &&
           number.digits > -digits_limit && number.digits < digits_limit;
}

// The number as `pay::shown_number` gives it.
Fraction fraction(const ShownNumber& number) {
    WideInteger scale = 1;
    for (int i = 0; i < number.decimals; ++i) {
        scale *= 10;
    }
    return {number.digits, scale};
}

// The digits of two small numbers at the places of the one with more.
std::pair<WideInteger, WideInteger> aligned(const ShownNumber& a, const ShownNumber& b) {
    const int places = std::max(a.decimals, b.decimals);
    return {a.digits * powers_of_ten[static_cast<std::size_t>(places - a.decimals)],
            b.digits * powers_of_ten[static_cast<std::size_t>(places - b.decimals)]};
}

std::strong_ordering compare(const ShownNumber& a, const ShownNumber& b) {
    if (!small(a) || !small(b)) {
        return fraction(a) <=> fraction(b);
    }
    const auto [left, right] = aligned(a, b);
    return left <=> right;
}

// How working a line in decimals ended.
enum class Worked {
    value,      // the line's value
    none,       // the line has no value to compare
    fractions,  // the line is to be worked in fractions
};

// `value` with `number` taken by `operation`, or false when the result is to be worked in
// fractions.
bool apply(TermOperation operation, const ShownNumber& number, ShownNumber& value) {
    if (!small(number) || !small(value)) {
        return false;
    }
    switch (operation) {
        case TermOperation::plus:
        case TermOperation::minus: {
            const auto [left, right] = aligned(value, number);
            value.digits = operation == TermOperation::plus ? left + right : left - right;
            value.decimals = std::max(value.decimals, number.decimals);
            break;
        }
        case TermOperation::times:
        case TermOperation::percent_of:
            value.digits *= number.digits;
            value.decimals += number.decimals + (operation == TermOperation::percent_of ? 2 : 0);
            break;
        case TermOperation::at_most:
            if (std::is_lt(compare(number, value))) {
                value = number;
            }
            break;
        default:
            return false;
    }
    return small(value);
}

// The value of a line's terms from its `first` up to, not including, its `gives`, worked left to
// right as the line reads, with the numbers the terms show, in decimals. None when a term is not a
// shown number, or for a bracket test.
Worked decimal_value(std::span<const Term> terms,
                     std::span<const std::optional<ShownNumber>> numbers, ShownNumber& value) {
    bool started = false;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const std::optional<ShownNumber>& number = numbers[i];
        if (!number) {
            return Worked::none;
        }
        const TermOperation operation = terms[i].operation;
        switch (operation) {
            case TermOperation::first:
                value = *number;
                started = true;
                continue;
            case TermOperation::gives:
            case TermOperation::above:
            case TermOperation::not_above:
                return Worked::none;
            default:
                break;
        }
        if (!started) {
            return Worked::none;
        }
        if (!apply(operation, *number, value)) {
            return Worked::fractions;
        }
    }
    return started ? Worked::value : Worked::none;
}

// The same value worked in fractions, which hold a quotient and numbers of any size.
std::optional<Fraction> fraction_value(std::span<const Term> terms,
                                       std::span<const std::optional<ShownNumber>> numbers) {
    std::optional<Fraction> value;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (!numbers[i]) {
            return std::nullopt;
        }
        const Fraction number = fraction(*numbers[i]);
        const TermOperation operation = terms[i].operation;
        switch (operation) {
            case TermOperation::first:
                value = number;
                continue;
            case TermOperation::gives:
            case TermOperation::above:
            case TermOperation::not_above:
                return std::nullopt;
            default:
                break;
        }
        if (!value) {
            return std::nullopt;
        }
        switch (operation) {
            case TermOperation::plus:
                value = *value + number;
                break;
            case TermOperation::minus:
                value = *value - number;
                break;
            case TermOperation::times:
                value = *value * number;
                break;
            case TermOperation::percent_of:
                value = *value * number * Fraction(1, 100);
                break;
            case TermOperation::divided_by:
                value = divided(*value, number);
                if (!value) {
                    return std::nullopt;
                }
                break;
            case TermOperation::at_most:
                value = std::min(*value, number);
                break;
            default:
                break;
        }
    }
    return value;
}

// Whether the shown numbers of a line's terms give another value than its shown result: the line
// is then approximate.
bool differs(std::span<const Term> terms, std::span<const std::optional<ShownNumber>> numbers,
             const std::optional<ShownNumber>& result) {
    ShownNumber value;
    switch (decimal_value(terms, numbers, value)) {
        case Worked::value:
            return result && std::is_neq(compare(value, *result));
        case Worked::none:
            return false;
        case Worked::fractions:
            break;
    }
    const std::optional<Fraction> worked = fraction_value(terms, numbers);
    return worked && result && *worked != fraction(*result);
}

// The relation of a bracket's bound to the amount it is tested against, as the shown numbers bear
// it out: an amount just above a bound can show as the bound itself.
bool bound_holds(const std::optional<ShownNumber>& low, const std::optional<ShownNumber>& high,
                 bool strict) {
    return !low || !high ||
           (strict ? std::is_lt(compare(*low, *high)) : std::is_lteq(compare(*low, *high)));
}

}  // namespace

std::optional<ShownNumber> read_shown_number(std::string_view text) {
    const std::optional<pay::ShownDecimal> number = pay::formula_number(text);
    if (!number) {
        return std::nullopt;
    }
    return ShownNumber{.digits = number->digits, .decimals = number->decimals};
}

std::string render_formula(const std::vector<Term>& terms) {
    std::vector<std::optional<ShownNumber>> numbers;
    numbers.reserve(terms.size());
    for (const Term& term : terms) {
        numbers.push_back(read_shown_number(term.value));
    }
    std::string formula;
    std::string line;
    write_formula(terms, numbers, formula, line);
    return formula;
}

FormulaSigns write_formula(std::span<const Term> terms,
                           std::span<const std::optional<ShownNumber>> numbers, std::string& out,
                           std::string& line) {
    FormulaSigns signs;
    if (terms.empty()) {
        return signs;
    }
    // The line being worked, and the terms its bounds are tested against.
    line.clear();
    std::size_t first = 0;
    const std::size_t none = terms.size();  // no bound on the line
    std::size_t lower = none;
    std::size_t upper = none;
    out.reserve(out.size() + 32 * terms.size());
    line.reserve(128);
    bool written = false;   // a line is written, the next one goes after a "\n"
    bool additive = false;  // the line so far ends in a sum, to be bracketed before a product
    std::size_t operations = 0;
    for (std::size_t index = 0; index < terms.size(); ++index) {
        const Term& term = terms[index];
        const std::string& value = term.value;
        switch (term.operation) {
            case TermOperation::first:
                line = value;
                first = index;
                lower = none;
                upper = none;
                additive = false;
                operations = 0;
                continue;
            case TermOperation::plus:
            case TermOperation::minus:
                line += term.operation == TermOperation::plus ? " + " : " − ";
                line += value;
                additive = true;
                break;
            case TermOperation::times:
            case TermOperation::percent_of:
            case TermOperation::divided_by:
                if (additive) {
                    line.insert(0, "(");
                    line += ')';
                    additive = false;
                }
                line += term.operation == TermOperation::divided_by ? " ÷ " : " × ";
                line += value;
                break;
            case TermOperation::at_most:
                line.insert(0, "min(");
                line.append(" ; ").append(value).append(")");
                additive = false;
                break;
            case TermOperation::above:
                lower = value.empty() ? none : index;
                break;
            case TermOperation::not_above:
                upper = value.empty() ? none : index;
                break;
            case TermOperation::gives: {
                // Each line is written straight after the ones before it.
                out += written ? "\n" : "";
                written = true;
                if (lower != none || upper != none) {
                    if (lower != none) {
                        const bool holds = bound_holds(numbers[lower], numbers[first], true);
                        signs.about_not_more |= !holds;
                        out.append(terms[lower].value).append(holds ? less : about_not_more);
                    }
                    out += line;
                    if (upper != none) {
                        const bool holds = bound_holds(numbers[first], numbers[upper], false);
                        signs.about_not_more |= !holds;
                        out.append(holds ? not_more : about_not_more).append(terms[upper].value);
                    }
                    out.append(" → ").append(value);
                } else if (operations == 0 && line == value) {
                    out += value;  // a value taken as it is: a grid amount, a kept amount
                } else {
                    // Exact when the shown numbers give the shown result, approximate otherwise.
                    const bool about =
                        differs(terms.subspan(first, index - first),
                                numbers.subspan(first, index - first), numbers[index]);
                    signs.about_equals |= about;
                    out.append(line).append(about ? about_equals : equals).append(value);
                }
                continue;
            }
        }
        ++operations;
    }
    return signs;
}

}  // namespace wording
