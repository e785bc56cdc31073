/*
 * Tests the built-in pay grid and its lookup. The grid must match a hand-written copy of the
 * published rows in order and hold exactly one row per rank item of each scale list. Each row must
 * be found from exact scale and rank texts, and apply_grid must copy it into the five grid fields
 * of a slip. published_grid is the shared expectation read by the order, lookup and apply tests.
 * row_for drives a lookup through read_choices, the same path a press of OK takes.
 */
#include "pay/grid.h"

#include <gtest/gtest.h>

#include "no_trace.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "pay/choices.h"
#include "pay/pay_inputs.h"
#include "pay/pay_slip.h"
#include "test_inputs.h"

namespace {

using pay::GridRow;
using pay::Scale;

// One expected grid row, with the scale and rank text it is looked up by.
struct ExpectedEntry {
    Scale scale;
    std::string rank;
    GridRow row;
};

// The exceptional rank as an owned string, so it can be stored in ExpectedEntry and compared with
// other rank texts.
std::string exceptional() {
    return std::string(pay::exceptional_rank);
}

// The published grid, row by row; monthly amounts are written as they are set, times twelve.
std::vector<ExpectedEntry> published_grid() {
    std::vector<ExpectedEntry> grid;
    // Scale 9 rows differ only in index points; the other four values are the same for all ten
    // ranks.
    const int s9[] = {235, 253, 274, 296, 317, 339, 361, 382, 404, 438};
    for (int i = 0; i < 10; ++i) {
        grid.push_back({Scale::scale_9, std::to_string(i + 1), {s9[i], 25212, 3660, 0, 60}});
    }
    const int s10[] = {275, 300, 326, 351, 377, 402, 428, 456, 484, 512};
    for (int i = 0; i < 10; ++i) {
        // From rank 6 on (i = 5), scale 10 rows take the higher hierarchy allowance and a
        // supervision allowance; ranks 1 to 5 have no supervision allowance.
        const bool high = i >= 5;
        grid.push_back({Scale::scale_10,
                        std::to_string(i + 1),
                        {s10[i], high ? 27000 : 26604, 12000, high ? 8400 : 0, 70}});
    }
    // The exceptional rank comes after rank 10 in the scale-10 list, with the upper ranks'
    // allowances and its own index points.
    grid.push_back({Scale::scale_10, exceptional(), {564, 27000, 12000, 8400, 70}});
    const int s11[] = {336, 369, 403, 436, 472, 509, 542, 574, 606, 639};
    for (int i = 0; i < 10; ++i) {
        const bool high = i >= 5;
        grid.push_back(
            {Scale::scale_11,
             std::to_string(i + 1),
             {s11[i], high ? 4591 * 12 : 3600 * 12, 12000, high ? 3600 * 12 : 11400, 80}});
    }
    // In scale 11 the exceptional rank stands between ranks 10 and 11. It shares its 704 index
    // points with rank 13, but keeps the lower hierarchy allowance of ranks 6 to 10.
    grid.push_back({Scale::scale_11, exceptional(), {704, 4591 * 12, 12000, 3600 * 12, 80}});
    grid.push_back({Scale::scale_11, "11", {675, 5041 * 12, 12000, 3600 * 12, 80}});
    grid.push_back({Scale::scale_11, "12", {690, 5041 * 12, 12000, 3600 * 12, 80}});
    grid.push_back({Scale::scale_11, "13", {704, 5041 * 12, 12000, 3600 * 12, 80}});
    // Out-of-scale rows share every value but the index points.
    const int out[] = {704, 746, 779, 812, 840, 870, 900, 930};
    for (int i = 0; i < 8; ++i) {
        grid.push_back({Scale::out_of_scale,
                        std::to_string(i + 1),
                        {out[i], 6400 * 12, 12000, 5500 * 12, 80}});
    }
    return grid;
}

TEST(PayGrid, HoldsThePublishedRowsInListOrder) {
    const auto expected = published_grid();
    // The sizes are checked first, so the indexed loop below cannot read past the end of the
    // built-in grid.
    ASSERT_EQ(expected.size(), pay::built_in_rules().grid.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Names the failing entry, counted from 1, in each EXPECT message.
        SCOPED_TRACE("entry " + std::to_string(i + 1));
        EXPECT_EQ(pay::built_in_rules().grid[i].scale, expected[i].scale);
        EXPECT_EQ(pay::built_in_rules().grid[i].rank, expected[i].rank);
        EXPECT_EQ(pay::built_in_rules().grid[i].row, expected[i].row);
    }
}

TEST(PayGrid, EveryRankItemOfEveryListHasExactlyOneRow) {
    std::set<std::pair<Scale, std::string>> seen;
    for (const pay::GridEntry& entry : pay::built_in_rules().grid) {
        // emplace returns false for a second row with the same scale and rank, so a duplicate
        // fails here.
        EXPECT_TRUE(seen.emplace(entry.scale, std::string(entry.rank)).second) << entry.rank;
    }
    std::size_t items = 0;
    for (const Scale scale : pay::all_scales) {
        for (const std::string_view rank : pay::rank_items(scale)) {
            ++items;
            EXPECT_TRUE(seen.contains({scale, std::string(rank)})) << rank;
        }
    }
    // Every rank item was found, and the counts match, so the grid holds no row beyond the items
    // of the lists.
    EXPECT_EQ(items, seen.size());
}

// The grid row that a press of OK takes for a scale text and a rank text, the other choices
// given; none when the press is refused or no entry matches.
std::optional<GridRow> row_for(std::string_view scale, std::string_view rank) {
    // Every choice but scale and rank is set to a list item, so only those two texts decide
    // whether a row is found.
    const pay::PayInputs inputs{.scale = std::string(scale),
                                .rank = std::string(rank),
                                .zone = std::string(pay::zone_items[0]),
                                .special_charges = std::string(pay::yes_text),
                                .children = "0",
                                .dependents = "0",
                                .mutual_member = std::string(pay::yes_text)};
    const auto read = pay::read_choices(inputs, pay::built_in_rules(), true);
    // A refused read holds the other alternative of the variant, so get_if yields null and the
    // lookup counts as no row.
    const auto* choices = std::get_if<pay::Choices>(&read);
    if (choices == nullptr || !choices->grid_entry) {
        return std::nullopt;
    }
    return pay::built_in_rules().grid[*choices->grid_entry].row;
}

TEST(LookupGrid, FindsEachRowByItsScaleTextAndRankText) {
    for (const ExpectedEntry& entry : published_grid()) {
        const auto row = row_for(pay::scale_text(entry.scale), entry.rank);
        ASSERT_TRUE(row.has_value()) << entry.rank;
        EXPECT_EQ(*row, entry.row);
    }
}

struct UnmatchedCase {
    const char* name;
    std::string scale;
    std::string rank;
};

class LookupGridUnmatched : public testing::TestWithParam<UnmatchedCase> {};

// Each case differs from a matching pair in one way and must find no row. Scale and rank texts are
// compared whole, with no trimming, number parsing or digit folding.
TEST_P(LookupGridUnmatched, FindsNoRow) {
    EXPECT_FALSE(row_for(GetParam().scale, GetParam().rank).has_value());
}

std::string text_of(Scale scale) {
    return std::string(pay::scale_text(scale));
}

// The case names become the test names through the lambda at the end.
INSTANTIATE_TEST_SUITE_P(
    TextsCompareExactly, LookupGridUnmatched,
    testing::Values(UnmatchedCase{"LeadingZero", text_of(Scale::scale_9), "01"},
                    UnmatchedCase{"LeadingSpace", text_of(Scale::scale_9), " 1"},
                    UnmatchedCase{"TrailingSpace", text_of(Scale::scale_9), "1 "},
                    UnmatchedCase{"ArabicIndicOne", text_of(Scale::scale_9), "\u0661"},
                    UnmatchedCase{"RankOfAnotherScale", text_of(Scale::scale_10), "11"},
                    UnmatchedCase{"RankAboveOutOfScale", text_of(Scale::out_of_scale), "9"},
                    UnmatchedCase{"ExceptionalInScale9", text_of(Scale::scale_9),
                                  std::string(pay::exceptional_rank)},
                    UnmatchedCase{"TypedScaleNumber", "9", "1"},
                    UnmatchedCase{"ScaleWithTrailingSpace", text_of(Scale::scale_9) + " ", "1"},
                    UnmatchedCase{"EmptyRank", text_of(Scale::scale_9), ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Rank 8 out of scale is the last row of the grid; the five values checked are that row as written
// in published_grid.
TEST(ApplyGrid, WritesTheFiveFieldsOfAMatchingRow) {
    pay::PaySlip slip;
    pay::apply_grid(test_inputs::typed({.scale = text_of(Scale::out_of_scale), .rank = "8"}),
                    pay::built_in_rules(), slip, test_support::no_trace());
    EXPECT_EQ(slip.index_points, 930);
    EXPECT_EQ(slip.hierarchy_allowance, 6400 * 12);
    EXPECT_EQ(slip.charges_allowance, 12000);
    EXPECT_EQ(slip.supervision_allowance, 5500 * 12);
    EXPECT_EQ(slip.foundation_contribution, 80);
}

TEST(ApplyGrid, LeavesTheSlipAsItWasWithoutARow) {
    pay::PaySlip slip;
    pay::apply_grid(test_inputs::typed({.scale = text_of(Scale::scale_9), .rank = "1"}),
                    pay::built_in_rules(), slip, test_support::no_trace());
    // The first call fills the grid fields from scale 9, rank 1. The snapshot then shows that a
    // typed scale text matching no row leaves those values in place rather than clearing them.
    const pay::PaySlip before = slip;
    pay::apply_grid(test_inputs::typed({.scale = "9", .rank = "1"}), pay::built_in_rules(), slip,
                    test_support::no_trace());
    EXPECT_EQ(slip, before);
}

}  // namespace
