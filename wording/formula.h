#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pay/trace.h"
#include "pay/wide_integer.h"

namespace wording {

/// One number of a formula as it is written: its name, its value as the window shows it, and how
/// it joins the terms before it. The name is a view: into the catalogue for a name that is a word,
/// into its explanation's `written_names` for one written with a field's name or the zone picked.
struct Term {
    std::string_view name;
    std::string value;
    pay::TermOperation operation = pay::TermOperation::first;

    friend bool operator==(const Term&, const Term&) = default;
};

/// The formula lines of `terms`, separated by "\n"; each line reads left to right. A line whose
/// shown numbers do not give its shown result exactly (the computation works on unrounded
/// amounts) relates them with "≈", and a bracket's bound that its shown amount passes with "≲".
std::string render_formula(const std::vector<Term>& terms);

/// The exact value of a number as a formula line writes it: `digits` × 10^−`decimals`. Every shown
/// number is a decimal of a few places, and so are the sums and products a line works with them.
struct ShownNumber {
    pay::WideInteger digits = 0;
    int decimals = 0;
};

/// The number `text` shows, as `pay::shown_number` reads it: an optional minus sign, digits, and
/// decimals after a point or a comma, with " %" after a rate. Nothing for any other text.
std::optional<ShownNumber> read_shown_number(std::string_view text);

/// The approximate signs a formula was written with.
struct FormulaSigns {
    bool about_equals = false;
    bool about_not_more = false;
};

/// Appends the formula lines of `terms` to `out`, as `render_formula` writes them, given the
/// number each term shows (`numbers[i]` for `terms[i]`, nothing when it shows no number): a
/// caller that already knows them saves reading the texts back. `line` is room to work each line
/// in, which a caller writing many formulas keeps from one to the next.
FormulaSigns write_formula(std::span<const Term> terms,
                           std::span<const std::optional<ShownNumber>> numbers, std::string& out,
                           std::string& line);

/// The approximate signs a formula holds: "≈" and "≲".
inline constexpr std::string_view about_equals_sign = "≈";
inline constexpr std::string_view about_not_more_sign = "≲";

}  // namespace wording
