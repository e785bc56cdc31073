/*
 * Resolves the seven typed choices of a standalone row into positions in the pay lists. Each
 * choice may be a list item's own text or a short ASCII alias, and one message is gathered per
 * rejected choice. resolve_choices looks the scale up first, because the rank's grid entry and the
 * ranks listed in its message depend on it. The zone is matched against the zones of the rules,
 * which may run past the three aliased ones. When every choice resolves, the positions are packed
 * into one mixed-radix number, whose range combination_count gives from the same radices;
 * press_resolved hands the kept item texts and typed values to a session window.
 */
#include "staff/choice_aliases.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "pay/choices.h"
#include "pay/count_text.h"
#include "pay/rules.h"
#include "staff/messages.h"
#include "staff/refusal_text.h"

namespace staff {
namespace {

// A short text standing for one entry of a list: item indexes pay::scale_items, pay::zone_items or
// pay::yes_no_items. The tables below must therefore keep those lists' order, since the
// static_asserts check sizes only.
struct Alias {
    std::string_view alias;
    std::size_t item;  // position in the item list
};

// Scale aliases by position: "9" is item 0 and "out" item 3; resolve_choices indexes
// pay::all_scales with the same position.
constexpr std::array<Alias, 4> scale_aliases{{{"9", 0}, {"10", 1}, {"11", 2}, {"out", 3}}};
// The alias texts come from pay::zone_aliases and cover only the first three zones; a zone the
// rules add has no alias and is matched by its item text alone.
constexpr std::array<Alias, 3> zone_aliases{
    {{pay::zone_aliases[0], 0}, {pay::zone_aliases[1], 1}, {pay::zone_aliases[2], 2}}};
constexpr std::array<Alias, 2> yes_no_aliases{{{"yes", 0}, {"no", 1}}};
// The rank text that stands for pay::exceptional_rank, both in input and in the list of accepted
// ranks.
constexpr std::string_view exceptional_alias = pay::exceptional_alias;

static_assert(scale_aliases.size() == pay::scale_items.size());
static_assert(zone_aliases.size() == pay::zone_items.size() &&
              pay::zone_aliases.size() == pay::zone_items.size());
static_assert(yes_no_aliases.size() == pay::yes_no_items.size());

// "a, b or c"
std::string or_list(const std::vector<std::string>& items) {
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Separators by position: none before the first name, " or " before the last, ", "
        // otherwise. {"9","10","11","out"} gives "9, 10, 11 or out"; one name gives itself and
        // none gives an empty text.
        list += i == 0 ? "" : (i + 1 == items.size() ? " or " : ", ");
        list += items[i];
    }
    return list;
}

// "9, 10, 11 or out", then the items `added` after the list's own.
template <std::size_t N>
std::string alias_list(const std::array<Alias, N>& aliases,
                       std::span<const std::string_view> added = {}) {
    std::vector<std::string> names;
    names.reserve(N + added.size());
    for (const Alias& a : aliases) {
        names.emplace_back(a.alias);
    }
    for (const std::string_view item : added) {
        // Names the rules add go through quoted_name, so they appear quoted beside the bare
        // built-in aliases, as in A, B, C or 'D'.
        names.push_back(quoted_name(item));
    }
    return or_list(names);
}

// The position of `text` in `items`, or of the item its alias stands for.
template <typename Items, std::size_t N>
std::optional<std::size_t> find_item(const Items& items, const std::array<Alias, N>& aliases,
                                     std::string_view text) {
    // The item text is tried before the aliases, so a text that is an item resolves to that item's
    // own position even if it also equals some alias.
    if (const auto found = std::find(items.begin(), items.end(), text); found != items.end()) {
        return static_cast<std::size_t>(found - items.begin());
    }
    for (const Alias& a : aliases) {
        if (a.alias == text) {
            return a.item;
        }
    }
    return std::nullopt;
}

// "1-10 or exceptional": the numbered ranks of the scale's own list, the exceptional one when it
// has one, then the ranks the rules add.
std::string accepted_ranks(pay::Scale scale, std::span<const std::string_view> ranks) {
    const std::span<const std::string_view> own = pay::rank_items(scale);
    // A scale whose own list holds ranks 1 to 10 plus the exceptional rank has 11 items, so
    // numbered is 10 and the text reads "1-10 or exceptional". A list of ten numbered ranks alone
    // gives "1-10".
    const bool has_exceptional =
        std::find(own.begin(), own.end(), pay::exceptional_rank) != own.end();
    const std::size_t numbered = own.size() - (has_exceptional ? 1 : 0);
    std::vector<std::string> names{"1-" + std::to_string(numbered)};
    if (has_exceptional) {
        names.emplace_back(exceptional_alias);
    }
    // The rules' full list is taken to start with the scale's own items, so what lies past
    // own.size() is what the rules add.
    for (const std::string_view added : ranks.subspan(own.size())) {
        names.push_back(quoted_name(added));
    }
    return or_list(names);
}

// One digit from 0 to 6: a one-byte ASCII digit, or one two-byte Arabic-Indic digit.
std::optional<std::size_t> find_count(std::string_view text) {
    // A length check before parsing: one byte, or two bytes whose first has its high bit set, as a
    // two-byte UTF-8 digit does. "10" or "07" fail here, so a count is never more than one digit.
    const bool one_digit = text.size() == 1 || (text.size() == 2 && (text[0] & 0x80) != 0);
    if (!one_digit) {
        return std::nullopt;
    }
    // read_count decides whether the text is a digit and what its value is; the value is then used
    // directly as a position in pay::count_items.
    if (const auto row = pay::read_count(text).count) {
        return static_cast<std::size_t>(*row);
    }
    return std::nullopt;
}

std::string not_accepted(pay::Choice choice, std::string_view value, std::string_view what,
                         std::string_view expected) {
    // Builds "rank '11' is not a rank of scale 10; expected 1-10 or exceptional", or for an empty
    // value "zone is empty; expected A, B or C", so an empty choice is never shown quoted.
    std::string text(pay::choice_name(choice));
    if (value.empty()) {
        text += " is empty";
    } else {
        text += " " + quoted_name(value) + " is not ";
        text += what;
    }
    text += "; expected ";
    text += expected;
    return text;
}

// Serves both as the radix of each count in the combination and for the "0-N" text of the count
// messages.
constexpr std::size_t count_choices = pay::count_items.size();

// "yes" stands first in the yes-or-no lists.
constexpr std::size_t yes_place = 0;
// The typed booleans compare a resolved position with yes_place, so this assert ties position 0 to
// the yes text.
static_assert(pay::yes_no_items[yes_place] == pay::yes_text);

}  // namespace

// Copies each view into an owned string. The views point into the static lists and into the rules'
// grid and zones, so the rules must outlive the ResolvedChoices.
pay::PayInputs ResolvedChoices::inputs() const {
    return {.scale = std::string(scale),
            .rank = std::string(rank),
            .zone = std::string(zone),
            .special_charges = std::string(special_charges),
            .children = std::string(children),
            .dependents = std::string(dependents),
            .mutual_member = std::string(mutual_member)};
}

// Two choices take an option name other than their choice name; every other choice uses the choice
// name itself.
std::string_view option_name(pay::Choice choice) {
    switch (choice) {
        case pay::Choice::special_charges:
            return "special-charges";
        case pay::Choice::mutual_member:
            return "mutual";
        default:
            return pay::choice_name(choice);
    }
}

// The product of every radix that resolve_choices uses, in the same order, so each combination
// lies below it.
std::size_t combination_count(const pay::PayRules& rules) {
    return rules.grid.size() * rules.zones.size() * pay::yes_no_items.size() * count_choices *
           count_choices * pay::yes_no_items.size();
}

Resolution resolve_choices(const pay::PayInputs& typed, const pay::PayRules& rules) {
    using pay::Choice;
    std::string error;
    // Appends the messages in the order the choices are checked, joined by " | ", so one error
    // text names every faulty choice.
    const auto fault = [&](std::string_view text) {
        error += error.empty() ? "" : " | ";
        error += text;
    };
    const auto scale = find_item(pay::scale_items, scale_aliases, typed.scale);
    if (!scale) {
        fault(not_accepted(Choice::scale, typed.scale, "a scale", alias_list(scale_aliases)));
    }
    // The ranks accepted depend on the scale: without one, the rank cannot be checked.
    std::optional<std::size_t> grid_entry;
    // Without a resolved scale the rank is not looked up and gets no message of its own.
    if (scale) {
        const pay::Scale the_scale = pay::all_scales[*scale];
        grid_entry = pay::grid_entry_of(
            rules, the_scale, typed.rank == exceptional_alias ? pay::exceptional_rank : typed.rank);
        if (!grid_entry) {
            const std::string what = "a rank of scale " + std::string(scale_aliases[*scale].alias);
            fault(not_accepted(Choice::rank, typed.rank, what,
                               accepted_ranks(the_scale, pay::rank_list(rules, the_scale))));
        }
    }
    const auto zone = find_item(rules.zones, zone_aliases, typed.zone);
    if (!zone) {
        // The zones are copied into views so that a span can skip the three aliased ones; only the
        // zones the rules add are listed after the aliases.
        const std::vector<std::string_view> zones(rules.zones.begin(), rules.zones.end());
        fault(
            not_accepted(Choice::zone, typed.zone, "a zone",
                         alias_list(zone_aliases, std::span(zones).subspan(zone_aliases.size()))));
    }
    const auto special = find_item(pay::yes_no_items, yes_no_aliases, typed.special_charges);
    if (!special) {
        fault(not_accepted(Choice::special_charges, typed.special_charges, "an answer",
                           alias_list(yes_no_aliases)));
    }
    // With a count_choices of 7 this gives "0-6".
    const auto counts = [] { return "0-" + std::to_string(count_choices - 1); };
    const auto children = find_count(typed.children);
    if (!children) {
        fault(not_accepted(Choice::children, typed.children, "a count", counts()));
    }
    const auto dependents = find_count(typed.dependents);
    if (!dependents) {
        fault(not_accepted(Choice::dependents, typed.dependents, "a count", counts()));
    }
    const auto mutual = find_item(pay::yes_no_items, yes_no_aliases, typed.mutual_member);
    if (!mutual) {
        fault(not_accepted(Choice::mutual_member, typed.mutual_member, "an answer",
                           alias_list(yes_no_aliases)));
    }
    // Every choice has been checked before this return, so a row gets all its messages at once.
    if (!error.empty()) {
        return {.choices = std::nullopt, .error = std::move(error)};
    }
    const pay::Scale the_scale = pay::all_scales[*scale];

    // Mixed-radix packing, grid entry outermost and mutual member innermost. With 3 zones, 2
    // answers and 7 counts: grid entry 0, zone 0, special "no" (1), children 2, dependents 3 and
    // mutual "yes" (0) give 0, 0, 1, 9, 66 and finally 132.
    std::size_t combination = *grid_entry;
    combination = combination * rules.zones.size() + *zone;
    combination = combination * pay::yes_no_items.size() + *special;
    combination = combination * count_choices + *children;
    combination = combination * count_choices + *dependents;
    combination = combination * pay::yes_no_items.size() + *mutual;

    // rank and zone are views into the rules rather than into typed, so they hold the lists'
    // spelling even when an alias was typed.
    const ResolvedChoices resolved{.scale = pay::scale_items[*scale],
                                   .rank = rules.grid[*grid_entry].rank,
                                   .zone = rules.zones[*zone],
                                   .special_charges = pay::yes_no_items[*special],
                                   .children = pay::count_items[*children],
                                   .dependents = pay::count_items[*dependents],
                                   .mutual_member = pay::yes_no_items[*mutual],
                                   .combination = combination,
                                   .typed = {.scale = the_scale,
                                             .grid_entry = grid_entry,
                                             .zone = *zone,
                                             .special_charges = *special == yes_place,
                                             .children = static_cast<int>(*children),
                                             .dependents = static_cast<int>(*dependents),
                                             .mutual_member = *mutual == yes_place}};
    return {.choices = resolved, .error = {}};
}

std::optional<std::string> press_resolved(const ResolvedChoices& choices, pay::PaySession& window) {
    // press_ok yields a refusal only when the window declines the press; describe turns that
    // refusal into the returned text.
    if (const auto refusal = window.press_ok(choices.inputs(), choices.typed)) {
        return describe(*refusal);
    }
    return std::nullopt;
}

}  // namespace staff
