/*
 * Copies the five amounts of the chosen grid row into the slip, and returns at once when no entry
 * is chosen. Each write also reports the amount to the trace as a first term, then the field it
 * gives, then that the field was written. The template is instantiated for NoTrace and TermTrace
 * only.
 */
#include "pay/grid.h"

#include "pay/pay_slip.h"
#include "pay/trace.h"

namespace pay {

template <class Trace>
void apply_grid(const Choices& choices, const PayRules& rules, PaySlip& slip, Trace& trace) {
    if (!choices.grid_entry) {
        return;
    }
    // grid_entry indexes rules.grid without a check, so it must be below the grid's size.
    const GridRow& row = rules.grid[*choices.grid_entry].row;
    const auto write = [&](SlipField field, auto& member, int amount) {
        member = amount;
        trace.term(Quantity::grid_amount, amount, TermOperation::first);
        trace.gives(field, amount);
        trace.wrote(field);
    };
    write(SlipField::index_points, slip.index_points, row.index_points);
    write(SlipField::hierarchy_allowance, slip.hierarchy_allowance, row.hierarchy_allowance);
    write(SlipField::charges_allowance, slip.charges_allowance, row.charges_allowance);
    write(SlipField::supervision_allowance, slip.supervision_allowance, row.supervision_allowance);
    write(SlipField::foundation_contribution, slip.foundation_contribution,
          row.foundation_contribution);
}

template void apply_grid(const Choices&, const PayRules&, PaySlip&, NoTrace&);
template void apply_grid(const Choices&, const PayRules&, PaySlip&, TermTrace&);

}  // namespace pay
