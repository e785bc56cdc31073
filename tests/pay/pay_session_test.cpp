/*
 * Tests PaySession, which holds the state of one pay window. press_ok checks the input texts,
 * computes a slip under the session's rules and formats each field with the session's decimal
 * separator; or it returns a refusal and changes nothing. Beyond the worked figures, most tests
 * cover carried values: a field that a press does not write keeps the value shown after the
 * previous press, and later sums use that shown, rounded value. press_from_lists is tested for
 * reading only the rank list of the named scale. The last test ties first_monthly_pay_cents to
 * what a fresh window shows, across every list combination and two rule sets.
 */
#include "pay/pay_session.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "added_items_rules.h"
#include "pay/explanation.h"
#include "pay/pay_inputs.h"
#include "pay/rules.h"
#include "pay/rules_file.h"
#include "pay/shown_units.h"
#include "test_inputs.h"
#include "worded_slip.h"

namespace {

using pay::Choice;
using pay::PayInputs;
using pay::PaySession;
using pay::Refusal;
using pay::Scale;
using pay::SlipField;
using test_inputs::item;
using test_inputs::scale_9;

// The first three zone items, named by their place in the list.
const std::string_view zone_a = pay::zone_items[0];
const std::string_view zone_b = pay::zone_items[1];
const std::string_view zone_c = pay::zone_items[2];

TEST(PaySession, StartsWithTheStartTexts) {
    // The first argument is the decimal separator; "." is used unless a test checks another.
    const PaySession session(".", pay::built_in_rules());
    // Before any press the grid and result fields are empty, while the rate label, gross total and
    // mutual fund start at 0.
    EXPECT_EQ(session.text(SlipField::index_points), "");
    EXPECT_EQ(session.text(SlipField::annual_pay), "");
    EXPECT_EQ(session.text(SlipField::monthly_pay), "");
    EXPECT_EQ(session.text(SlipField::tax_rate_label), "0");
    EXPECT_EQ(session.text(SlipField::gross_total), "0");
    EXPECT_EQ(session.text(SlipField::mutual_fund), "0");
}

// Scale 9, rank 1 (235 points), zone A, special charges, two children, one dependent, member.
TEST(PaySession, ShowsAWorkedSlip) {
    PaySession session(".", pay::built_in_rules());
    ASSERT_EQ(session.press_ok(scale_9("1", zone_a, pay::yes_text, "2", "1", pay::yes_text)),
              std::nullopt);
    const auto text = [&](SlipField field) { return session.text(field); };
    // Amounts are shown with two decimals, except the mutual fund, which is shown as a whole
    // number.
    EXPECT_EQ(text(SlipField::index_points), "235.00");
    EXPECT_EQ(text(SlipField::annual_base_salary), "18194.20");  // (85 x 50.92 + 9885) + 3981
    EXPECT_EQ(text(SlipField::residence_allowance), "4548.55");
    EXPECT_EQ(text(SlipField::special_charges_allowance), "15465.07");
    EXPECT_EQ(text(SlipField::hierarchy_allowance), "25212.00");
    EXPECT_EQ(text(SlipField::charges_allowance), "3660.00");
    EXPECT_EQ(text(SlipField::supervision_allowance), "0.00");
    EXPECT_EQ(text(SlipField::family_allowance), "4800.00");
    EXPECT_EQ(text(SlipField::gross_total), "71879.82");
    // Contribution base 1819.42 + 18194.2 + 25212 + 3660 = 48885.62.
    EXPECT_EQ(text(SlipField::retirement), "4888.56");        // 4888.562
    EXPECT_EQ(text(SlipField::health_insurance), "1222.14");  // 1222.1405
    EXPECT_EQ(text(SlipField::general_mutual), "327.50");     // 327.4956
    EXPECT_EQ(text(SlipField::mutual_fund), "1500");
    EXPECT_EQ(text(SlipField::foundation_contribution), "60.00");
    // 67079.82 - (4888.562 + 13415.964 + 1222.1405 + 327.4956 + 1500) = 45725.6579
    EXPECT_EQ(text(SlipField::taxable_amount), "45725.66");
    // The rate label is written as a percentage with a trailing " %" rather than as an amount.
    EXPECT_EQ(text(SlipField::tax_rate_label), "10 %");
    EXPECT_EQ(text(SlipField::family_exemption), "360.00");
    EXPECT_EQ(text(SlipField::income_tax), "1212.57");  // 1572.56579 - 360
    // 1212.56579 + 4888.562 + 60 + 1222.1405 + 327.4956 + 1500 = 9210.76389
    EXPECT_EQ(text(SlipField::total_deductions), "9210.76");
    EXPECT_EQ(text(SlipField::annual_pay), "62669.06");  // 62669.05611
    EXPECT_EQ(text(SlipField::monthly_pay), "5222.42");  // 5222.42134...
}

TEST(PaySession, ShowsTheGivenDecimalSeparator) {
    // Only amounts with decimals change; the mutual fund and a whole-number rate label have no
    // separator to swap.
    PaySession session(",", pay::built_in_rules());
    ASSERT_EQ(session.press_ok(scale_9("1", zone_a, pay::yes_text, "2", "1", pay::yes_text)),
              std::nullopt);
    EXPECT_EQ(session.text(SlipField::annual_base_salary), "18194,20");
    EXPECT_EQ(session.text(SlipField::monthly_pay), "5222,42");
    EXPECT_EQ(session.text(SlipField::mutual_fund), "1500");
    EXPECT_EQ(session.text(SlipField::tax_rate_label), "10 %");
}

TEST(PaySession, ARefusedPressChangesNothing) {
    PaySession session(".", pay::built_in_rules());
    ASSERT_EQ(session.press_ok(scale_9("2", zone_c, pay::yes_text, "0", "0", pay::no_text)),
              std::nullopt);
    // A copy of the session, to compare the slip and shown texts after the two refused presses.
    const PaySession before = session;
    PayInputs missing_zone = scale_9("2", "", pay::yes_text, "0", "0", pay::no_text);
    // An empty zone is reported as missing, and a child count that is no number is refused;
    // neither press alters the slip or the shown texts.
    EXPECT_EQ(session.press_ok(missing_zone), (Refusal{Refusal::Kind::missing, Choice::zone}));
    PayInputs bad_children = scale_9("2", zone_c, pay::yes_text, "x", "0", pay::no_text);
    EXPECT_EQ(session.press_ok(bad_children), (Refusal{Refusal::Kind::refused, Choice::children}));
    EXPECT_EQ(session.slip(), before.slip());
    EXPECT_EQ(session.shown(), before.shown());
}

TEST(PaySession, ARefusedFirstPressKeepsTheStartTexts) {
    PaySession session(".", pay::built_in_rules());
    PayInputs typed_scale = scale_9("1", zone_a, pay::no_text, "0", "0", pay::no_text);
    typed_scale.scale = "9";
    // On a first press a typed scale finds no grid row and is refused, so the start texts stay.
    EXPECT_EQ(session.press_ok(typed_scale), (Refusal{Refusal::Kind::refused, Choice::scale}));
    EXPECT_EQ(session.shown(), pay::start_texts());
}

TEST(PaySession, KeepsTheChoicesOfTheLastComputation) {
    PaySession session(".", pay::built_in_rules());
    // computed_inputs stays none until a press succeeds, then holds that press's texts; a later
    // refused press leaves it unchanged.
    EXPECT_EQ(session.computed_inputs(), std::nullopt);
    const PayInputs missing_zone = scale_9("2", "", pay::yes_text, "0", "0", pay::no_text);
    ASSERT_NE(session.press_ok(missing_zone), std::nullopt);
    EXPECT_EQ(session.computed_inputs(), std::nullopt);

    const PayInputs first = scale_9("2", zone_c, pay::yes_text, "0", "0", pay::no_text);
    ASSERT_EQ(session.press_ok(first), std::nullopt);
    EXPECT_EQ(session.computed_inputs(), first);
    const PayInputs second = scale_9("3", zone_a, pay::no_text, "1", "1", pay::yes_text);
    ASSERT_EQ(session.press_ok(second), std::nullopt);
    EXPECT_EQ(session.computed_inputs(), second);

    // Refused: the shown texts still come from the second press.
    const PayInputs bad_children = scale_9("4", zone_b, pay::no_text, "x", "0", pay::no_text);
    ASSERT_NE(session.press_ok(bad_children), std::nullopt);
    EXPECT_EQ(session.computed_inputs(), second);
}

// Lists as a window holds them: each rank list keeps its own text while hidden.
struct ReadCase {
    const char* name;
    std::string scale;
    std::string rank;
};

class ReadChoices : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadChoices, ReadsTheRankOfTheNamedScaleOnly) {
    // Stands in for the window's lists. The rank must come from rank_list_text, so asking for it
    // here fails the test.
    const auto list_text = [&](Choice choice) -> std::string {
        switch (choice) {
            case Choice::scale:
                return GetParam().scale;
            case Choice::rank:
                ADD_FAILURE() << "the rank comes from a rank list";
                return "wrong";
            default:
                return "text of " + std::string(pay::choice_name(choice));
        }
    };
    std::vector<Scale> asked;
    // Records which scale's rank list was asked for. The returned text names the scale's enum
    // value, so each case can check that the right list was read.
    const auto rank_list_text = [&](Scale scale) {
        asked.push_back(scale);
        return "rank list " + std::to_string(static_cast<int>(scale));
    };
    const pay::ListPress press = pay::press_from_lists(list_text, rank_list_text);
    const PayInputs& read = press.texts;
    // press.scale is set only when the scale text is exactly a list item, and only then is one
    // rank list read.
    EXPECT_EQ(press.scale.has_value(), !GetParam().rank.empty());
    EXPECT_EQ(read.scale, GetParam().scale);
    EXPECT_EQ(read.rank, GetParam().rank);
    EXPECT_EQ(asked.size(), GetParam().rank.empty() ? 0U : 1U);
    EXPECT_EQ(read.zone, "text of zone");
    EXPECT_EQ(read.special_charges, "text of special_charges");
    EXPECT_EQ(read.children, "text of children");
    EXPECT_EQ(read.dependents, "text of dependents");
    EXPECT_EQ(read.mutual_member, "text of mutual_member");
}

// The expected rank texts follow from rank_list_text: scale 9 is enum value 0, scale 11 value 2
// and out of scale value 3. A scale text that is not exactly an item reads no rank at all.
INSTANTIATE_TEST_SUITE_P(
    PaySession, ReadChoices,
    testing::Values(
        ReadCase{"Scale9", item(pay::scale_text(Scale::scale_9)), "rank list 0"},
        ReadCase{"Scale11", item(pay::scale_text(Scale::scale_11)), "rank list 2"},
        ReadCase{"OutOfScale", item(pay::scale_text(Scale::out_of_scale)), "rank list 3"},
        ReadCase{"TypedScaleReadsNoRank", "9", ""},
        ReadCase{"TrailingSpaceReadsNoRank", item(pay::scale_text(Scale::scale_10)) + " ", ""},
        ReadCase{"EmptyScaleReadsNoRank", "", ""}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// A typed scale "9" finds no row, so the second computation goes on with the first one's row.
TEST(CarriedValues, ATypedScaleKeepsTheGridFields) {
    PaySession session(".", pay::built_in_rules());
    // The first press finds scale 9, rank 1, and writes the grid fields.
    ASSERT_EQ(session.press_ok(scale_9("1", zone_a, pay::no_text, "0", "0", pay::no_text)),
              std::nullopt);
    PayInputs typed = scale_9("1", zone_b, pay::no_text, "0", "0", pay::no_text);
    typed.scale = "9";
    // The typed scale is accepted because an earlier press found a row. The grid fields keep rank
    // 1's values, while zone B still changes the residence allowance.
    ASSERT_EQ(session.press_ok(typed), std::nullopt);
    EXPECT_EQ(session.text(SlipField::index_points), "235.00");
    EXPECT_EQ(session.text(SlipField::annual_base_salary), "18194.20");
    EXPECT_EQ(session.text(SlipField::residence_allowance), "2729.13");  // 15 % of 18194.2
    EXPECT_EQ(session.text(SlipField::hierarchy_allowance), "25212.00");
    EXPECT_EQ(session.text(SlipField::foundation_contribution), "60.00");
}

// Rank 2 of scale 9: base salary 19110.76, so zone C gives 1911.076, shown as 1911.08.
TEST(CarriedValues, AnUnwrittenFieldCarriesItsShownValue) {
    PaySession session(".", pay::built_in_rules());
    // The first press sums the unrounded residence allowance into the gross total. The second
    // press below sums the shown 1911.08 instead, which moves the gross total up by a cent.
    ASSERT_EQ(session.press_ok(scale_9("2", zone_c, pay::yes_text, "0", "0", pay::no_text)),
              std::nullopt);
    EXPECT_EQ(session.text(SlipField::residence_allowance), "1911.08");
    // 19110.76 + 1911.076 + 16244.146 + 25212 + 3660 = 66137.982
    EXPECT_EQ(session.text(SlipField::gross_total), "66137.98");

    // An alef without hamza is no zone: the residence allowance keeps its shown 1911.08.
    ASSERT_EQ(session.press_ok(scale_9("2", "\u0627", pay::yes_text, "0", "0", pay::no_text)),
              std::nullopt);
    EXPECT_EQ(session.text(SlipField::residence_allowance), "1911.08");
    // 19110.76 + 1911.08 + 16244.146 + 25212 + 3660 = 66137.986
    EXPECT_EQ(session.text(SlipField::gross_total), "66137.99");
}

TEST(CarriedValues, OtherUnmatchedTextsKeepTheirFields) {
    PaySession session(".", pay::built_in_rules());
    ASSERT_EQ(session.press_ok(scale_9("1", zone_a, pay::yes_text, "3", "0", pay::yes_text)),
              std::nullopt);
    // The texts after a press whose special charges, children and mutual texts are all list items.
    const pay::ShownTexts first = session.shown();
    // Seven children, a typed "yes" and a typed mutual text match no case.
    ASSERT_EQ(session.press_ok(scale_9("1", zone_a, "yes", "7", "0", "Y")), std::nullopt);
    // Each field fed by those choices, and the gross total they add into, keeps the first press's
    // text. The family allowance stays at the three-children figure, and the mutual fund at 1500.
    for (const SlipField field :
         {SlipField::special_charges_allowance, SlipField::family_allowance,
          SlipField::general_mutual, SlipField::mutual_fund, SlipField::gross_total}) {
        EXPECT_EQ(session.text(field), first[static_cast<std::size_t>(field)])
            << pay::field_info(field).name;
    }
    EXPECT_EQ(session.text(SlipField::family_allowance), "7200.00");
    EXPECT_EQ(session.text(SlipField::mutual_fund), "1500");
}

TEST(CarriedValues, PressingOkTwiceShowsTheSameTexts) {
    PaySession session(".", pay::built_in_rules());
    // Rank 10, zone C and the highest counts. A second identical press must show the same texts,
    // so reusing shown values does not drift from one press to the next.
    const PayInputs inputs = scale_9("10", zone_c, pay::yes_text, "6", "6", pay::yes_text);
    ASSERT_EQ(session.press_ok(inputs), std::nullopt);
    const pay::ShownTexts first = session.shown();
    ASSERT_EQ(session.press_ok(inputs), std::nullopt);
    EXPECT_EQ(session.shown(), first);
}

TEST(CarriedValues, TheSlipHoldsWhatIsShown) {
    PaySession session(".", pay::built_in_rules());
    ASSERT_EQ(session.press_ok(scale_9("2", zone_c, pay::yes_text, "0", "0", pay::yes_text)),
              std::nullopt);
    // The slip's amounts equal their shown texts. The residence allowance is 1911.08 there, not
    // 1911.076, and retirement is held as its rounded 4989.38.
    EXPECT_EQ(session.slip().index_points, 253.0);
    EXPECT_DOUBLE_EQ(session.slip().residence_allowance, 1911.08);
    // (1911.076 + 19110.76 + 25212 + 3660) / 10 = 4989.3836
    EXPECT_DOUBLE_EQ(session.slip().retirement, 4989.38);
}

// A rate label is a number as the amounts are: with a decimal comma, its point is a comma too,
// as the explanation of the rate writes it.
TEST(PaySession, WritesTheRateLabelWithItsDecimalSeparator) {
    // A copy of the built-in rules with the brackets replaced, so that a rate with a decimal part
    // can be shown.
    pay::PayRules rules = pay::built_in_rules();
    // Every taxable amount above 1.00 falls in the one bracket of 10.5 %.
    rules.income_tax.brackets = {{0, 0, 0, pay::tax_rate_label(0)},
                                 {1, 10.5, 0, pay::tax_rate_label(10.5)}};
    const pay::PayInputs inputs =
        test_inputs::scale_9("1", pay::zone_items[0], pay::yes_text, "0", "0", pay::yes_text);
    // The same press under each separator; both the label and the end of its explanation formula
    // must use that separator.
    for (const auto& [separator, label] :
         {std::pair<std::string, std::string>{".", "10.5 %"}, {",", "10,5 %"}}) {
        pay::PaySession session(separator, rules);
        ASSERT_EQ(session.press_ok(inputs), std::nullopt);
        EXPECT_EQ(session.text(pay::SlipField::tax_rate_label), label);
        EXPECT_TRUE(worded_slip::explain_field(session, pay::SlipField::tax_rate_label)
                        .formula.ends_with(" → " + label));
    }
}

}  // namespace

// The monthly pay a month of arrears reads is the one a window just opened shows, for every
// combination of the lists and for texts no list holds, and a press refused alike; choices read
// under a set with added items and pressed under one without them are refused alike too.
TEST(FirstMonthlyPay, IsWhatAFreshWindowShows) {
    // The built-in set is held by reference; the added set must be read successfully before the
    // test goes on.
    const pay::PayRules& built_in = pay::built_in_rules();
    pay::RulesReading reading = pay::read_rules(
        test_support::added_items_rules_text("Added items", "2027-01-01"), "a.toml");
    ASSERT_TRUE(std::holds_alternative<pay::PayRules>(reading));
    const pay::PayRules added = std::get<pay::PayRules>(std::move(reading));

    // Every combination of list items under the added set, plus three made from the first
    // combination whose zone, rank or scale text no list holds.
    std::vector<PayInputs> all = pay::every_list_combination(added);
    PayInputs odd = all.front();
    odd.zone = "Z";
    all.push_back(odd);
    odd = all.front();
    odd.rank = "99";
    all.push_back(odd);
    odd = all.front();
    odd.scale = "none";
    all.push_back(odd);

    std::size_t refused = 0;
    for (const PayInputs& texts : all) {
        // Texts that read_choices refuses are skipped; only those read as Choices go on to be
        // pressed.
        const auto read = pay::read_choices(texts, added, false);
        if (!std::holds_alternative<pay::Choices>(read)) {
            continue;
        }
        const pay::Choices& choices = std::get<pay::Choices>(read);
        // The same choices go to a fresh window under the added rules and under the built-in ones,
        // so a choice made with an added item can be refused by the built-in set.
        for (const pay::PayRules* rules : {&added, &built_in}) {
            PaySession window(".", *rules);
            const std::optional<Refusal> window_refusal = window.press_ok(texts, choices);
            // first_monthly_pay_cents must refuse exactly when the window refuses, with the same
            // refusal, and otherwise give the window's monthly pay in hundredths.
            const auto cents = pay::first_monthly_pay_cents(texts, choices, *rules);
            if (window_refusal) {
                ++refused;
                ASSERT_TRUE(std::holds_alternative<Refusal>(cents)) << texts.rank << texts.zone;
                EXPECT_EQ(std::get<Refusal>(cents), *window_refusal);
            } else {
                ASSERT_TRUE(std::holds_alternative<std::int64_t>(cents)) << texts.rank;
                // The window's monthly pay text is read in hundredths; when shown_units yields
                // none, 0 is expected.
                EXPECT_EQ(std::get<std::int64_t>(cents),
                          pay::shown_units(window.text(SlipField::monthly_pay)).value_or(0))
                    << texts.scale << " " << texts.rank << " " << texts.zone;
            }
        }
    }
    // The added rank and zone are refused under the built-in set.
    EXPECT_GT(refused, 0U);
}
