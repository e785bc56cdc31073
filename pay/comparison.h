#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pay/choices.h"
#include "pay/pay_inputs.h"
#include "pay/pay_slip.h"
#include "pay/rules.h"
#include "pay/slip_view.h"

namespace pay {

class PaySession;

/// The choice that changes from row to row of a comparison.
enum class CompareAxis { rank, scale, zone, children, dependents };

inline constexpr std::array all_compare_axes{CompareAxis::rank, CompareAxis::scale,
                                             CompareAxis::zone, CompareAxis::children,
                                             CompareAxis::dependents};

/// The axis's name: "rank", "scale", "zone", "children", "dependents".
std::string_view axis_name(CompareAxis axis);

/// The axis whose name is `name` exactly, or none.
std::optional<CompareAxis> axis_from_name(std::string_view name);

/// The choice an axis changes.
Choice axis_choice(CompareAxis axis);

/// One row of a comparison: the user's choices with one of them changed to a list item,
/// computed alone on the comparison's start slip.
struct ComparisonRow {
    PayInputs inputs;
    PaySlip slip;
    /// The row's slip as a window shows it: what a table of the comparison lays out.
    SlipView view;
    /// Shown monthly and annual pay of this row less those of the user's own choices: the
    /// difference of the shown figures (`shown_difference`), exact to the cent.
    double monthly_difference = 0;
    double annual_difference = 0;
    /// What `inputs` read as.
    Choices choices;
};

/// How a comparison shows its rows' slips: the separator of their texts and how much each
/// row's view carries (`ViewDetail::fields` or `amounts`; no row is explained).
struct RowShowing {
    std::string_view separator = ".";
    ViewDetail detail = ViewDetail::fields;
};

/// The pay of every list item along one axis beside the user's own.
struct Comparison {
    CompareAxis axis = CompareAxis::rank;
    /// The user's own choices and their slip, computed alone on the start slip: a window's, as
    /// its last computation left it.
    PayInputs own;
    PaySlip own_slip;
    std::vector<ComparisonRow> rows;
    /// The row that stands for the user's own choices; none when the user's text on this axis is
    /// no list item (a typed zone, say).
    std::optional<std::size_t> current;
    /// Scales left out of a scale comparison because their rank list has no rank at the place
    /// of the user's rank.
    std::vector<Scale> left_out;
    /// The rules every row was computed with.
    const PayRules* rules = nullptr;
};

/// The comparison, or why the user's choices cannot be computed alone on a fresh slip.
struct ComparisonOutcome {
    std::optional<Comparison> comparison;
    std::optional<Refusal> refusal;
};

/// The rows along `axis` for the user's choices `own`, in list order:
/// - rank: every rank of the chosen scale;
/// - scale: every scale with the rank at the same place in its list, where there is one;
/// - zone: the three zones; children and dependents: 0 to 6.
/// Every row, and the user's own choices, go through `check_inputs` and `compute_pay` on a
/// fresh slip, so nothing carries from one row, or from an earlier computation, to the next.
/// Refused when `own` does not compute on a fresh slip (a missing choice, a typed scale or rank
/// with no grid row, a count that reads as no number).
ComparisonOutcome compare_pay(const PayInputs& own, CompareAxis axis, const PayRules& rules,
                              RowShowing showing = {});

/// The same, for choices already read: `own` are the texts, `choices` what they read as.
ComparisonOutcome compare_pay(const PayInputs& own, const Choices& choices, CompareAxis axis,
                              const PayRules& rules, RowShowing showing = {});

/// The comparison of a window's last computation, which `session` holds: the user's own choices
/// and slip are the session's, not computed again, and every row is computed on a copy of the
/// slip that computation found (`slip_before`), so that the amounts a choice that is no list
/// item leaves unwritten (the residence allowance of a typed zone, say) keep what the window
/// holds. The rows are shown with the session's separator. Refused when the session's choices
/// have no grid row of their own, and before its first computation.
ComparisonOutcome compare_pay(const PaySession& session, CompareAxis axis, ViewDetail detail);

/// A difference as shown: "#0.00" with `separator`, a plus sign before a positive difference,
/// `minus` before a negative one and no sign for zero.
std::string format_difference(double difference, std::string_view separator = ".",
                              std::string_view minus = "-");

}  // namespace pay
