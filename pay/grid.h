#pragma once

#include "pay/choices.h"
#include "pay/rules.h"

namespace pay {

struct PaySlip;

/// The grid step: writes the five grid fields of `slip` from the chosen entry, or nothing when
/// no entry matches.
template <class Trace>
void apply_grid(const Choices& choices, const PayRules& rules, PaySlip& slip, Trace& trace);

}  // namespace pay
