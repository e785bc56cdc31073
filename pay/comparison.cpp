#include "pay/comparison.h"

#include <algorithm>
#include <string>

#include "pay/amount_format.h"
#include "pay/choices.h"
#include "pay/pay_session.h"
#include "pay/shown_units.h"
#include "pay/slip_fields.h"
#include "pay/trace.h"

namespace pay {
namespace {

constexpr std::array<std::string_view, all_compare_axes.size()> axis_names{
    "rank", "scale", "zone", "children", "dependents"};

// The shown monthly and annual pay of the user's own slip, which every row's are set against.
struct OwnTexts {
    std::string_view monthly;
    std::string_view annual;
};

// A row's shown pay less the user's own, as a number: both texts show two decimals, so their
// difference counts hundredths.
double difference_of(std::string_view row, std::string_view own) {
    return static_cast<double>(shown_difference(row, own).value_or(0)) / 100;
}

// The text a slip's amount shows, with the separator a difference reads: a window's may be
// any text.
std::string shown_text(const PaySlip& slip, SlipField field) {
    return show_field(amount_of(slip, field).value_or(0), field_info(field).display, ".").text;
}

// The place of the user's rank in its scale's list: the scale's grid entries before its own.
std::size_t rank_place(const Choices& own, const PayRules& rules) {
    const auto entry = rules.grid.begin() + static_cast<std::ptrdiff_t>(*own.grid_entry);
    const Scale scale = entry->scale;
    return static_cast<std::size_t>(std::count_if(
        rules.grid.begin(), entry, [scale](const GridEntry& each) { return each.scale == scale; }));
}

// Whether a row's choices stand for the user's own on the axis: the same grid entry, zone or
// count, as the two were read.
bool same_on_axis(Choice choice, const Choices& own, const Choices& row) {
    switch (choice) {
        case Choice::scale:
        case Choice::rank:
            return own.grid_entry == row.grid_entry;
        case Choice::zone:
            return own.zone && own.zone == row.zone;
        case Choice::children:
            return own.children && own.children == row.children;
        case Choice::dependents:
            return own.dependents == row.dependents;
        default:
            return false;
    }
}

class RowMaker {
  public:
    RowMaker(Comparison& comparison, const Choices& own, const PaySlip& start, OwnTexts own_texts,
             RowShowing showing)
        : comparison_(comparison),
          own_(own),
          rules_(*comparison.rules),
          start_(start),
          own_texts_(own_texts),
          showing_(showing) {}

    // Computes the user's choices with `choice` set to `item`; false when that row is refused.
    // The row is made in its place in the table: a row and its view are costly to move.
    bool add(Choice choice, std::string_view item, std::string_view rank = {}) {
        ComparisonRow& row = comparison_.rows.emplace_back();
        row.inputs = comparison_.own;
        choice_text(row.inputs, choice) = std::string(item);
        if (choice == Choice::scale) {
            row.inputs.rank = std::string(rank);
        }
        const auto read = read_choices(row.inputs, rules_, false);
        const auto* choices = std::get_if<Choices>(&read);
        if (choices == nullptr) {
            comparison_.rows.pop_back();
            return false;
        }
        row.slip = start_;
        NoTrace trace;
        compute_pay(*choices, rules_, row.slip, trace);
        row.view = view_computed_slip(row.slip, row.inputs, *choices, rules_, showing_.separator,
                                      showing_.detail);
        row.monthly_difference =
            difference_of(shown_text(row.slip, SlipField::monthly_pay), own_texts_.monthly);
        row.annual_difference =
            difference_of(shown_text(row.slip, SlipField::annual_pay), own_texts_.annual);
        row.choices = *choices;
        if (same_on_axis(choice, own_, *choices) && !comparison_.current) {
            comparison_.current = comparison_.rows.size() - 1;
        }
        return true;
    }

  private:
    Comparison& comparison_;
    const Choices& own_;
    const PayRules& rules_;
    const PaySlip& start_;
    OwnTexts own_texts_;
    RowShowing showing_;
};

// The rows along `axis` of `comparison`, whose own choices and slip are set, each computed on a
// copy of `start`.
void add_rows(Comparison& comparison, const Choices& own_choices, const PaySlip& start,
              OwnTexts own_texts, RowShowing showing) {
    const PayRules& rules = *comparison.rules;
    // A fresh slip finds a grid row only for a scale and a rank that are list items.
    const std::vector<std::string_view> own_ranks = rank_list(rules, *own_choices.scale);
    RowMaker rows(comparison, own_choices, start, own_texts, showing);
    const Choice choice = axis_choice(comparison.axis);
    switch (comparison.axis) {
        case CompareAxis::rank:
            comparison.rows.reserve(own_ranks.size());
            for (const std::string_view rank : own_ranks) {
                rows.add(choice, rank);
            }
            break;
        case CompareAxis::scale: {
            const std::size_t place = rank_place(own_choices, rules);
            comparison.rows.reserve(all_scales.size());
            for (const Scale scale : all_scales) {
                const std::vector<std::string_view> ranks = rank_list(rules, scale);
                if (place >= ranks.size() || !rows.add(choice, scale_text(scale), ranks[place])) {
                    comparison.left_out.push_back(scale);
                }
            }
            break;
        }
        case CompareAxis::zone:
            comparison.rows.reserve(rules.zones.size());
            for (const std::string& zone : rules.zones) {
                rows.add(choice, zone);
            }
            break;
        case CompareAxis::children:
        case CompareAxis::dependents:
            comparison.rows.reserve(count_items.size());
            for (const std::string_view count : count_items) {
                rows.add(choice, count);
            }
            break;
    }
}

}  // namespace

std::string_view axis_name(CompareAxis axis) {
    return axis_names[static_cast<std::size_t>(axis)];
}

std::optional<CompareAxis> axis_from_name(std::string_view name) {
    const auto found = std::find(axis_names.begin(), axis_names.end(), name);
    if (found == axis_names.end()) {
        return std::nullopt;
    }
    return all_compare_axes[static_cast<std::size_t>(found - axis_names.begin())];
}

Choice axis_choice(CompareAxis axis) {
    switch (axis) {
        case CompareAxis::rank:
            return Choice::rank;
        case CompareAxis::scale:
            return Choice::scale;
        case CompareAxis::zone:
            return Choice::zone;
        case CompareAxis::children:
            return Choice::children;
        case CompareAxis::dependents:
            return Choice::dependents;
    }
    return Choice::rank;
}

ComparisonOutcome compare_pay(const PayInputs& own, CompareAxis axis, const PayRules& rules,
                              RowShowing showing) {
    const auto read = read_choices(own, rules, false);
    if (const auto* refusal = std::get_if<Refusal>(&read)) {
        return {.comparison = std::nullopt, .refusal = *refusal};
    }
    return compare_pay(own, std::get<Choices>(read), axis, rules, showing);
}

ComparisonOutcome compare_pay(const PayInputs& own, const Choices& own_choices, CompareAxis axis,
                              const PayRules& rules, RowShowing showing) {
    if (auto refusal = refusal_without_grid_row(own_choices, false)) {
        return {.comparison = std::nullopt, .refusal = refusal};
    }
    const PaySlip start;
    Comparison comparison{.axis = axis,
                          .own = own,
                          .own_slip = start,
                          .rows = {},
                          .current = {},
                          .left_out = {},
                          .rules = &rules};
    NoTrace trace;
    compute_pay(own_choices, rules, comparison.own_slip, trace);
    const std::string monthly = shown_text(comparison.own_slip, SlipField::monthly_pay);
    const std::string annual = shown_text(comparison.own_slip, SlipField::annual_pay);
    add_rows(comparison, own_choices, start, {.monthly = monthly, .annual = annual}, showing);
    return {.comparison = std::move(comparison), .refusal = std::nullopt};
}

ComparisonOutcome compare_pay(const PaySession& session, CompareAxis axis, ViewDetail detail) {
    const Choices& own_choices = session.computed_choices();
    if (auto refusal = refusal_without_grid_row(own_choices, false)) {
        return {.comparison = std::nullopt, .refusal = refusal};
    }
    // The window's own slip, as its last computation left it.
    Comparison comparison{.axis = axis,
                          .own = session.computed_inputs().value_or(PayInputs{}),
                          .own_slip = session.computed_slip(),
                          .rows = {},
                          .current = {},
                          .left_out = {},
                          .rules = &session.rules()};
    const std::string monthly = shown_text(comparison.own_slip, SlipField::monthly_pay);
    const std::string annual = shown_text(comparison.own_slip, SlipField::annual_pay);
    add_rows(comparison, own_choices, session.slip_before(), {.monthly = monthly, .annual = annual},
             {.separator = session.decimal_separator(), .detail = detail});
    return {.comparison = std::move(comparison), .refusal = std::nullopt};
}

std::string format_difference(double difference, std::string_view separator,
                              std::string_view minus) {
    ShownAmount shown = show_amount(difference, 2, separator);
    if (shown.value > 0) {
        return "+" + shown.text;
    }
    if (shown.value < 0) {
        // The shown text begins with its own minus sign.
        return std::string(minus) + shown.text.substr(1);
    }
    return std::move(shown.text);
}

}  // namespace pay
