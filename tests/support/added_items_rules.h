#pragma once

#include <string>
#include <string_view>

#include "pay/built_in_rules_text.h"

// A rule set that adds to the window's lists: rank "11" after the last rank of scale 9, rank
// "14" after the last of scale 11, and a fourth zone. Every other number is the built-in one.
namespace test_support {

/// The added zone, U+062F.
inline constexpr std::string_view added_zone = "\u062F";
inline constexpr int added_zone_rate = 5;
/// The index points of the added ranks.
inline constexpr int scale_9_rank_11_points = 460;
inline constexpr int scale_11_rank_14_points = 720;

inline const std::string scale_9_rank_11_row =
    "    { rank = \"11\", index_points = 460, hierarchy_allowance = 25212, charges_allowance = "
    "3660, supervision_allowance = 0, foundation_contribution = 60 },\n";
inline const std::string scale_11_rank_14_row =
    "    { rank = \"14\", index_points = 720, hierarchy_allowance = 60492, charges_allowance = "
    "12000, supervision_allowance = 43200, foundation_contribution = 80 },\n";

/// `text` with `insert` put after the line that holds `after`; unchanged when none does.
inline std::string after_line(std::string text, std::string_view after, const std::string& insert) {
    const std::size_t at = text.find(after);
    if (at == std::string::npos) {
        return text;
    }
    return text.insert(text.find('\n', at) + 1, insert);
}

/// The rules file of that set, named `name`, in effect from `effective` (YYYY-MM-DD).
inline std::string added_items_rules_text(const std::string& name = "Added items",
                                          const std::string& effective = "2027-01-01") {
    std::string text(pay::built_in_rules_text);
    const auto replace = [&](std::string_view from, const std::string& to) {
        const std::size_t at = text.find(from);
        if (at != std::string::npos) {
            text.replace(at, from.size(), to);
        }
    };
    replace("name = \"2010\"", "name = \"" + name + "\"");
    replace("effective = 2010-01-01", "effective = " + effective);
    replace("\"\u062C\" = 10 }", "\"\u062C\" = 10, \"" + std::string(added_zone) +
                                     "\" = " + std::to_string(added_zone_rate) + " }");
    text = after_line(text, "{ rank = \"10\", index_points = 438,", scale_9_rank_11_row);
    text = after_line(text, "{ rank = \"13\", index_points = 704,", scale_11_rank_14_row);
    return text;
}

}  // namespace test_support
