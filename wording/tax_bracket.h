#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pay/slip_view.h"

namespace wording {

/// The words a bracket's range is said with in one language, each as the printed slip has it.
struct BracketWords {
    std::string_view from;          // before the lowest bracket's own bound
    std::string_view above;         // before any other bracket's bound
    std::string_view to;            // before the upper bound
    std::string_view no_brackets;   // the whole text for rules without brackets of their own
    std::string_view below_lowest;  // the whole text for no bracket
};

/// The bracket reached as its bounds, with `separator` in the amounts: "من 0.00 إلى 30000.00",
/// "أكثر من 30000.00 إلى 50000.00", "أكثر من 180000.00", `words.no_brackets` or
/// `words.below_lowest`.
std::string bracket_text(const std::optional<pay::BracketReached>& bracket,
                         std::string_view separator, const BracketWords& words);

}  // namespace wording
