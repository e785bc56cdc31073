/*
 * Tests monthly_pay_difference. It takes the monthly pay texts of two slip views and returns their
 * difference in hundredths, together with that difference times a number of months. It returns
 * nothing when either view shows no amount. The parameterised cases use views holding only a
 * monthly pay text. The last test builds real views from a fresh PaySession and a pressed one.
 */
#include "pay/monthly_pay_difference.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "pay/pay_session.h"
#include "pay/rules.h"
#include "pay/slip_view.h"
#include "worked_slip.h"

namespace {

// Leaves every other field of the view at its default; only the monthly pay text is read.
pay::SlipView view_with_monthly_pay(const std::string& text) {
    pay::SlipView view;
    view.fields[static_cast<std::size_t>(pay::SlipField::monthly_pay)].text = text;
    return view;
}

struct DifferenceCase {
    std::string in_effect;
    std::string previous;
    int months;
    std::int64_t monthly;
    std::int64_t arrears;
};

class MonthlyPayDifference : public testing::TestWithParam<DifferenceCase> {};

// The difference of the figures as shown, in hundredths, whatever the separator, and the
// arrears as that difference over the months.
TEST_P(MonthlyPayDifference, IsTheDifferenceOfTheShownFigures) {
    // For example, 3807.29 less 3700.00 is 10729 hundredths, and 6 months of it is 64374. With the
    // operands swapped and a comma separator, both figures are negated. Zero months gives zero
    // arrears.
    const DifferenceCase& c = GetParam();
    const auto difference = pay::monthly_pay_difference(
        view_with_monthly_pay(c.in_effect), view_with_monthly_pay(c.previous), c.months);
    ASSERT_TRUE(difference);
    EXPECT_EQ(difference->monthly, pay::WideInteger{c.monthly});
    EXPECT_EQ(difference->arrears, pay::WideInteger{c.arrears});
}

INSTANTIATE_TEST_SUITE_P(Cases, MonthlyPayDifference,
                         testing::Values(DifferenceCase{"3807.29", "3700.00", 6, 10729, 64374},
                                         DifferenceCase{"3700,00", "3807,29", 12, -10729, -128748},
                                         DifferenceCase{"0.00", "0.00", 3, 0, 0},
                                         DifferenceCase{"3807.29", "3700.00", 0, 10729, 0}));

// A window before its first press shows no monthly pay: there is no difference to take.
TEST(MonthlyPayDifference, NoneWhenEitherShowsNoAmount) {
    const pay::PaySession fresh(".", pay::built_in_rules());
    pay::PaySession pressed(".", pay::built_in_rules());
    // press_ok returns no refusal on success, hence ASSERT_FALSE.
    ASSERT_FALSE(pressed.press_ok(test_support::worked_slip_inputs()));
    const pay::SlipView before = pay::view_slip(fresh, pay::ViewDetail::fields);
    const pay::SlipView after = pay::view_slip(pressed, pay::ViewDetail::fields);
    EXPECT_FALSE(pay::monthly_pay_difference(after, before, 6));
    EXPECT_FALSE(pay::monthly_pay_difference(before, after, 6));
    // A view taken against itself does give a difference, of zero.
    const auto same = pay::monthly_pay_difference(after, after, 6);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->monthly, pay::WideInteger{0});
}

}  // namespace
