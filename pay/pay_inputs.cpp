/*
 * Maps the window's choice lists to and from text. One table, indexed by the `Choice` value, gives
 * each choice its `PayInputs` field and column name. Scales convert to and from their list texts,
 * each scale has its own rank list, and those ranks are laid end to end to give each one a fixed
 * place in the rules' grid. `first_missing` and `validate_inputs` find the first empty choice, and
 * `every_list_combination` builds every combination of list items a rule set offers.
 */
#include "pay/pay_inputs.h"

#include <algorithm>

#include "pay/choices.h"
#include "pay/rules.h"

namespace pay {
namespace {

// Only the scale 10 and scale 11 lists hold `exceptional_rank`, placed right after "10". The four
// lists hold 10 + 11 + 14 + 8 = 43 items, the number `grid_size` states.
constexpr std::array<std::string_view, 10> ranks_9{"1", "2", "3", "4", "5",
                                                   "6", "7", "8", "9", "10"};
constexpr std::array<std::string_view, 11> ranks_10{
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", exceptional_rank};
constexpr std::array<std::string_view, 14> ranks_11{
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", exceptional_rank, "11", "12", "13"};
constexpr std::array<std::string_view, 8> ranks_out{"1", "2", "3", "4", "5", "6", "7", "8"};

// `member` points at the `PayInputs` string of the choice, so one row serves both the const and
// the non-const `choice_text`.
struct ChoiceInfo {
    Choice choice;
    std::string PayInputs::*member;
    std::string_view name;
};

// Each choice's field and column name, in the order of `Choice`.
constexpr std::array<ChoiceInfo, all_choices.size()> choices{{
    {Choice::scale, &PayInputs::scale, "scale"},
    {Choice::rank, &PayInputs::rank, "rank"},
    {Choice::zone, &PayInputs::zone, "zone"},
    {Choice::special_charges, &PayInputs::special_charges, "special_charges"},
    {Choice::children, &PayInputs::children, "children"},
    {Choice::dependents, &PayInputs::dependents, "dependents"},
    {Choice::mutual_member, &PayInputs::mutual_member, "mutual_member"},
}};

// Checks that row i holds choice i and matches `all_choices[i]`. This makes indexing `choices` by
// the enum value valid in `choice_name` and `choice_text`.
constexpr bool in_choice_order() {
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (static_cast<std::size_t>(choices[i].choice) != i ||
            all_choices[i] != choices[i].choice) {
            return false;
        }
    }
    return true;
}
static_assert(in_choice_order(), "one row per choice, in the order of Choice");

// Validation looks at the rank last, although its list stands second in the window.
constexpr std::array validation_order{Choice::scale,    Choice::zone,       Choice::special_charges,
                                      Choice::children, Choice::dependents, Choice::mutual_member};

}  // namespace

std::string_view choice_name(Choice choice) {
    return choices[static_cast<std::size_t>(choice)].name;
}

// Returns a reference into `inputs`, not a copy, so it lives only as long as `inputs` does.
const std::string& choice_text(const PayInputs& inputs, Choice choice) {
    return inputs.*choices[static_cast<std::size_t>(choice)].member;
}

std::string& choice_text(PayInputs& inputs, Choice choice) {
    return inputs.*choices[static_cast<std::size_t>(choice)].member;
}

std::string_view scale_text(Scale scale) {
    return scale_items[static_cast<std::size_t>(scale)];
}

// Matches the exact list text, with no trimming. The item's position in `scale_items` is the
// scale's position in `all_scales`.
std::optional<Scale> scale_from_text(std::string_view text) {
    const auto found = std::find(scale_items.begin(), scale_items.end(), text);
    if (found == scale_items.end()) {
        return std::nullopt;
    }
    return all_scales[static_cast<std::size_t>(found - scale_items.begin())];
}

std::span<const std::string_view> rank_items(Scale scale) {
    switch (scale) {
        case Scale::scale_9:
            return ranks_9;
        case Scale::scale_10:
            return ranks_10;
        case Scale::scale_11:
            return ranks_11;
        case Scale::out_of_scale:
            return ranks_out;
    }
    // Reached only for a `Scale` value outside the four enumerators.
    return {};
}

// Adds up the sizes of the rank lists of the scales listed before `scale`, then adds the rank's
// position in its own list. For example, scale_11 with `exceptional_rank` gives 10 + 11 = 21, plus
// position 10, so 31.
std::optional<std::size_t> own_grid_entry(Scale scale, std::string_view rank) {
    std::size_t first = 0;
    for (const Scale each : all_scales) {
        if (each == scale) {
            break;
        }
        first += rank_items(each).size();
    }
    const std::span<const std::string_view> ranks = rank_items(scale);
    const auto found = std::find(ranks.begin(), ranks.end(), rank);
    if (found == ranks.end()) {
        return std::nullopt;
    }
    return first + static_cast<std::size_t>(found - ranks.begin());
}

// Rank is checked last, and only when `scale_named` is true. With no scale named, an empty rank is
// never reported.
std::optional<Choice> first_missing(const PayInputs& inputs, bool scale_named) {
    for (const Choice choice : validation_order) {
        if (choice_text(inputs, choice).empty()) {
            return choice;
        }
    }
    if (scale_named && inputs.rank.empty()) {
        return Choice::rank;
    }
    return std::nullopt;
}

std::optional<Choice> validate_inputs(const PayInputs& inputs) {
    // Parses the scale text once to decide whether the rank must be filled in.
    return first_missing(inputs, scale_from_text(inputs.scale).has_value());
}

// Nested loops: scale, rank, zone, charges, children, dependents, member. With 43 ranks and three
// zones this gives 43 × 3 × 2 × 7 × 7 × 2 = 25,284 inputs.
std::vector<PayInputs> every_list_combination(const PayRules& rules) {
    std::vector<PayInputs> all;
    for (const Scale scale : all_scales) {
        for (const std::string_view rank : rank_list(rules, scale)) {
            for (const std::string_view zone : rules.zones) {
                for (const std::string_view charges : yes_no_items) {
                    for (const std::string_view children : count_items) {
                        for (const std::string_view dependents : count_items) {
                            for (const std::string_view member : yes_no_items) {
                                all.push_back({.scale = std::string(scale_text(scale)),
                                               .rank = std::string(rank),
                                               .zone = std::string(zone),
                                               .special_charges = std::string(charges),
                                               .children = std::string(children),
                                               .dependents = std::string(dependents),
                                               .mutual_member = std::string(member)});
                            }
                        }
                    }
                }
            }
        }
    }
    return all;
}

}  // namespace pay
