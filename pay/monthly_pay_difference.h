#pragma once

#include <optional>

#include "pay/slip_view.h"
#include "pay/wide_integer.h"

namespace pay {

/// One slip's monthly pay under the rules in effect less the same slip's under previous rules,
/// and what that comes to over months of arrears, in hundredths of the shown amounts. Wide, so
/// that neither wraps whatever the shown amounts.
struct MonthlyPayDifference {
    WideInteger monthly = 0;
    WideInteger arrears = 0;
};

/// The difference of the two views' shown monthly pay, the difference of the figures as shown,
/// over `months` of arrears; none when either shows no amount.
std::optional<MonthlyPayDifference> monthly_pay_difference(const SlipView& in_effect,
                                                           const SlipView& previous, int months);

}  // namespace pay
