/*
 * Builds the extra columns that a comparison of rules adds to a row, and their values for one pair
 * of slip views. rules_comparison_columns and monthly_difference agree on order and count. Both
 * give two entries, plus arrears only when months is above zero, so a row's added values line up
 * with its header.
 */
#include "cli/rules_comparison.h"

#include "pay/monthly_pay_difference.h"
#include "pay/shown_units.h"

namespace cli {

namespace {

constexpr std::string_view previous_monthly_pay_column = "previous_monthly_pay";
constexpr std::string_view monthly_difference_column = "monthly_difference";
constexpr std::string_view arrears_column = "arrears";

}  // namespace

std::vector<std::string> rules_comparison_columns(const RulesComparison& comparison) {
    std::vector<std::string> columns{std::string(previous_monthly_pay_column),
                                     std::string(monthly_difference_column)};
    if (comparison.months > 0) {
        columns.emplace_back(arrears_column);
    }
    return columns;
}

std::optional<MonthlyDifference> monthly_difference(const pay::SlipView& in_effect,
                                                    const pay::SlipView& previous,
                                                    const RulesComparison& comparison,
                                                    char separator) {
    // When the difference cannot be worked out, no values are produced; callers then write empty
    // added values.
    const auto worked = pay::monthly_pay_difference(in_effect, previous, comparison.months);
    if (!worked) {
        return std::nullopt;
    }
    MonthlyDifference difference;
    difference.monthly_difference = worked->monthly;
    difference.arrears = worked->arrears;
    // The previous monthly pay is copied as shown; both differences are written with two decimals
    // and `separator`.
    difference.values = {previous.field(pay::SlipField::monthly_pay).text,
                         pay::difference_text(difference.monthly_difference, 2, separator)};
    if (comparison.months > 0) {
        difference.values.push_back(pay::difference_text(difference.arrears, 2, separator));
    }
    return difference;
}

}  // namespace cli
