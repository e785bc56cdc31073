/*
 * Tests that every worded explanation of a pay slip reproduces the amount the session shows for
 * its field. expect_lines_add_up reads each shown term back into a number with its rounding error
 * and replays the terms left to right. Each result line must match within the accumulated error,
 * and each bracket test must name the right bounds of a tax table. expect_explains_what_is_shown
 * runs that check over every field of a pressed session. The tests cover every list combination
 * under the built-in rules and under rules read back from a file, exact formulas for worked slips,
 * ceilings, exemption limits, the decimal separator, uncomputed and kept fields, and the
 * structured items and terms from view_slip.
 */
#include "pay/explanation.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "changed_rules.h"
#include "pay/pay_inputs.h"
#include "pay/pay_session.h"
#include "pay/rules_file.h"
#include "pay/rules_writer.h"
#include "pay/slip_view.h"
#include "test_inputs.h"
#include "worded_slip.h"
#include "wording/formula.h"

namespace {

using pay::ExplanationKind;
using ExplanationTerm = wording::Term;
using FieldExplanation = wording::Explanation;
using pay::PayInputs;
using pay::PaySession;
using pay::SlipField;
using test_inputs::item;
using test_inputs::scale_9;
using Op = pay::TermOperation;

// A shown value: the number, and how far the number it stands for may lie from it.
struct Shown {
    // The number parsed from the shown text, with any " %" stripped and a comma read as a point.
    double value = 0;
    // Half a unit of the last shown decimal, or 0 when the text is a rate or has no decimal point.
    double error = 0;
};

// "4548.55" stands for anything within half a cent; a rate ("2.5 %") and a whole count or
// amount ("12", "1500") are exact.
Shown read_shown(std::string text) {
    // A rate keeps error 0 even with decimals, so "2.5 %" is taken as exactly 2.5.
    const bool rate = text.ends_with(" %");
    if (rate) {
        text.resize(text.size() - 2);
    }
    // from_chars only accepts '.', so a session using "," as its separator would otherwise fail to
    // parse here.
    for (char& c : text) {
        c = c == ',' ? '.' : c;
    }
    Shown shown;
    // Both a parse error and unconsumed trailing text count as failures; EXPECT rather than ASSERT
    // lets the caller go on with value 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), shown.value);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size())
        << "not a number: " << text;
    // Example: "4548.55" has its point at index 4 and two digits after it, so error = 0.5 × 10^-2
    // = 0.005; "1500" has no point and stays exact.
    const std::size_t point = text.find('.');
    if (!rate && point != std::string::npos) {
        shown.error = 0.5 * std::pow(10.0, -static_cast<double>(text.size() - point - 1));
    }
    return shown;
}

// The income-tax scale as a table of its own: lower bound, upper bound (0: none), rate.
struct Bracket {
    // Rates are in percent, to match read_shown of "10 %" giving 10; an upper of 0 means the
    // bracket is open above.
    double lower, upper, rate;
};
constexpr Bracket built_in_tax_scale[] = {{0, 30000, 0},       {30000, 50000, 10},
                                          {50000, 60000, 20},  {60000, 80000, 30},
                                          {80000, 180000, 34}, {180000, 0, 38}};

// Works every line of an explanation from its own shown terms, strictly left to right, and
// checks that each line gives its shown result within the rounding of what it was worked from.
void expect_lines_add_up(const FieldExplanation& e, const std::string& context,
                         std::span<const Bracket> tax_scale = built_in_tax_scale) {
    // Running value of the current line and a bound on how far it may lie from the exact value.
    Shown acc;
    // The bounds of a bracket test; 0 where the line has none, as in the table.
    double lower = 0;
    double upper = 0;
    // Set by an above or not_above term, so that the line's gives term is read as a bracket's rate
    // rather than an amount.
    bool bracket_test = false;
    for (const ExplanationTerm& term : e.terms) {
        const Shown t = read_shown(term.value);
        switch (term.operation) {
            // A formula may hold several lines, each starting with a first term, so bounds and the
            // bracket flag reset here as well as the value.
            case Op::first:
                acc = t;
                lower = 0;
                upper = 0;
                bracket_test = false;
                break;
            case Op::plus:
                // Errors add for sums and differences: 18194.20 + 4548.55 carries 0.005 + 0.005 =
                // 0.01.
                acc = {acc.value + t.value, acc.error + t.error};
                break;
            case Op::minus:
                acc = {acc.value - t.value, acc.error + t.error};
                break;
            case Op::times:
                // Product error bound |b|·e_a + |a|·e_b + e_a·e_b. Example: 2 × 2400.00, where the
                // count is exact and 2400.00 carries 0.005, gives 4800 ± 0.01.
                acc = {acc.value * t.value, acc.error * std::fabs(t.value) +
                                                std::fabs(acc.value) * t.error +
                                                acc.error * t.error};
                break;
            case Op::percent_of:
                // The rate is exact, so only the base's error scales: 18194.20 × 25 % gives
                // 4548.55 ± 0.00125.
                acc = {acc.value / 100 * t.value, acc.error / 100 * t.value};
                break;
            case Op::divided_by:
                // The divisor is taken as exact, as the 12 of the monthly pay is: (71879.82 −
                // 9210.76) ÷ 12 gives 5222.4217 ± 0.01/12.
                acc = {acc.value / t.value, acc.error / t.value};
                break;
            case Op::at_most:
                // Keeps the smaller value, then widens to the larger of both errors. Example:
                // min(5343.549 ; 4800.00) keeps 4800.00.
                acc = t.value < acc.value ? t : acc;
                acc.error = std::max(acc.error, t.error);
                break;
            case Op::above:
                lower = t.value;
                bracket_test = true;
                break;
            case Op::not_above:
                upper = t.value;
                bracket_test = true;
                break;
            case Op::gives:
                // In a bracket test the gives term holds the rate and the accumulated value is the
                // taxable amount being placed.
                if (bracket_test) {
                    // The taxable amount lies in the bracket whose rate the line gives.
                    const double rate = read_shown(term.value).value;
                    const Bracket* bracket = nullptr;
                    // Keeps the last bracket with that rate; each rate in the built-in table is
                    // distinct.
                    for (const Bracket& b : tax_scale) {
                        bracket = b.rate == rate ? &b : bracket;
                    }
                    // ASSERT in a void function returns from this helper only, skipping the
                    // remaining terms of this explanation.
                    ASSERT_NE(bracket, nullptr) << context << ": no bracket of " << term.value;
                    // The shown bounds must be exactly the bracket's. A line with only an above
                    // term leaves upper at 0, which matches the open top bracket.
                    EXPECT_EQ(lower, bracket->lower) << context;
                    EXPECT_EQ(upper, bracket->upper) << context;
                    // The amount must lie above the lower bound and not above the upper, each with
                    // error slack: 45725.66 ± 0.005 lies in (30000, 50000].
                    EXPECT_GT(acc.value + acc.error, bracket->lower) << context;
                    if (bracket->upper != 0) {
                        EXPECT_LE(acc.value - acc.error, bracket->upper) << context;
                    }
                } else {
                    // The extra 1e-9 covers binary floating-point rounding when both sides are
                    // exact, such as a whole "1500".
                    EXPECT_NEAR(acc.value, t.value, acc.error + t.error + 1e-9)
                        << context << ": " << term.name << "\n"
                        << e.formula;
                }
                break;
        }
    }
}

// Every explanation of the session ends in the amount its field shows, and adds up; returns them.
std::vector<FieldExplanation> expect_explains_what_is_shown(
    const PaySession& session, const std::string& context,
    std::span<const Bracket> tax_scale = built_in_tax_scale) {
    // One explanation per slip field, indexed by the field's enumerator; the size is checked first
    // so the indexing below stays in range.
    std::vector<FieldExplanation> all = worded_slip::explain_slip(session);
    if (all.size() != pay::slip_field_count) {
        ADD_FAILURE() << context << ": " << all.size() << " explanations";
        return all;
    }
    for (const pay::SlipFieldInfo& info : pay::slip_fields) {
        // Relies on the explanations being in field order; the e.field check below catches any
        // mismatch.
        const FieldExplanation& e = all[static_cast<std::size_t>(info.field)];
        const std::string where = context + " " + std::string(info.name);
        EXPECT_EQ(e.field, info.field) << where;
        if (e.terms.empty()) {
            ADD_FAILURE() << where << ": no terms";
            continue;
        }
        EXPECT_EQ(e.terms.front().operation, Op::first) << where;
        // The last line ends in the amount the field shows.
        EXPECT_EQ(e.terms.back().operation, Op::gives) << where;
        // Compared as text, so the final value must also use the session's decimal separator and
        // formatting.
        EXPECT_EQ(e.terms.back().value, session.text(info.field)) << where;
        expect_lines_add_up(e, where, tax_scale);
    }
    return all;
}

TEST(ExplanationsOfAllCombinations, EveryFormulaAddsUpToItsShownAmount) {
    const std::vector<PayInputs> combinations = pay::every_list_combination(pay::built_in_rules());
    // 25284 combinations; a change in the length of any input list changes this count.
    ASSERT_EQ(combinations.size(), std::size_t{43 * 3 * 2 * 7 * 7 * 2});
    for (const PayInputs& inputs : combinations) {
        // A fresh session per combination, so nothing is kept from an earlier press and every
        // field must be computed.
        PaySession session(".", pay::built_in_rules());
        // nullopt means the press was accepted; a refused press returns a value instead.
        ASSERT_EQ(session.press_ok(inputs), std::nullopt);
        const std::string context = inputs.scale + " " + inputs.rank + " " + inputs.zone + " " +
                                    inputs.special_charges + " " + inputs.children + " " +
                                    inputs.dependents + " " + inputs.mutual_member;
        for (const FieldExplanation& e : expect_explains_what_is_shown(session, context)) {
            EXPECT_EQ(e.kind, ExplanationKind::computed) << context;
        }
        // Stops at the first failing combination, so one fault does not repeat across thousands of
        // them.
        if (HasFailure()) {
            return;
        }
    }
}

TEST(ExplanationsOfAllCombinations, FollowRulesReadFromAFile) {
    // Every section of the rules changed, written as a file and read back: each explanation's
    // terms still give the amount its field shows.
    const pay::RulesReading reading =
        pay::read_rules(pay::write_rules(test_rules::changed_rules()), "changed.toml");
    ASSERT_TRUE(std::holds_alternative<pay::PayRules>(reading));
    const pay::PayRules& rules = std::get<pay::PayRules>(reading);
    std::vector<Bracket> tax_scale;
    // Each bracket's upper bound is the next bracket's lower bound, and the last gets 0 for open.
    // The built-in brackets would give exactly built_in_tax_scale.
    for (std::size_t i = 0; i < rules.income_tax.brackets.size(); ++i) {
        const bool last = i + 1 == rules.income_tax.brackets.size();
        tax_scale.push_back({rules.income_tax.brackets[i].lower,
                             last ? 0 : rules.income_tax.brackets[i + 1].lower,
                             rules.income_tax.brackets[i].rate});
    }
    for (const PayInputs& inputs : pay::every_list_combination(pay::built_in_rules())) {
        PaySession session(".", rules);
        // Inputs are drawn from the built-in rules' lists while the session computes with the
        // changed rules, and each press must still be accepted.
        ASSERT_EQ(session.press_ok(inputs), std::nullopt);
        const std::string context = inputs.scale + " " + inputs.rank + " " + inputs.zone + " " +
                                    inputs.special_charges + " " + inputs.children + " " +
                                    inputs.dependents + " " + inputs.mutual_member;
        expect_explains_what_is_shown(session, context, tax_scale);
        if (HasFailure()) {
            return;
        }
    }
}

std::string formula(const PaySession& session, SlipField field) {
    return worded_slip::explain_field(session, field).formula;
}

// Scale 9, rank 1 (235 points), zone A, special charges, two children, one dependent, member.
TEST(Explanation, AWorkedSlipShowsItsNumbers) {
    PaySession session(".", pay::built_in_rules());
    ASSERT_EQ(
        session.press_ok(scale_9("1", pay::zone_items[0], pay::yes_text, "2", "1", pay::yes_text)),
        std::nullopt);
    EXPECT_EQ(formula(session, SlipField::index_points), "235.00");
    // (235 − 150) × 50.92 = 4328.2; adding 9885 and 3981 gives 18194.20.
    EXPECT_EQ(formula(session, SlipField::annual_base_salary),
              "(235.00 − 150.00) × 50.92 + 9885.00 + 3981.00 = 18194.20");
    // 18194.20 × 0.25 = 4548.55 exactly, hence "=".
    EXPECT_EQ(formula(session, SlipField::residence_allowance), "18194.20 × 25 % = 4548.55");
    EXPECT_EQ(formula(session, SlipField::family_allowance), "2 × 2400.00 = 4800.00");
    // Contribution base: 1819.42 + 18194.2 + 25212 + 3660 + 0.
    EXPECT_EQ(formula(session, SlipField::retirement),
              "18194.20 × 10 % + 18194.20 + 25212.00 + 3660.00 + 0.00 = 48885.62\n"
              "48885.62 × 10 % ≈ 4888.56");
    // A whole amount with no decimals, so read_shown takes it as exact.
    EXPECT_EQ(formula(session, SlipField::mutual_fund), "1500");
    // Professional deduction 67079.82 / 100 x 20 = 13415.964, below its ceiling.
    EXPECT_EQ(formula(session, SlipField::taxable_amount),
              "18194.20 + 4548.55 + 15465.07 + 25212.00 + 3660.00 + 0.00 = 67079.82\n"
              "67079.82 × 20 % ≈ 13415.96\n"
              "67079.82 − 4888.56 − 13415.96 − 1222.14 − 327.50 − 1500 = 45725.66");
    EXPECT_EQ(formula(session, SlipField::tax_rate_label), "30000.00 < 45725.66 ≤ 50000.00 → 10 %");
    // Gross tax (45725.6579 - 30000) / 100 x 10 + 0 = 1572.56579.
    EXPECT_EQ(formula(session, SlipField::income_tax),
              "30000.00 < 45725.66 ≤ 50000.00 → 10 %\n"
              "(45725.66 − 30000.00) × 10 % + 0.00 ≈ 1572.57\n"
              "1572.57 − 360.00 = 1212.57");
    EXPECT_EQ(formula(session, SlipField::family_exemption), "1 × 360.00 = 360.00");
    // 62669.06 / 12 = 5222.4217, shown rounded.
    EXPECT_EQ(formula(session, SlipField::monthly_pay), "(71879.82 − 9210.76) ÷ 12 ≈ 5222.42");

    const FieldExplanation residence =
        worded_slip::explain_field(session, SlipField::residence_allowance);
    // Each term pairs a name, the shown text and its operation; the rate term keeps its " %".
    EXPECT_EQ(residence.terms, (std::vector<ExplanationTerm>{
                                   {"الراتب الأساسي السنوي", "18194.20", Op::first},
                                   {"نسبة المنطقة «\u2068أ\u2069»", "25 %", Op::percent_of},
                                   {"التعويض عن الإقامة", "4548.55", Op::gives}}));
    // The zone text and the rate are wrapped in Unicode isolate marks so they keep their own
    // direction inside the right-to-left sentence.
    EXPECT_EQ(residence.sentence,
              "التعويض عن الإقامة هو نسبة المنطقة «\u2068أ\u2069»، أي \u206625 %\u2069، من "
              "الراتب الأساسي السنوي.");
}

// Out of scale, rank 8: 930 points, base salary (780 x 50.92 + 9885) + 3981 = 53583.6.
TEST(Explanation, CeilingsThatBiteAreTerms) {
    PaySession session(".", pay::built_in_rules());
    PayInputs inputs = scale_9("8", pay::zone_items[0], pay::yes_text, "0", "6", pay::yes_text);
    inputs.scale = item(pay::scale_text(pay::Scale::out_of_scale));
    ASSERT_EQ(session.press_ok(inputs), std::nullopt);
    // Contribution base 5358.36 + 53583.6 + 76800 + 12000 + 66000 = 213741.96; 2.5 % is 5343.549.
    EXPECT_EQ(formula(session, SlipField::health_insurance),
              "53583.60 × 10 % + 53583.60 + 76800.00 + 12000.00 + 66000.00 = 213741.96\n"
              "min(213741.96 × 2.5 % ; 4800.00) = 4800.00");
    // 1.8 % of 53583.6 is 964.5048.
    EXPECT_EQ(formula(session, SlipField::general_mutual),
              "min(53583.60 × 1.8 % ; 600.00) = 600.00");
    // Before family 53583.6 x 2.1 + 76800 + 12000 + 66000 = 267325.56; 20 % is 53465.112.
    const std::string taxable = formula(session, SlipField::taxable_amount);
    // The surrounding newlines make this a middle line of the taxable formula, not its first or
    // last.
    EXPECT_NE(taxable.find("\nmin(267325.56 × 20 % ; 30000.00) = 30000.00\n"), std::string::npos)
        << taxable;
}

TEST(Explanation, AnExemptionAboveTheGrossTaxIsLimitedToIt) {
    PaySession session(".", pay::built_in_rules());
    // Scale 9 rank 1, zone C, no special charges, a member: the lowest taxable amount of all,
    // 48885.62 - (4888.562 + 9777.124 + 1222.1405 + 327.4956 + 1500) = 31170.2979.
    ASSERT_EQ(
        session.press_ok(scale_9("1", pay::zone_items[2], pay::no_text, "0", "6", pay::yes_text)),
        std::nullopt);
    // Gross tax 1170.2979 / 100 x 10 = 117.02979, less than six times 360.
    EXPECT_EQ(formula(session, SlipField::family_exemption), "min(6 × 360.00 ; 117.03) = 117.03");
    EXPECT_EQ(formula(session, SlipField::income_tax),
              "30000.00 < 31170.30 ≤ 50000.00 → 10 %\n"
              "(31170.30 − 30000.00) × 10 % + 0.00 = 117.03\n"
              "117.03 − 117.03 = 0.00");
}

// An exemption that does not exceed the gross tax is granted whole and not said to be limited:
// none against no tax (every bracket a million up), and one equal to the tax (a first bracket
// that starts 3600.00 below the taxable amount of 31170.30, so 360.00 at 10 %).
TEST(Explanation, AnExemptionNotAboveTheGrossTaxIsNotLimited) {
    // first_bracket_shift is added to the lower bound of every bracket but the first; key is the
    // message key of the single explanation item expected.
    struct Case {
        const char* name;
        double first_bracket_shift;
        const char* dependents;
        const char* formula;
        pay::MessageKey key;
    };
    // A shift of 1e6 leaves 31170.30 in the 0 % first bracket, so the gross tax is 0. Zero
    // dependents keep the plain form, while six dependents take the min form and the limited key.
    const std::vector<Case> cases{
        {"none against no tax", 1e6, "0", "0 × 360.00 = 0.00", pay::MessageKey::family_exemption},
        {"six against no tax", 1e6, "6", "min(6 × 360.00 ; 0.00) = 0.00",
         pay::MessageKey::family_exemption_limited},
        {"one equal to the tax", 31170.2979 - 3600 - 30000, "1", "1 × 360.00 = 360.00",
         pay::MessageKey::family_exemption},
    };
    for (const Case& c : cases) {
        pay::PayRules rules = pay::built_in_rules();
        for (std::size_t i = 1; i < rules.income_tax.brackets.size(); ++i) {
            rules.income_tax.brackets[i].lower += c.first_bracket_shift;
        }
        PaySession session(".", rules);
        ASSERT_EQ(session.press_ok(scale_9("1", pay::zone_items[2], pay::no_text, "0", c.dependents,
                                           pay::yes_text)),
                  std::nullopt)
            << c.name;
        EXPECT_EQ(formula(session, SlipField::family_exemption), c.formula) << c.name;
        // view_slip at explained detail gives the structured items (message keys and arguments)
        // behind the wording.
        const pay::SlipView view = pay::view_slip(session, pay::ViewDetail::explained);
        const pay::FieldExplanation& exemption =
            view.field(SlipField::family_exemption).explanation;
        ASSERT_EQ(exemption.items.size(), 1u) << c.name;
        EXPECT_EQ(exemption.items[0].key, c.key) << c.name;
    }
}

// Without first children, every child is paid the further amount, and the explanation names
// that one amount, not a first band that holds no child.
TEST(Explanation, WithoutFirstChildrenEveryChildIsPaidTheFurtherAmount) {
    pay::PayRules rules = pay::built_in_rules();
    // With no first children the first band is empty; 3 children give 3 × 432 = 1296.
    rules.family_allowance.first_children = 0;
    // One session pressed twice; the second, valid press recomputes every field.
    PaySession session(".", rules);
    for (const auto& [children, line] : std::vector<std::pair<const char*, const char*>>{
             {"0", "0 × 432.00 = 0.00"}, {"3", "3 × 432.00 = 1296.00"}}) {
        ASSERT_EQ(session.press_ok(
                      scale_9("1", pay::zone_items[2], pay::no_text, children, "0", pay::yes_text)),
                  std::nullopt);
        EXPECT_EQ(formula(session, SlipField::family_allowance), line);
        const pay::SlipView view = pay::view_slip(session, pay::ViewDetail::explained);
        const pay::FieldExplanation& family = view.field(SlipField::family_allowance).explanation;
        ASSERT_EQ(family.items.size(), 1u);
        EXPECT_EQ(family.items[0].key, pay::MessageKey::family_allowance_one_amount);
        EXPECT_EQ(family.items[0].arguments[0].number, 432.0);
    }
}

TEST(RenderFormula, BracketTestsReadAsInequalities) {
    using T = ExplanationTerm;
    // A not_above line renders as "value ≤ upper"; an above line is reordered to "lower < value",
    // so the smaller bound always sits on the left.
    EXPECT_EQ(
        wording::render_formula({T{"T", "20000.00", Op::first}, T{"U", "30000.00", Op::not_above},
                                 T{"r", "0 %", Op::gives}}),
        "20000.00 ≤ 30000.00 → 0 %");
    EXPECT_EQ(wording::render_formula({T{"T", "190000.00", Op::first},
                                       T{"L", "180000.00", Op::above}, T{"r", "38 %", Op::gives}}),
              "180000.00 < 190000.00 → 38 %");
}

TEST(Explanation, UsesTheSessionsDecimalSeparator) {
    PaySession session(",", pay::built_in_rules());
    PayInputs inputs = scale_9("8", pay::zone_items[0], pay::yes_text, "0", "6", pay::yes_text);
    inputs.scale = item(pay::scale_text(pay::Scale::out_of_scale));
    ASSERT_EQ(session.press_ok(inputs), std::nullopt);
    // The separator appears both in the terms and in the results; the replay then checks these
    // comma texts through read_shown.
    EXPECT_EQ(formula(session, SlipField::general_mutual),
              "min(53583,60 × 1,8 % ; 600,00) = 600,00");
    expect_explains_what_is_shown(session, "comma");
}

TEST(Explanation, NothingIsExplainedBeforeAComputation) {
    PaySession session(".", pay::built_in_rules());
    // Clearing the zone makes the press refused, as the ASSERT_TRUE below confirms.
    PayInputs refused = scale_9("1", pay::zone_items[0], pay::no_text, "0", "0", pay::no_text);
    refused.zone.clear();
    // The first pass checks a session never pressed; the second checks one whose only press was
    // refused.
    for (int press = 0; press < 2; ++press) {
        for (const FieldExplanation& e : worded_slip::explain_slip(session)) {
            EXPECT_EQ(e.kind, ExplanationKind::not_computed);
            EXPECT_EQ(e.sentence, "لم يُحسب أي مبلغ بعد: اختر الخيارات السبعة ثم اضغط «موافق».");
            EXPECT_TRUE(e.formula.empty());
            EXPECT_TRUE(e.terms.empty());
        }
        // A refused press computes nothing either.
        ASSERT_TRUE(session.press_ok(refused));
    }
}

// The second press types a scale, a zone, a special-charges answer, a children count and a
// mutual answer that match no case: exactly the fields those cases write are kept.
TEST(Explanation, ASessionExplainsExactlyTheUnwrittenFieldsAsKept) {
    PaySession session(".", pay::built_in_rules());
    ASSERT_EQ(
        session.press_ok(scale_9("2", pay::zone_items[2], pay::yes_text, "3", "2", pay::yes_text)),
        std::nullopt);
    // Shown texts of the first press, indexed by field, against which kept fields are compared.
    const pay::ShownTexts first = session.shown();
    // Each typed text here matches no list item, so the fields those inputs write keep their
    // earlier texts.
    PayInputs typed = scale_9("2", "\u0627", "yes", "7", "2", "Y");
    typed.scale = "9";
    ASSERT_EQ(session.press_ok(typed), std::nullopt);

    const std::set<SlipField> kept{SlipField::index_points,
                                   SlipField::hierarchy_allowance,
                                   SlipField::charges_allowance,
                                   SlipField::supervision_allowance,
                                   SlipField::foundation_contribution,
                                   SlipField::residence_allowance,
                                   SlipField::special_charges_allowance,
                                   SlipField::family_allowance,
                                   SlipField::general_mutual,
                                   SlipField::mutual_fund};
    for (const FieldExplanation& e : worded_slip::explain_slip(session)) {
        const auto i = static_cast<std::size_t>(e.field);
        const std::string name(pay::field_info(e.field).name);
        if (kept.contains(e.field)) {
            EXPECT_EQ(e.kind, ExplanationKind::kept) << name;
            // A kept field's formula is just its earlier shown text.
            EXPECT_EQ(e.formula, first[i]) << name;
            EXPECT_NE(e.sentence.find("\u2066" + first[i] + "\u2069"), std::string::npos) << name;
        } else {
            EXPECT_EQ(e.kind, ExplanationKind::computed) << name;
        }
    }
    const auto sentence = [&](SlipField field) {
        return worded_slip::explain_field(session, field).sentence;
    };
    EXPECT_NE(sentence(SlipField::index_points).find("نص السلم «\u20689\u2069»"),
              std::string::npos);
    EXPECT_NE(sentence(SlipField::residence_allowance).find("«\u2068\u0627\u2069»"),
              std::string::npos);
    EXPECT_NE(sentence(SlipField::family_allowance).find("«\u20687\u2069»"), std::string::npos);
    EXPECT_NE(sentence(SlipField::mutual_fund).find("«\u2068Y\u2069»"), std::string::npos);
    // A computed field names the kept values it was worked from.
    const FieldExplanation base =
        worded_slip::explain_field(session, SlipField::annual_base_salary);
    // The first term of a computed field marks the index points it used as kept.
    EXPECT_EQ(base.terms.front().name, "النقطة الاستدلالية (محفوظ من قبل)");
    expect_explains_what_is_shown(session, "carried");
}

TEST(Explanation, ARankOutsideTheScalesListIsTheReason) {
    PaySession session(".", pay::built_in_rules());
    ASSERT_EQ(
        session.press_ok(scale_9("1", pay::zone_items[0], pay::no_text, "0", "0", pay::no_text)),
        std::nullopt);
    ASSERT_EQ(
        session.press_ok(scale_9("11", pay::zone_items[0], pay::no_text, "0", "0", pay::no_text)),
        std::nullopt);
    // Rank 11 is not in the scale's list, so the index points stay from the first press and the
    // sentence quotes the typed rank.
    const FieldExplanation points = worded_slip::explain_field(session, SlipField::index_points);
    EXPECT_EQ(points.kind, ExplanationKind::kept);
    EXPECT_NE(points.sentence.find("الرتبة «\u206811\u2069»"), std::string::npos)
        << points.sentence;
}

}  // namespace

namespace {

using pay::MessageArgument;
using pay::MessageKey;
using pay::Quantity;
using pay::TermRole;
using pay::ValueKind;

// The field and text are filled with the defaults the explanation uses, so equality against real
// arguments holds.
MessageArgument number_of(ValueKind kind, double value) {
    return {.kind = kind, .number = value, .field = SlipField::index_points, .text = {}};
}

pay::FieldExplanation items_of(const PaySession& session, SlipField field) {
    return pay::view_slip(session, pay::ViewDetail::explained).field(field).explanation;
}

// Scale 9, rank 1, zone A, special charges, two children, one dependent, a member: the items
// carry the rules' numbers and the typed texts, not words.
TEST(ExplanationItems, CarryTheNumbersAndTextsOfTheRule) {
    PaySession session(".", pay::built_in_rules());
    ASSERT_EQ(
        session.press_ok(scale_9("1", pay::zone_items[0], pay::yes_text, "2", "1", pay::yes_text)),
        std::nullopt);
    const pay::FieldExplanation residence = items_of(session, SlipField::residence_allowance);
    EXPECT_EQ(residence.kind, ExplanationKind::computed);
    // Items carry the typed zone text and the numeric rate 25, not finished words.
    EXPECT_EQ(residence.items,
              (std::vector<pay::ExplanationItem>{{MessageKey::residence_allowance,
                                                  {{.kind = ValueKind::typed_text,
                                                    .number = 0,
                                                    .field = SlipField::index_points,
                                                    .text = std::string(pay::zone_items[0])},
                                                   number_of(ValueKind::rate, 25)}}}));
    ASSERT_EQ(residence.terms.size(), 3u);
    // These terms are the structured kind, with quantity, field, value kind and a numeric value,
    // unlike the string terms of wording::Term.
    EXPECT_EQ(residence.terms[0].quantity, Quantity::field);
    EXPECT_EQ(residence.terms[0].field, SlipField::annual_base_salary);
    EXPECT_EQ(residence.terms[0].kind, ValueKind::field_text);
    EXPECT_EQ(residence.terms[1].quantity, Quantity::zone_rate);
    EXPECT_EQ(residence.terms[1].value, 25);
    EXPECT_EQ(residence.terms[1].operation, Op::percent_of);
    EXPECT_EQ(residence.terms[2].field, SlipField::residence_allowance);
    EXPECT_EQ(residence.terms[2].operation, Op::gives);

    // 2400 a year for each of the first 3 children, 432 for each after them up to 6; 2 here.
    EXPECT_EQ(
        items_of(session, SlipField::family_allowance).items.front().arguments,
        (pay::MessageArguments{number_of(ValueKind::amount, 2400), number_of(ValueKind::count, 3),
                               number_of(ValueKind::amount, 432), number_of(ValueKind::count, 6),
                               number_of(ValueKind::count, 2)}));
    EXPECT_EQ(items_of(session, SlipField::monthly_pay).items.front(),
              (pay::ExplanationItem{MessageKey::monthly_pay, {number_of(ValueKind::number, 12)}}));
    // 45725.66 lies above 30000 and not above 50000: 10 %.
    EXPECT_EQ(items_of(session, SlipField::tax_rate_label).items.front(),
              (pay::ExplanationItem{
                  MessageKey::tax_rate_bracket,
                  {number_of(ValueKind::amount, 30000), number_of(ValueKind::amount, 50000),
                   number_of(ValueKind::rate, 10)}}));
}

TEST(ExplanationItems, AKeptFieldNamesItselfItsTextAndWhatWasTyped) {
    PaySession session(".", pay::built_in_rules());
    ASSERT_EQ(
        session.press_ok(scale_9("1", pay::zone_items[0], pay::no_text, "0", "0", pay::no_text)),
        std::nullopt);
    // Zone "x" matches no list item, so the residence allowance is kept from the first press.
    ASSERT_EQ(session.press_ok(scale_9("1", "x", pay::no_text, "0", "0", pay::no_text)),
              std::nullopt);
    const pay::FieldExplanation kept = items_of(session, SlipField::residence_allowance);
    EXPECT_EQ(kept.kind, ExplanationKind::kept);
    ASSERT_EQ(kept.items.size(), 1u);
    EXPECT_EQ(kept.items[0].key, MessageKey::kept_zone);
    const pay::MessageArguments& a = kept.items[0].arguments;
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0].kind, ValueKind::field_name);
    EXPECT_EQ(a[0].field, SlipField::residence_allowance);
    EXPECT_EQ(a[1].kind, ValueKind::field_text);
    EXPECT_EQ(a[2].kind, ValueKind::typed_text);
    EXPECT_EQ(a[2].text, "x");
    EXPECT_EQ(a[3].kind, ValueKind::zone_items);
    // The zone list of the rules in use, one item a line.
    EXPECT_EQ(a[3].text, std::string(pay::zone_items[0]) + "\n" + std::string(pay::zone_items[1]) +
                             "\n" + std::string(pay::zone_items[2]));
    ASSERT_EQ(kept.terms.size(), 2u);
    // A kept field's terms are its earlier shown value and the field itself, weighed.
    EXPECT_EQ(kept.terms[0].role, TermRole::shown_before);
    EXPECT_EQ(kept.terms[1].role, TermRole::weighed);
    EXPECT_EQ(kept.terms[1].quantity, Quantity::field);
}

}  // namespace
