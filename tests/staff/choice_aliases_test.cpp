/*
 * Checks how staff::resolve_choices turns the seven typed columns of a PayInputs row (scale, rank,
 * zone, special_charges, children, dependents, mutual_member, in that order) into list items,
 * under the built-in rules and under a rules file with added items. Parameterized cases pair a
 * typed row either with the items it must resolve to or with the exact error text it must produce.
 * Two exhaustive tests resolve every combination and check that each gets a combination index
 * below combination_count, with no index shared between combinations.
 */
#include "staff/choice_aliases.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../cli/test_rows.h"
#include "added_items_rules.h"
#include "pay/pay_inputs.h"
#include "pay/rules_file.h"

namespace {

using pay::PayInputs;

// Copies a string_view into an owned std::string, so list items can be compared with and stored in
// PayInputs fields.
std::string text(std::string_view view) {
    return std::string(view);
}

// Builds a two-byte string whose second byte is 0xB0 offset by n; the cases only pass single
// digits, which keeps that byte within the UTF-8 continuation range.
std::string extended_arabic_indic_digit(int n) {
    return {static_cast<char>(0xDB), static_cast<char>(0xB0 + n)};
}

// The name becomes the test's suffix; typed is the row as entered and items is the row of list
// items it must resolve to.
struct AliasCase {
    const char* name;
    PayInputs typed;
    PayInputs items;
};

class Aliases : public testing::TestWithParam<AliasCase> {};

// Resolution carries either choices or an error string; inputs() gives the choices back as a
// PayInputs row so it can be compared field by field.
TEST_P(Aliases, StandForTheirListItems) {
    const staff::Resolution resolution =
        staff::resolve_choices(GetParam().typed, pay::built_in_rules());
    // Streams the error text so a refused alias shows why it failed, and stops before choices is
    // dereferenced.
    ASSERT_TRUE(resolution.choices) << resolution.error;
    EXPECT_EQ(resolution.choices->inputs(), GetParam().items);
}

// Expected items are taken from pay's own lists by index, so the cases keep passing if an item's
// wording changes but break if the list order changes.
const std::string scale_9 = text(pay::scale_items[0]);
const std::string scale_10 = text(pay::scale_items[1]);
const std::string scale_11 = text(pay::scale_items[2]);
const std::string out_of_scale = text(pay::scale_items[3]);
const std::string yes = text(pay::yes_text);
const std::string no = text(pay::no_text);
const std::string exceptional = text(pay::exceptional_rank);

// The lambda names each instance after its case; gtest accepts only letters, digits and
// underscores in these names, and they must be unique.
INSTANTIATE_TEST_SUITE_P(
    Choices, Aliases,
    testing::Values(AliasCase{"scale_9_zone_A",
                              {"9", "1", "A", "yes", "0", "0", "no"},
                              {scale_9, "1", text(pay::zone_items[0]), yes, "0", "0", no}},
                    AliasCase{"scale_10_exceptional_zone_B",
                              {"10", "exceptional", "B", "no", "1", "2", "yes"},
                              {scale_10, exceptional, text(pay::zone_items[1]), no, "1", "2", yes}},
                    AliasCase{"scale_11_rank_13_zone_C",
                              {"11", "13", "C", "yes", "6", "6", "yes"},
                              {scale_11, "13", text(pay::zone_items[2]), yes, "6", "6", yes}},
                    AliasCase{"scale_11_exceptional",
                              {"11", "exceptional", "A", "no", "3", "4", "no"},
                              {scale_11, exceptional, text(pay::zone_items[0]), no, "3", "4", no}},
                    AliasCase{"out_of_scale_rank_8",
                              {"out", "8", "A", "no", "0", "0", "no"},
                              {out_of_scale, "8", text(pay::zone_items[0]), no, "0", "0", no}},
                    AliasCase{"arabic_indic_counts",
                              {"9", "1", "A", "no", rows::arabic_indic_digit(3),
                               extended_arabic_indic_digit(5), "no"},
                              {scale_9, "1", text(pay::zone_items[0]), no, "3", "5", no}},
                    AliasCase{"list_items_as_they_stand",
                              {out_of_scale, "2", text(pay::zone_items[2]), yes, "4", "1", no},
                              {out_of_scale, "2", text(pay::zone_items[2]), yes, "4", "1", no}},
                    AliasCase{"exceptional_list_item",
                              {scale_10, exceptional, "A", "no", "0", "0", "no"},
                              {scale_10, exceptional, text(pay::zone_items[0]), no, "0", "0", no}}),
    [](const testing::TestParamInfo<AliasCase>& info) { return info.param.name; });

// error is the full expected text, compared exactly, so any change in wording or separators must
// be made here too.
struct RefusedCase {
    const char* name;
    PayInputs typed;
    const char* error;
};

class Refused : public testing::TestWithParam<RefusedCase> {};

// On refusal choices must be empty and the error must name the column, quote the value as typed
// and list what that column accepts; an empty value is reported as "is empty" with no quotes.
TEST_P(Refused, NamesTheColumnTheValueAndWhatIsAccepted) {
    const staff::Resolution resolution =
        staff::resolve_choices(GetParam().typed, pay::built_in_rules());
    EXPECT_FALSE(resolution.choices);
    EXPECT_EQ(resolution.error, GetParam().error);
}

// Rank ranges depend on the scale: 1-10 for 9, 1-10 or exceptional for 10, 1-13 or exceptional for
// 11, and 1-8 for out. Counts accept only 0-6 with no sign, leading zero or fraction, and zones
// are case-sensitive. Several faults are joined with " | ".
INSTANTIATE_TEST_SUITE_P(
    Choices, Refused,
    testing::Values(
        RefusedCase{"rank_of_another_scale",
                    {"10", "11", "A", "no", "2", "3", "yes"},
                    "rank '11' is not a rank of scale 10; expected 1-10 or exceptional"},
        RefusedCase{"exceptional_outside_scales_10_and_11",
                    {"9", "exceptional", "A", "no", "2", "3", "yes"},
                    "rank 'exceptional' is not a rank of scale 9; expected 1-10"},
        RefusedCase{"rank_above_scale_11",
                    {"11", "14", "A", "no", "2", "3", "yes"},
                    "rank '14' is not a rank of scale 11; expected 1-13 or exceptional"},
        RefusedCase{"rank_above_out_of_scale",
                    {"out", "9", "A", "no", "2", "3", "yes"},
                    "rank '9' is not a rank of scale out; expected 1-8"},
        RefusedCase{"rank_with_a_space",
                    {"9", " 1", "A", "no", "2", "3", "yes"},
                    "rank ' 1' is not a rank of scale 9; expected 1-10"},
        RefusedCase{"unknown_scale",
                    {"12", "1", "A", "no", "2", "3", "yes"},
                    "scale '12' is not a scale; expected 9, 10, 11 or out"},
        // Every faulty choice, in column order; the rank is not checked without a scale.
        RefusedCase{"every_fault_in_column_order",
                    {"x", "99", "D", "no", "2", "7", "yes"},
                    "scale 'x' is not a scale; expected 9, 10, 11 or out | zone 'D' is not a zone; "
                    "expected A, B or C | dependents '7' is not a count; expected 0-6"},
        RefusedCase{"rank_and_answers",
                    {"9", "11", "A", "oui", "2", "3", ""},
                    "rank '11' is not a rank of scale 9; expected 1-10 | special_charges 'oui' is "
                    "not an answer; expected yes or no | mutual_member is empty; "
                    "expected yes or no"},
        RefusedCase{"lower_case_zone",
                    {"9", "1", "a", "no", "2", "3", "yes"},
                    "zone 'a' is not a zone; expected A, B or C"},
        RefusedCase{"empty_zone",
                    {"9", "1", "", "no", "2", "3", "yes"},
                    "zone is empty; expected A, B or C"},
        RefusedCase{"special_charges_answer",
                    {"9", "1", "A", "oui", "2", "3", "yes"},
                    "special_charges 'oui' is not an answer; expected yes or no"},
        RefusedCase{"children_above_six",
                    {"9", "1", "A", "no", "7", "3", "yes"},
                    "children '7' is not a count; expected 0-6"},
        RefusedCase{"children_with_a_leading_zero",
                    {"9", "1", "A", "no", "02", "3", "yes"},
                    "children '02' is not a count; expected 0-6"},
        RefusedCase{"children_as_a_fraction",
                    {"9", "1", "A", "no", "1.0", "3", "yes"},
                    "children '1.0' is not a count; expected 0-6"},
        RefusedCase{"dependents_seven_in_arabic_indic",
                    {"9", "1", "A", "no", "2", rows::arabic_indic_digit(7), "yes"},
                    "dependents '\xD9\xA7' is not a count; expected 0-6"},
        RefusedCase{"negative_dependents",
                    {"9", "1", "A", "no", "2", "-1", "yes"},
                    "dependents '-1' is not a count; expected 0-6"},
        RefusedCase{"empty_mutual_member",
                    {"9", "1", "A", "no", "2", "3", ""},
                    "mutual_member is empty; expected yes or no"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// Every combination of list items, given as items or as aliases, has a place of its own.
TEST(Combinations, HaveDistinctPlacesWhetherGivenAsItemsOrAliases) {
    // Each alias array is indexed by the same position as the matching pay list, so all_scales
    // must have at most four entries and zone_items at most three.
    const char* const scale_aliases[] = {"9", "10", "11", "out"};
    const char* const zone_aliases[] = {"A", "B", "C"};
    const char* const yes_no_aliases[] = {"yes", "no"};
    // Collects every combination index seen; a set, so a repeated index shows up as a size smaller
    // than the count.
    std::set<std::size_t> places;
    std::size_t combinations = 0;
    for (std::size_t s = 0; s < pay::all_scales.size(); ++s) {
        for (const std::string_view rank : pay::rank_items(pay::all_scales[s])) {
            // The exceptional rank is typed by its alias; every other rank is typed as its own
            // text.
            const std::string rank_alias =
                rank == pay::exceptional_rank ? "exceptional" : text(rank);
            for (std::size_t z = 0; z < pay::zone_items.size(); ++z) {
                // special and member index yes_no_items and yes_no_aliases alike, so both lists
                // must hold yes and no in the same order.
                for (std::size_t special = 0; special < 2; ++special) {
                    // Children and dependents both run 0-6, the range the refusal messages give
                    // for counts.
                    for (int children = 0; children <= 6; ++children) {
                        for (int dependents = 0; dependents <= 6; ++dependents) {
                            for (std::size_t member = 0; member < 2; ++member) {
                                const PayInputs items{text(pay::scale_items[s]),
                                                      text(rank),
                                                      text(pay::zone_items[z]),
                                                      text(pay::yes_no_items[special]),
                                                      std::to_string(children),
                                                      std::to_string(dependents),
                                                      text(pay::yes_no_items[member])};
                                const PayInputs aliases{scale_aliases[s],
                                                        rank_alias,
                                                        zone_aliases[z],
                                                        yes_no_aliases[special],
                                                        rows::arabic_indic_digit(children),
                                                        std::to_string(dependents),
                                                        yes_no_aliases[member]};
                                const auto by_items =
                                    staff::resolve_choices(items, pay::built_in_rules()).choices;
                                const auto by_aliases =
                                    staff::resolve_choices(aliases, pay::built_in_rules()).choices;
                                // ASSERT rather than EXPECT, so one broken mapping ends the loop
                                // instead of reporting thousands of failures.
                                ASSERT_TRUE(by_items && by_aliases);
                                ASSERT_EQ(by_items->inputs(), items);
                                ASSERT_EQ(by_aliases->inputs(), items);
                                // The index must not depend on whether a value arrived as an item
                                // or as an alias.
                                ASSERT_EQ(by_items->combination, by_aliases->combination);
                                ASSERT_LT(by_items->combination,
                                          staff::combination_count(pay::built_in_rules()));
                                places.insert(by_items->combination);
                                ++combinations;
                            }
                        }
                    }
                }
            }
        }
    }
    // Distinct places equal to the loop count means no two combinations share an index.
    EXPECT_EQ(places.size(), combinations);
    // With every index below the count, distinct and as many as the count, the indices fill 0 to
    // combination_count - 1 exactly.
    EXPECT_EQ(combinations, staff::combination_count(pay::built_in_rules()));
}

// Under a set that adds rank "11" to scale 9, rank "14" to scale 11 and a fourth zone, each
// added item is taken by its text, the aliases of the lists' own items still stand for them, and
// every combination of the set's items has a place of its own.
TEST(AddedItems, AreTakenByTheirTextBesideTheAliases) {
    // read_rules returns a variant that holds PayRules only when the text parsed; the file name is
    // passed along with the rules text.
    const pay::RulesReading reading = pay::read_rules(
        test_support::added_items_rules_text("Added items", "2027-01-01"), "added.toml");
    ASSERT_TRUE(std::holds_alternative<pay::PayRules>(reading));
    const pay::PayRules& rules = std::get<pay::PayRules>(reading);
    // Copied into a std::string so it can be placed in PayInputs and concatenated into the
    // expected error.
    const std::string zone(test_support::added_zone);

    const auto added = staff::resolve_choices({"11", "14", zone, "no", "2", "3", "yes"}, rules);
    ASSERT_TRUE(added.choices) << added.error;
    EXPECT_EQ(added.choices->rank, "14");
    EXPECT_EQ(added.choices->zone, zone);
    // The added rank is expected at grid entry grid_size + 1, beyond the entries of the built-in
    // grid.
    EXPECT_EQ(added.choices->typed.grid_entry, pay::grid_size + 1);
    // Zone indices count from 0, so 3U is the fourth zone, the one the set adds.
    EXPECT_EQ(added.choices->typed.zone, 3U);

    // Adding items leaves the built-in aliases in place: exceptional and C still resolve to the
    // lists' own items.
    const auto aliases =
        staff::resolve_choices({"11", "exceptional", "C", "no", "2", "3", "yes"}, rules);
    ASSERT_TRUE(aliases.choices) << aliases.error;
    EXPECT_EQ(aliases.choices->rank, pay::exceptional_rank);
    EXPECT_EQ(aliases.choices->zone, pay::zone_items[2]);

    // Scale 9 has no rank 14, and the built-in rules know neither added item.
    EXPECT_EQ(staff::resolve_choices({"9", "14", zone, "no", "2", "3", "yes"}, rules).error,
              "rank '14' is not a rank of scale 9; expected 1-10 or '11'");
    // Added items are quoted in the accepted list, after the built-in A, B, C.
    EXPECT_EQ(staff::resolve_choices({"9", "1", "E", "no", "2", "3", "yes"}, rules).error,
              "zone 'E' is not a zone; expected A, B, C or '" + zone + "'");
    // The built-in rules refuse the added rank and zone, so added items exist only in the set that
    // declares them.
    EXPECT_FALSE(
        staff::resolve_choices({"11", "14", zone, "no", "2", "3", "yes"}, pay::built_in_rules())
            .choices);

    std::set<std::size_t> places;
    // every_list_combination yields rows of list items for the given rules, including the added
    // rank and zone.
    for (const PayInputs& inputs : pay::every_list_combination(rules)) {
        const auto resolved = staff::resolve_choices(inputs, rules);
        ASSERT_TRUE(resolved.choices) << resolved.error;
        ASSERT_LT(resolved.choices->combination, staff::combination_count(rules));
        places.insert(resolved.choices->combination);
    }
    // All indices lie below the count, so a set of combination_count distinct indices means every
    // index from 0 upward is used.
    EXPECT_EQ(places.size(), staff::combination_count(rules));
}

}  // namespace
