/*
 * Subtracts the monthly pay shown by the previous view from the one shown by the view in effect,
 * comparing the figures as shown, in hundredths. The difference is then multiplied by the months
 * of arrears in a wide integer. Either view showing no amount gives no result.
 */
#include "pay/monthly_pay_difference.h"

#include <cstdint>

#include "pay/shown_units.h"

namespace pay {

std::optional<MonthlyPayDifference> monthly_pay_difference(const SlipView& in_effect,
                                                           const SlipView& previous, int months) {
    const std::optional<std::int64_t> monthly = shown_difference(
        in_effect.field(SlipField::monthly_pay).text, previous.field(SlipField::monthly_pay).text);
    if (!monthly) {
        return std::nullopt;
    }
    MonthlyPayDifference difference;
    difference.monthly = *monthly;
    difference.arrears = difference.monthly * months;
    return difference;
}

}  // namespace pay
