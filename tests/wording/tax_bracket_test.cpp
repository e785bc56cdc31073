#include "wording/tax_bracket.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pay/explanation.h"
#include "pay/pay_inputs.h"
#include "pay/pay_session.h"
#include "pay/rules.h"
#include "pay/slip_view.h"
#include "worked_slip.h"

namespace {

using pay::BracketPlace;
using pay::MessageKey;

// The key the tax rate's explanation says its bracket with, for each place.
MessageKey rate_key(BracketPlace place) {
    switch (place) {
        case BracketPlace::lowest:
            return MessageKey::tax_rate_lowest_bracket;
        case BracketPlace::between:
            return MessageKey::tax_rate_bracket;
        case BracketPlace::highest:
            return MessageKey::tax_rate_top_bracket;
        default:
            return MessageKey::tax_rate_no_brackets;
    }
}

// The rules' every bracket above the lowest moved by `shift`: every slip lies in the lowest
// bracket (a million up) or in the highest (its bound down to one).
pay::PayRules shifted_rules(double shift) {
    pay::PayRules rules = pay::built_in_rules();
    for (std::size_t i = 1; i < rules.income_tax.brackets.size(); ++i) {
        rules.income_tax.brackets[i].lower =
            shift > 0 ? rules.income_tax.brackets[i].lower + shift : static_cast<double>(i);
    }
    return rules;
}

// Rules whose brackets are only the untaxed one that every set has.
pay::PayRules without_brackets() {
    pay::PayRules rules = pay::built_in_rules();
    rules.income_tax.brackets.resize(1);
    return rules;
}

// The printed slip's bracket and the explanation's tax rate say one range: the same place and
// the same bounds, for slips in the lowest, a middle and the highest bracket, and under rules
// without brackets.
TEST(TaxBracket, TheExplanationSaysTheRangeTheSlipPrints) {
    struct Case {
        const char* name;
        pay::PayRules rules;
        BracketPlace place;
    };
    const std::vector<Case> cases{
        {"the lowest bracket", shifted_rules(1e6), BracketPlace::lowest},
        {"a middle bracket", pay::built_in_rules(), BracketPlace::between},
        {"the highest bracket", shifted_rules(-1), BracketPlace::highest},
        {"no bracket of the rules' own", without_brackets(), BracketPlace::only},
    };
    for (const Case& c : cases) {
        pay::PaySession session(".", c.rules);
        ASSERT_FALSE(session.press_ok(test_support::worked_slip_inputs())) << c.name;
        const pay::SlipView view = pay::view_slip(session, pay::ViewDetail::explained);
        ASSERT_TRUE(view.bracket) << c.name;
        const pay::BracketReached& bracket = *view.bracket;
        EXPECT_EQ(bracket.place(), c.place) << c.name;
        const pay::FieldExplanation& rate = view.field(pay::SlipField::tax_rate_label).explanation;
        ASSERT_EQ(rate.items.size(), 1u) << c.name;
        EXPECT_EQ(rate.items[0].key, rate_key(bracket.place())) << c.name;
        const pay::MessageArguments& arguments = rate.items[0].arguments;
        switch (bracket.place()) {
            case BracketPlace::lowest:
                ASSERT_EQ(arguments.size(), 2u) << c.name;
                EXPECT_EQ(arguments[0].number, bracket.upper) << c.name;
                break;
            case BracketPlace::between:
                ASSERT_EQ(arguments.size(), 3u) << c.name;
                EXPECT_EQ(arguments[0].number, bracket.lower) << c.name;
                EXPECT_EQ(arguments[1].number, bracket.upper) << c.name;
                break;
            case BracketPlace::highest:
                ASSERT_EQ(arguments.size(), 2u) << c.name;
                EXPECT_EQ(arguments[0].number, bracket.lower) << c.name;
                break;
            case BracketPlace::only:
                ASSERT_EQ(arguments.size(), 1u) << c.name;
                EXPECT_EQ(arguments[0].number, bracket.rate) << c.name;
                break;
        }
    }
}

// The range in the words of another language, with a decimal comma.
TEST(TaxBracket, TheRangeIsSaidWithTheWordsGiven) {
    const wording::BracketWords words{.from = "from",
                                      .above = "above",
                                      .to = "to",
                                      .no_brackets = "no brackets",
                                      .below_lowest = "below every bracket"};
    const auto reached = [](std::size_t index, double lower, std::optional<double> upper) {
        return std::optional<pay::BracketReached>(pay::BracketReached{.index = index,
                                                                      .lower = lower,
                                                                      .upper = upper,
                                                                      .rate = 0,
                                                                      .base_amount = 0,
                                                                      .label = {}});
    };
    EXPECT_EQ(wording::bracket_text(reached(0, 0, 30000), ",", words), "from 0,00 to 30000,00");
    EXPECT_EQ(wording::bracket_text(reached(1, 30000, 50000), ",", words),
              "above 30000,00 to 50000,00");
    EXPECT_EQ(wording::bracket_text(reached(5, 180000, std::nullopt), ",", words),
              "above 180000,00");
    EXPECT_EQ(wording::bracket_text(reached(0, 0, std::nullopt), ",", words), "no brackets");
    EXPECT_EQ(wording::bracket_text(std::nullopt, ",", words), "below every bracket");
}

}  // namespace
