/*
 * Turns the bracket a slip reached into its range in words: no bracket and a rule without brackets
 * each get a fixed whole text, and any other bracket gets its lower bound, then "to" and its upper
 * bound.
 */
#include "wording/tax_bracket.h"

#include "pay/amount_format.h"

namespace wording {

std::string bracket_text(const std::optional<pay::BracketReached>& bracket,
                         std::string_view separator, const BracketWords& words) {
    if (!bracket) {
        return std::string(words.below_lowest);
    }
    const pay::BracketPlace place = bracket->place();
    if (place == pay::BracketPlace::only) {
        return std::string(words.no_brackets);
    }
    // The lowest bracket starts at its bound itself; the others just above theirs.
    std::string text(place == pay::BracketPlace::lowest ? words.from : words.above);
    text.append(" ").append(pay::format_amount(bracket->lower, separator));
    // With no upper bound the text ends at the lower bound, as in "أكثر من 180000.00".
    if (bracket->upper) {
        text.append(" ").append(words.to).append(" ").append(
            pay::format_amount(*bracket->upper, separator));
    }
    return text;
}

}  // namespace wording
