#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "pay/slip_view.h"

namespace wording {

/// Where the taxable amount lies among the tax brackets, which decides how its range is said.
enum class BracketPlace : std::uint8_t {
    /// Below the lowest bracket's bound: in no bracket.
    below_lowest,
    /// The lowest bracket, from its bound itself up to the next bracket's.
    lowest,
    /// A bracket above the lowest: above its bound, up to the next bracket's.
    between,
    /// The last bracket: above its bound, with no upper one.
    highest,
};

/// The range of the bracket the computation put the taxable amount in: its place and the bounds
/// that say it (`lower` for all but `below_lowest`, `upper` for `lowest` and `between`).
struct BracketRange {
    BracketPlace place = BracketPlace::below_lowest;
    double lower = 0;
    double upper = 0;
};

BracketRange bracket_range(const std::optional<pay::BracketReached>& bracket);

/// The words a bracket's range is said with in one language, each as the printed slip has it.
struct BracketWords {
    std::string_view from;          // before the lowest bracket's own bound
    std::string_view above;         // before any other bracket's bound
    std::string_view to;            // before the upper bound
    std::string_view below_lowest;  // the whole text for no bracket
};

/// The bracket reached as its bounds, with `separator` in the amounts: "من 0.00 إلى 30000.00",
/// "أكثر من 30000.00 إلى 50000.00", "أكثر من 180000.00", or `words.below_lowest`.
std::string bracket_text(const std::optional<pay::BracketReached>& bracket,
                         std::string_view separator, const BracketWords& words);

}  // namespace wording
