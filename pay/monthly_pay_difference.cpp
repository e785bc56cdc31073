#include "pay/monthly_pay_difference.h"

#include <cstdint>

#include "pay/shown_units.h"

namespace pay {

std::optional<MonthlyPayDifference> monthly_pay_difference(const SlipView& in_effect,
                                                           const SlipView& previous, int months) {
    const std::optional<std::int64_t> now =
        shown_units(in_effect.field(SlipField::monthly_pay).text);
    const std::optional<std::int64_t> before =
        shown_units(previous.field(SlipField::monthly_pay).text);
    if (!now || !before) {
        return std::nullopt;
    }
    MonthlyPayDifference difference;
    difference.monthly = WideInteger{*now} - *before;
    difference.arrears = difference.monthly * months;
    return difference;
}

}  // namespace pay
