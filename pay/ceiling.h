#pragma once

#include "pay/trace.h"

namespace pay {

/// Whether an amount reaches its ceiling: a ceiling replaces an amount equal to it or above it.
constexpr bool reaches_ceiling(double amount, double ceiling) {
    return amount >= ceiling;
}

/// The amount, or the ceiling when the amount reaches it; the ceiling joins the line only then.
template <class Trace>
double capped(double amount, Quantity ceiling_quantity, double ceiling, Trace& trace) {
    if (reaches_ceiling(amount, ceiling)) {
        trace.term(ceiling_quantity, ceiling, TermOperation::at_most);
        return ceiling;
    }
    trace.note(ceiling_quantity, ceiling);
    return amount;
}

/// The amount, or the limit when the amount exceeds it: unlike a ceiling, an amount equal to its
/// limit (none against none, say) is not limited, and the limit joins the line only when it
/// limits.
template <class Trace>
double limited(double amount, Quantity limit_quantity, double limit, Trace& trace) {
    if (amount > limit) {
        trace.term(limit_quantity, limit, TermOperation::at_most);
        return limit;
    }
    trace.note(limit_quantity, limit);
    return amount;
}

}  // namespace pay
