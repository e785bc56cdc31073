// The message of a rule set that gives a negative amount says "exceed" only when the figures it
// writes, each rounded to the cent, show the deductions to be the more.
#include "pay/negative_amounts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "pay/pay_slip.h"
#include "pay/rules.h"

namespace {

struct MessageCase {
    const char* name;
    pay::SlipField field;
    double total;  // the gross pay, or the gross total
    double first_deduction;
    double second_deduction;
    bool says_exceed;
};

// Rules whose only deductions are those the case sets: no professional deduction.
pay::PayRules rules_of_two_deductions() {
    pay::PayRules rules = pay::built_in_rules();
    rules.income_tax.professional_deduction_rate = 0;
    return rules;
}

pay::PaySlip slip_of(const MessageCase& c) {
    pay::PaySlip slip;
    if (c.field == pay::SlipField::taxable_amount) {
        slip.gross_before_family = c.total;
        slip.retirement = c.first_deduction;
        slip.health_insurance = c.second_deduction;
        slip.taxable_amount =
            pay::round_to_15_digits(c.total - c.first_deduction - c.second_deduction);
    } else {
        slip.gross_total = c.total;
        slip.income_tax = c.first_deduction;
        slip.retirement = c.second_deduction;
        slip.total_deductions = pay::round_to_15_digits(c.first_deduction + c.second_deduction);
        slip.annual_pay = pay::round_to_15_digits(c.total - slip.total_deductions);
    }
    return slip;
}

void PrintTo(const MessageCase& c, std::ostream* out) {
    *out << c.name;
}

class NegativeAmountMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(NegativeAmountMessage, SaysExceedOnlyWhenTheFiguresShowIt) {
    const MessageCase& c = GetParam();
    const pay::PayRules rules = rules_of_two_deductions();
    const pay::NegativeAmount negative{.field = c.field, .slip = slip_of(c)};
    const std::string message = pay::negative_amount_message(negative, rules);
    EXPECT_EQ(message.find("exceed") != std::string::npos, c.says_exceed) << message;
    // Figures that do not show the difference are said to be rounded.
    EXPECT_EQ(message.find("rounded to the cent") != std::string::npos, !c.says_exceed) << message;
    EXPECT_NE(message.find(c.field == pay::SlipField::taxable_amount ? "taxable amount -0.01"
                                                                     : "annual pay -0.01"),
              std::string::npos)
        << message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NegativeAmountMessage,
    testing::Values(
        // 100.00 less 50.00 and 50.01: the figures add up to more.
        MessageCase{"TaxableShownBelow", pay::SlipField::taxable_amount, 100, 50, 50.01, true},
        // 100.00 less 50.00 and 50.00 as written, -0.008 unrounded: equal figures.
        MessageCase{"TaxableShownEqual", pay::SlipField::taxable_amount, 100, 50.004, 50.004,
                    false},
        MessageCase{"AnnualPayShownBelow", pay::SlipField::annual_pay, 100, 50, 50.01, true},
        MessageCase{"AnnualPayShownEqual", pay::SlipField::annual_pay, 100, 50.004, 50.004, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Every rate 0 but a professional deduction of the whole gross pay: the taxable amount is the
// gross pay less a hundredth of it times 100, a few units of the last binary place below 0 for
// some gross pays, which every program shows as 0.00.
TEST(FirstNegativeAmount, IsNoneForAmountsThatShowAsZero) {
    pay::PayRules rules = pay::built_in_rules();
    for (double& rate : rules.zone_rates) {
        rate = 0;
    }
    rules.special_charges_rate = 0;
    rules.contributions.base_salary_share = 0;
    rules.contributions.retirement_rate = 0;
    rules.contributions.health_insurance_rate = 0;
    rules.contributions.general_mutual_rate = 0;
    rules.contributions.mutual_fund_amount = 0;
    rules.income_tax.professional_deduction_rate = 100;
    rules.income_tax.professional_deduction_ceiling = 10000000;
    const auto negative = pay::first_negative_amount(rules);
    EXPECT_FALSE(negative.has_value()) << pay::negative_amount_message(*negative, rules);
}

}  // namespace
