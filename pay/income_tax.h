#pragma once

#include <cstdint>
#include <optional>

#include "pay/choices.h"
#include "pay/percent.h"
#include "pay/rules.h"

namespace pay {

struct PaySlip;

/// The professional deduction the taxable amount subtracts: its rate of the gross pay before the
/// family allowances, or its ceiling when it reaches it.
double professional_deduction(double gross_before_family, const IncomeTaxRules& rules);

/// The part of a bracket's tax that its rate sets: the rate of what lies above its lower bound.
/// The tax is this plus the bracket's base amount.
constexpr double rate_part_of_tax(double taxable_amount, const TaxBracket& bracket) {
    return percent(taxable_amount - bracket.lower, bracket.rate);
}

/// The bracket that a taxable amount falls in (thresholds are exclusive lower bounds).
const TaxBracket& bracket_for(double taxable_amount, const IncomeTaxRules& rules);

/// The upper bound of a bracket (the next one's lower bound); none for the last.
std::optional<double> upper_bound_of(const TaxBracket& bracket, const IncomeTaxRules& rules);

/// Where a bracket stands among the rules' brackets, which decides how its range is said.
enum class BracketPlace : std::uint8_t {
    /// The first bracket, from 0 up to the next one's bound: the amounts without tax.
    lowest,
    /// Above its bound and up to the next one's.
    between,
    /// Above its bound, with no bracket over it.
    highest,
    /// The first bracket with none over it, in rules without brackets of their own: every
    /// amount, without tax.
    only,
};

/// The place of a bracket that is the first of the list or not, the last or not.
constexpr BracketPlace bracket_place(bool first, bool last) {
    if (first) {
        return last ? BracketPlace::only : BracketPlace::lowest;
    }
    return last ? BracketPlace::highest : BracketPlace::between;
}

/// Taxable amount, rate label, family exemption and income tax.
template <class Trace>
void compute_income_tax(const Choices& choices, const PayRules& rules, PaySlip& slip, Trace& trace);

/// Total deductions, annual pay and monthly pay.
template <class Trace>
void compute_net_pay(const PayRules& rules, PaySlip& slip, Trace& trace);

}  // namespace pay
