/*
 * Turns the seven texts of one press into places in a rule set's grid and zone list, typed counts
 * and yes/no values, or into a refusal naming the list to focus. read_choices drives it: missing
 * choices first, then the grid lookup, the refusal when there is no grid row and no index points,
 * then the two counts. Zone and yes/no texts that are no items are never refused; they read as
 * none. grid_entry_of and choices_fit rely on the lists' own items filling the first grid_size
 * grid entries at fixed places in every set, with added entries after them.
 */
#include "pay/choices.h"

#include <algorithm>

#include "pay/count_text.h"

namespace pay {

std::vector<std::string_view> rank_list(const PayRules& rules, Scale scale) {
    std::vector<std::string_view> ranks;
    for (const GridEntry& entry : rules.grid) {
        if (entry.scale == scale) {
            ranks.emplace_back(entry.rank);
        }
    }
    return ranks;
}

std::optional<std::size_t> grid_entry_of(const PayRules& rules, Scale scale,
                                         std::string_view rank) {
    // The lists' own items stand first, at the same places in every set: only the added ones
    // need a search.
    if (const auto own = own_grid_entry(scale, rank); own && *own < rules.grid.size()) {
        return own;
    }
    const auto added =
        rules.grid.begin() + static_cast<std::ptrdiff_t>(std::min(grid_size, rules.grid.size()));
    const auto found = std::find_if(added, rules.grid.end(), [&](const GridEntry& e) {
        return e.scale == scale && e.rank == rank;
    });
    if (found == rules.grid.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - rules.grid.begin());
}

std::optional<Refusal> refusal_without_grid_row(const Choices& choices, bool index_points_known) {
    if (index_points_known || choices.grid_entry) {
        return std::nullopt;
    }
    // With a scale read, the rank is what failed to match, so it gets the focus; otherwise the
    // scale does.
    return Refusal{Refusal::Kind::refused, choices.scale ? Choice::rank : Choice::scale};
}

std::optional<std::size_t> zone_of(const PayRules& rules, std::string_view zone) {
    const auto found = std::find(rules.zones.begin(), rules.zones.end(), zone);
    if (found == rules.zones.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - rules.zones.begin());
}

std::variant<Choices, Refusal> read_choices(const PayInputs& inputs, const PayRules& rules,
                                            bool index_points_known) {
    return read_choices(inputs, scale_from_text(inputs.scale), rules, index_points_known);
}

std::variant<Choices, Refusal> read_choices(const PayInputs& inputs, std::optional<Scale> scale,
                                            const PayRules& rules, bool index_points_known) {
    Choices choices;
    choices.scale = scale;
    if (const auto missing = first_missing(inputs, choices.scale.has_value())) {
        return Refusal{Refusal::Kind::missing, *missing};
    }
    if (choices.scale) {
        choices.grid_entry = grid_entry_of(rules, *choices.scale, inputs.rank);
    }
    if (const auto refusal = refusal_without_grid_row(choices, index_points_known)) {
        return *refusal;
    }
    const CountReading children = read_count(inputs.children);
    // Only a text that is no number is refused; a number with no count passes with none.
    if (!children.is_number) {
        return Refusal{Refusal::Kind::refused, Choice::children};
    }
    // Dependents have no such leniency: without a count the press is refused.
    const std::optional<int> dependents = read_count(inputs.dependents).count;
    if (!dependents) {
        return Refusal{Refusal::Kind::refused, Choice::dependents};
    }
    choices.zone = zone_of(rules, inputs.zone);
    choices.special_charges = read_yes_no(inputs.special_charges);
    choices.children = children.count;
    choices.dependents = *dependents;
    choices.mutual_member = read_yes_no(inputs.mutual_member);
    return choices;
}

bool choices_fit(const Choices& choices, const PayInputs& texts, const PayRules& rules) {
    // Items of the lists' own fit every set: the common case, decided without a search.
    const bool own_entry = choices.grid_entry && *choices.grid_entry < grid_size &&
                           *choices.grid_entry < rules.grid.size();
    const bool own_zone =
        choices.zone && *choices.zone < zone_items.size() && *choices.zone < rules.zones.size();
    if (own_entry && own_zone) {
        return true;
    }
    const std::optional<std::size_t> entry =
        choices.scale ? grid_entry_of(rules, *choices.scale, texts.rank) : std::nullopt;
    // Both must match. An entry that is none under both sets, a scale that is no item for
    // instance, counts as fitting.
    return entry == choices.grid_entry && zone_of(rules, texts.zone) == choices.zone;
}

}  // namespace pay
