#include "wording/tax_bracket.h"

#include "pay/amount_format.h"

namespace wording {

BracketRange bracket_range(const std::optional<pay::BracketReached>& bracket) {
    if (!bracket) {
        return {};
    }
    if (!bracket->upper) {
        return {.place = BracketPlace::highest, .lower = bracket->lower};
    }
    // The lowest bracket starts at its bound itself; the others just above theirs.
    return {.place = bracket->lowest() ? BracketPlace::lowest : BracketPlace::between,
            .lower = bracket->lower,
            .upper = *bracket->upper};
}

std::string bracket_text(const std::optional<pay::BracketReached>& bracket,
                         std::string_view separator, const BracketWords& words) {
    const BracketRange range = bracket_range(bracket);
    if (range.place == BracketPlace::below_lowest) {
        return std::string(words.below_lowest);
    }
    std::string text(range.place == BracketPlace::lowest ? words.from : words.above);
    text.append(" ").append(pay::format_amount(range.lower, separator));
    if (range.place != BracketPlace::highest) {
        text.append(" ").append(words.to).append(" ").append(
            pay::format_amount(range.upper, separator));
    }
    return text;
}

}  // namespace wording
