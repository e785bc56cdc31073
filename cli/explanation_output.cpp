/*
 * Turns a session's slip into per-field explanations and writes them either as indented formula
 * lines under a text table or as JSON members added to a finished JSON Lines row. explained_slip
 * takes one explained view of the slip and passes it, with its own decimal separator, to the
 * wording catalogue. formula_lines and explanation_member render that list. rules_line and
 * rules_member name the rule set. append_member splices a member in before a row's closing "}\n",
 * so the row must already be complete.
 */
#include "cli/explanation_output.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "pay/pay_session.h"
#include "pay/slip_fields.h"
#include "pay/slip_view.h"
#include "staff/messages.h"

namespace cli {

namespace {

// Gives the string the JSON "kind" member carries; a value outside the three cases yields an empty
// view.
std::string_view kind_name(pay::ExplanationKind kind) {
    switch (kind) {
        case pay::ExplanationKind::computed:
            return "computed";
        case pay::ExplanationKind::kept:
            return "kept";
        case pay::ExplanationKind::not_computed:
            return "not_computed";
    }
    return {};
}

}  // namespace

std::vector<wording::Explanation> explained_slip(const pay::PaySession& session,
                                                 const wording::Catalogue& words) {
    const pay::SlipView view = pay::view_slip(session, pay::ViewDetail::explained);
    return wording::explain_slip(view, view.decimal_separator, words);
}

// Splits the formula on '\n' and writes each piece four spaces in, ending it with a newline:
// "a\nb" gives "    a\n    b\n". An empty formula gives an empty string, and a trailing '\n' adds
// no blank line because the loop stops once the rest is empty.
std::string formula_lines(const wording::Explanation& explanation) {
    constexpr std::string_view indent = "    ";
    std::string lines;
    std::string_view formula = explanation.formula;
    while (!formula.empty()) {
        const std::size_t end = formula.find('\n');
        lines += indent;
        lines += formula.substr(0, end);
        lines += '\n';
        // With no newline left, the last piece has been written and emptying the rest ends the
        // loop.
        formula = end == std::string_view::npos ? std::string_view() : formula.substr(end + 1);
    }
    return lines;
}

std::string explanation_member(const std::vector<wording::Explanation>& explanations) {
    // Members in the order of the slip, as the rest of the row.
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const wording::Explanation& explanation : explanations) {
        nlohmann::ordered_json terms = nlohmann::ordered_json::array();
        for (const wording::Term& term : explanation.terms) {
            terms.push_back({{"name", term.name},
                             {"value", term.value},
                             {"operation", pay::operation_name(term.operation)}});
        }
        // Keyed by slip field name; ordered_json keeps the members in the order the explanations
        // arrive.
        fields[std::string(pay::field_info(explanation.field).name)] = {
            {"kind", kind_name(explanation.kind)},
            {"sentence", explanation.sentence},
            {"formula", explanation.formula},
            {"terms", std::move(terms)}};
    }
    // The replace handler writes invalid UTF-8 in names, sentences or values as replacement
    // characters instead of throwing.
    return "\"explanation\":" +
           fields.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string rules_line(std::string_view role, const pay::PayRules& rules) {
    return std::string(role) + ": " + staff::escape_controls(pay::rule_set_title(rules)) + "\n";
}

// Name and title are dumped as separate JSON strings and joined by ':', giving a bare member ready
// for append_member.
std::string rules_member(const pay::PayRules& rules) {
    return nlohmann::json(rules_member_name).dump() + ":" +
           nlohmann::json(pay::rule_set_title(rules))
               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void append_member(std::string& row, std::string_view member) {
    constexpr std::string_view object_end = "}\n";
    // A row not ending in "}\n" is left untouched; otherwise the member goes in after a comma,
    // before the brace.
    if (!row.ends_with(object_end)) {
        return;
    }
    row.resize(row.size() - object_end.size());
    row += ',';
    row += member;
    row += object_end;
}

}  // namespace cli
