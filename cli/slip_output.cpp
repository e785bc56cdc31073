/*
 * Presses one set of choices on fresh windows and writes the slip as a JSON Lines row or as an
 * aligned text table. It can also set the slip beside the previous rules' slip and add
 * explanations. write_slip replaces invalid UTF-8 in the choices, resolves them against the rules
 * and presses them through press. It then writes JSON when asked, else a comparison table when
 * previous rules were given, else a plain table. Any error is reported on `err` and makes the
 * status row_errors.
 */
#include "cli/slip_output.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "cli/explanation_output.h"
#include "cli/row_format.h"
#include "language/pay_texts.h"
#include "pay/paired_sessions.h"
#include "pay/shown_units.h"
#include "staff/choice_aliases.h"
#include "staff/messages.h"
#include "staff/refusal_text.h"
#include "staff/utf8.h"

namespace cli {

// velnaro-calc reads and writes through the staff-file library.
using namespace staff;
namespace {

// Amounts and comparison headings are right-aligned in 12 columns; a longer text gets no padding
// and pushes the rest of the line right.
constexpr std::size_t amount_width = 12;
constexpr const char* calc_context = "velnaro-calc";

// The caption of the arrears line: in Arabic runs the English one it has always been.
std::string arrears_caption(const language::Catalogue& catalogue, int months) {
    // The English caption picks "month" or "months" by the count; other languages pass the count
    // to the catalogue with the source text.
    if (catalogue.language() == language::Language::ar) {
        return "arrears (" + std::to_string(months) + (months == 1 ? " month)" : " months)");
    }
    return catalogue.utf8(calc_context, "arrears (%n month(s))", months);
}

// Recomputed on each call by scanning every slip field name.
std::size_t longest_name() {
    std::size_t longest = 0;
    for (const pay::SlipFieldInfo& info : pay::slip_fields) {
        longest = std::max(longest, info.name.size());
    }
    return longest;
}

// The characters of a UTF-8 text, as the columns count them: a French caption's accented
// letters take one column each.
std::size_t columns_of(std::string_view text) {
    // Counts bytes that are not UTF-8 continuation bytes (10xxxxxx), so each code point counts
    // once: "é" is two bytes but one column.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
    }));
}

// `name` padded to the names' column and two spaces.
void append_name(std::string_view name, std::string& line) {
    line += name;
    // The min keeps the padding from wrapping when a translated caption is longer than every field
    // name; such a name gets only the two spaces.
    line.append(longest_name() - std::min(longest_name(), columns_of(name)) + 2, ' ');
}

void append_right_aligned(std::string_view text, std::string& line) {
    line.append(amount_width - std::min(amount_width, columns_of(text)), ' ');
    line += text;
}

// What one press of the choices on fresh windows shows, under the rules in effect and the
// previous ones, or why it is refused.
struct Press {
    // Set only when the press is accepted; `previous` also needs previous rules, and
    // `explanations` is filled only when asked for.
    std::optional<pay::SlipView> shown;
    std::optional<pay::SlipView> previous;
    std::vector<wording::Explanation> explanations;
    std::string error;
};

const std::string& text_of(const pay::SlipView& view, pay::SlipField field) {
    return view.field(field).text;
}

std::optional<MonthlyDifference> monthly_difference(const pay::SlipView& in_effect,
                                                    const pay::SlipView& previous,
                                                    const RulesComparison& comparison) {
    // Fixes the separator to '.', the same one the windows are created with in press.
    return cli::monthly_difference(in_effect, previous, comparison, '.');
}

Press press(const ResolvedChoices& choices, const SlipRequest& request) {
    // With no previous rules given, windows.previous() is null and no previous view is taken.
    pay::PairedSessions windows(".", *request.rules, request.comparison.previous);
    Press pressed;
    // A refusal leaves every view empty, so the callers write no amounts and only the error.
    if (const auto refused = windows.press_ok(choices.inputs(), choices.typed)) {
        pressed.error = describe(refused->refusal);
        return pressed;
    }
    // One view of the slip serves its amounts and, when asked for, its explanations.
    pressed.shown = pay::view_slip(windows.in_effect(), request.explain ? pay::ViewDetail::explained
                                                                        : pay::ViewDetail::amounts);
    if (windows.previous() != nullptr) {
        // The previous slip is only ever shown as amounts; explanations follow the rules in effect
        // alone.
        pressed.previous = pay::view_slip(*windows.previous(), pay::ViewDetail::amounts);
    }
    if (request.explain) {
        pressed.explanations = wording::explain_slip(
            *pressed.shown, pressed.shown->decimal_separator, request.words.words());
    }
    return pressed;
}

ExitStatus write_slip(const pay::PayInputs& given, const SlipRequest& request, std::ostream& out,
                      std::ostream& err) {
    // A copy, so invalid UTF-8 can be replaced; the JSON row echoes these replaced values.
    pay::PayInputs typed = given;
    std::string error;
    for (const pay::Choice choice : pay::all_choices) {
        std::string& text = pay::choice_text(typed, choice);
        if (!is_valid_utf8(text)) {
            // Only the first bad choice is named, but every bad one is replaced.
            if (error.empty()) {
                error = "invalid UTF-8 in " + std::string(pay::choice_name(choice));
            }
            text = replace_invalid_utf8(text);
        }
    }
    // After a UTF-8 error nothing is resolved; the empty Resolution has no choices, so nothing is
    // pressed.
    const Resolution resolution =
        error.empty() ? resolve_choices(typed, *request.rules) : Resolution{};
    error = error.empty() ? resolution.error : error;
    Press in_effect;
    if (resolution.choices) {
        in_effect = press(*resolution.choices, request);
        // The press's error, empty on success, takes the place of the error so far.
        error = in_effect.error;
    }
    const bool compared = request.comparison.previous != nullptr;

    if (request.json) {
        std::array<std::string, pay::all_choices.size()> columns;
        std::array<std::string, pay::all_choices.size()> values;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            columns[i] = pay::choice_name(pay::all_choices[i]);
            values[i] = pay::choice_text(typed, pay::all_choices[i]);
        }
        const auto format = make_json_lines_format(
            compared ? rules_comparison_columns(request.comparison) : std::vector<std::string>{});
        std::optional<MonthlyDifference> difference;
        if (in_effect.shown && in_effect.previous) {
            difference =
                monthly_difference(*in_effect.shown, *in_effect.previous, request.comparison);
        }
        std::string text;
        format->begin(columns, text);
        format->write_row(
            values,
            format->slip_part(in_effect.shown ? &*in_effect.shown : nullptr,
                              difference ? difference->values : std::vector<std::string>{}),
            escape_controls(error), text);
        // Members go after the finished row: the rules first, then the explanation.
        if (request.explain) {
            append_member(text, rules_member(*request.rules));
            // A refused slip has no amounts to explain.
            append_member(text, in_effect.shown ? explanation_member(in_effect.explanations)
                                                : std::string("\"explanation\":null"));
        }
        out << text;
    } else if (in_effect.shown && compared) {
        out << slip_comparison_table(
            *in_effect.shown, *in_effect.previous, request.comparison.months,
            request.explain ? &in_effect.explanations : nullptr, request.catalogue);
    } else if (in_effect.shown) {
        if (request.explain) {
            out << rules_line(request.catalogue.utf8(calc_context, "rules in effect"),
                              *request.rules);
        }
        out << slip_table(*in_effect.shown, request.explain ? &in_effect.explanations : nullptr,
                          request.catalogue);
    }
    // In text output a refused slip writes no table, only this report.
    if (!error.empty()) {
        report(err, calc_program, error);
        return ExitStatus::row_errors;
    }
    return ExitStatus::ok;
}

}  // namespace

// Each line is the padded name, the right-aligned amount, two spaces and the translated title.
// Explanations are looked up by the field's enum value, so the vector must hold one entry per
// field in that order.
std::string slip_table(const pay::SlipView& view,
                       const std::vector<wording::Explanation>* explanations,
                       const language::Catalogue& catalogue) {
    std::string table;
    for (const pay::SlipFieldInfo& info : pay::slip_fields) {
        append_name(info.name, table);
        append_right_aligned(text_of(view, info.field), table);
        table += "  ";
        table += language::pay_text_utf8(catalogue, pay::field_title(info.field));
        table += '\n';
        if (explanations != nullptr) {
            table += formula_lines((*explanations)[static_cast<std::size_t>(info.field)]);
        }
    }
    return table;
}

std::string slip_comparison_table(const pay::SlipView& in_effect, const pay::SlipView& previous,
                                  int months, const std::vector<wording::Explanation>* explanations,
                                  const language::Catalogue& catalogue) {
    const auto caption = [&catalogue](std::string_view source) {
        return catalogue.utf8(calc_context, source);
    };
    // Two rule lines, then a heading row aligned like the rows below it.
    std::string table = rules_line(caption("rules in effect"), *in_effect.rules) +
                        rules_line(caption("previous rules"), *previous.rules);
    append_name(caption("field"), table);
    append_right_aligned(caption("in effect"), table);
    table += "  ";
    append_right_aligned(caption("previous"), table);
    table += "  ";
    append_right_aligned(caption("difference"), table);
    table += '\n';
    for (const pay::SlipFieldInfo& info : pay::slip_fields) {
        const std::string& now = text_of(in_effect, info.field);
        const std::string& before = text_of(previous, info.field);
        append_name(info.name, table);
        append_right_aligned(now, table);
        table += "  ";
        append_right_aligned(before, table);
        table += "  ";
        // The difference is worked from the two shown texts with '.' as separator.
        append_right_aligned(pay::field_difference(info.field, now, before, '.'), table);
        table += "  ";
        table += language::pay_text_utf8(catalogue, pay::field_title(info.field));
        table += '\n';
        if (explanations != nullptr) {
            table += formula_lines((*explanations)[static_cast<std::size_t>(info.field)]);
        }
    }
    // The arrears line is written only when months is above zero and a difference exists.
    // values.back() is then the arrears, since it is added last.
    if (const auto difference =
            monthly_difference(in_effect, previous, {.previous = previous.rules, .months = months});
        difference && months > 0) {
        // Under the differences, as the sum they make over the months.
        append_name(arrears_caption(catalogue, months), table);
        // Skips the in-effect and previous columns with their gaps, 2 × (12 + 2) = 28 spaces, so
        // the arrears stand under the differences.
        table.append(2 * (amount_width + 2), ' ');
        append_right_aligned(difference->values.back(), table);
        table += '\n';
    }
    return table;
}

ExitStatus run_slip(const pay::PayInputs& typed, const SlipRequest& request, std::ostream& out,
                    std::ostream& err) {
    return write_slip(typed, request, out, err);
}

}  // namespace cli
