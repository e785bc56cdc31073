/*
 * Tests that the Arabic catalogue's sentences hold exactly the placeholders %1 to %n for the n
 * arguments each message key is said with. The argument counts come from running pay sessions
 * under seven rule sets and many inputs, viewing each explained slip and noting every explanation
 * item's key and argument count. A second test words the same residence allowance items with a
 * copied catalogue whose two entries were replaced, and with the unchanged Arabic one.
 */
#include "wording/catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "pay/pay_inputs.h"
#include "pay/pay_session.h"
#include "pay/rules.h"
#include "pay/slip_view.h"
#include "rules_at_the_edges.h"
#include "wording/explanation_text.h"
#include "worked_slip.h"

namespace {

using pay::MessageKey;

// The numbers of the placeholders a sentence holds: "%2 and %1" gives {1, 2}.
std::set<int> placeholders(std::string_view pattern) {
    std::set<int> numbers;
    // The loop stops at a '%' that ends the pattern, since no character follows it to read.
    for (std::size_t at = pattern.find('%');
         at != std::string_view::npos && at + 1 < pattern.size(); at = pattern.find('%', at + 1)) {
        // "%%" is an escaped sign: stepping past the second '%' keeps "%%1" from giving
        // placeholder 1.
        if (pattern[at + 1] == '%') {
            ++at;
        } else if (pattern[at + 1] >= '1' && pattern[at + 1] <= '9') {
            numbers.insert(pattern[at + 1] - '0');
        }
    }
    return numbers;
}

// The built-in rules with every bracket's bound a million higher: every taxable amount lies in
// the lowest bracket.
pay::PayRules untaxed_rules() {
    pay::PayRules rules = pay::built_in_rules();
    // Starting at 1 leaves the first bracket's bound unchanged; a bound of 30000 becomes 1030000.
    for (std::size_t i = 1; i < rules.income_tax.brackets.size(); ++i) {
        rules.income_tax.brackets[i].lower += 1e6;
    }
    return rules;
}

// The built-in rules without brackets of their own: no taxable amount is taxed.
pay::PayRules rules_without_brackets() {
    pay::PayRules rules = pay::built_in_rules();
    // Only the first bracket is kept.
    rules.income_tax.brackets.resize(1);
    return rules;
}

// The built-in rules with `count` first children (none: every child is paid the further amount).
pay::PayRules rules_with_first_children(int count) {
    pay::PayRules rules = pay::built_in_rules();
    rules.family_allowance.first_children = count;
    return rules;
}

// How many arguments each message key came with, over every list combination under seven rule
// sets and presses of typed texts that leave each kind of field kept.
std::map<MessageKey, std::set<std::size_t>> arguments_by_key() {
    std::map<MessageKey, std::set<std::size_t>> seen;
    // A key said with differing argument counts collects several sizes in its set, which the test
    // below rejects.
    const auto record = [&](const pay::PaySession& session) {
        const pay::SlipView view = pay::view_slip(session, pay::ViewDetail::explained);
        for (const pay::FieldView& field : view.fields) {
            for (const pay::ExplanationItem& item : field.explanation.items) {
                seen[item.key].insert(item.arguments.size());
            }
        }
    };
    const pay::PayRules untaxed = untaxed_rules();
    const pay::PayRules edges = test_support::rules_at_the_edges();
    const pay::PayRules without_brackets = rules_without_brackets();
    const pay::PayRules without_first_children = rules_with_first_children(0);
    const pay::PayRules one_first_child = rules_with_first_children(1);
    const pay::PayRules two_first_children = rules_with_first_children(2);
    for (const pay::PayRules* rules :
         {&pay::built_in_rules(), &untaxed, &edges, &without_brackets, &without_first_children,
          &one_first_child, &two_first_children}) {
        pay::PaySession session(".", *rules);
        // The fresh session, before any press, is recorded too.
        record(session);
        // The list combinations always come from the built-in rules, whichever rules the session
        // uses.
        for (const pay::PayInputs& inputs : pay::every_list_combination(pay::built_in_rules())) {
            // Only presses returning false are recorded, the outcome the worked slip's press is
            // expected to give below.
            if (!session.press_ok(inputs)) {
                record(session);
            }
        }
    }
    pay::PaySession session(".", pay::built_in_rules());
    pay::PayInputs typed = test_support::worked_slip_inputs();
    EXPECT_FALSE(session.press_ok(typed));
    // Texts outside the lists are typed into several fields at once; the press is still expected
    // to return false before the view is recorded.
    typed.zone = "x";
    typed.special_charges = "x";
    typed.children = "9";
    typed.mutual_member = "x";
    typed.rank = "99";
    EXPECT_FALSE(session.press_ok(typed));
    record(session);
    // The scale is changed only after the first record, so its view is recorded separately.
    typed.scale = "9";
    EXPECT_FALSE(session.press_ok(typed));
    record(session);
    return seen;
}

TEST(Catalogue, EverySentenceTakesExactlyTheArgumentsOfItsKey) {
    const std::map<MessageKey, std::set<std::size_t>> seen = arguments_by_key();
    const wording::Catalogue& arabic = wording::arabic_catalogue();
    // Each key from 0 below message_key_count must have been said with one argument count n, and
    // its sentence must hold exactly {1..n}: a key seen with 2 arguments passes with "%2 ... %1"
    // and fails with "%1" alone.
    for (std::size_t k = 0; k < pay::message_key_count; ++k) {
        const auto key = static_cast<MessageKey>(k);
        const auto found = seen.find(key);
        ASSERT_NE(found, seen.end()) << "message " << k << " never said";
        ASSERT_EQ(found->second.size(), 1u) << "message " << k << " with varying arguments";
        std::set<int> expected;
        for (int n = 1; n <= static_cast<int>(*found->second.begin()); ++n) {
            expected.insert(n);
        }
        EXPECT_EQ(placeholders(arabic.messages[k]), expected) << arabic.messages[k];
    }
}

// The worked slip in zone A: the residence allowance is 18194.20 × 25 % = 4548.55.
TEST(Catalogue, AnotherCatalogueWordsTheSameItems) {
    pay::PaySession session(".", pay::built_in_rules());
    pay::PayInputs inputs = test_support::worked_slip_inputs();
    // The first zone item shows as "أ" in the expected texts, with its rate of 25 %.
    inputs.zone = std::string(pay::zone_items[0]);
    ASSERT_FALSE(session.press_ok(inputs));
    // The Arabic catalogue is copied with two entries replaced, so only these two differ from the
    // program's own words.
    wording::Catalogue english = wording::arabic_catalogue();
    english.messages[static_cast<std::size_t>(MessageKey::residence_allowance)] =
        "The residence allowance is %2 of the base salary, the rate of zone %1.";
    // The term name's %1 is filled with the zone, which appears in « » inside the Unicode isolates
    // U+2068 and U+2069; the rate appears inside U+2066 and U+2069.
    english.term_names[static_cast<std::size_t>(pay::Quantity::zone_rate)] = "rate of zone %1";
    const pay::SlipView view = pay::view_slip(session, pay::ViewDetail::explained);
    const wording::Explanation residence =
        wording::explain_field(view, pay::SlipField::residence_allowance, ".", english);
    EXPECT_EQ(residence.sentence,
              "The residence allowance is \u206625 %\u2069 of the base salary, the rate of zone "
              "«\u2068أ\u2069».");
    // The zone rate is the second of the three terms.
    ASSERT_EQ(residence.terms.size(), 3u);
    EXPECT_EQ(residence.terms[1].name, "rate of zone «\u2068أ\u2069»");
    EXPECT_EQ(residence.terms[1].value, "25 %");
    // The same items in the program's own words.
    EXPECT_EQ(wording::explain_field(view, pay::SlipField::residence_allowance, ".",
                                     wording::arabic_catalogue())
                  .sentence,
              "التعويض عن الإقامة هو نسبة المنطقة «\u2068أ\u2069»، أي \u206625 %\u2069، من "
              "الراتب الأساسي السنوي.");
}

}  // namespace
