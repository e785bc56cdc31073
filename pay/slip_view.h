#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pay/choices.h"
#include "pay/explanation.h"
#include "pay/income_tax.h"
#include "pay/pay_inputs.h"
#include "pay/rule_facts.h"
#include "pay/rules.h"
#include "pay/slip_fields.h"

namespace pay {

class PaySession;

/// One shown field of a computed slip, as everything that shows a slip lays it out.
struct FieldView {
    SlipField field = SlipField::index_points;
    /// Written by the last computation, kept from before it, or nothing computed yet.
    ExplanationKind state = ExplanationKind::not_computed;
    /// What the field shows, as a number (its start value before the first computation); none for
    /// the rate label, a field that shows nothing and a view of the fields' texts alone.
    std::optional<double> amount;
    /// What the field shows, in its own format.
    std::string text;
    /// The share of a yearly amount paid each month, and its text in the display format "#0.00";
    /// none for the index points, the rate label, the monthly pay, a field that shows nothing and
    /// a view of the fields alone.
    std::optional<double> monthly;
    std::string monthly_text;
    /// How the field was reached, as structured items; only in a view made with its
    /// explanations.
    FieldExplanation explanation;

    friend bool operator==(const FieldView&, const FieldView&) = default;
};

/// The tax bracket the computation put the taxable amount in: its place in the rules' list, its
/// bounds and its rate, as the tax step applied them.
struct BracketReached {
    std::size_t index = 0;
    double lower = 0;
    /// The next bracket's lower bound; none for the last bracket.
    std::optional<double> upper;
    double rate = 0;
    double base_amount = 0;
    std::string label;
    /// Where the bracket stands among the rules' brackets.
    BracketPlace place() const { return bracket_place(index == 0, !upper.has_value()); }

    friend bool operator==(const BracketReached&, const BracketReached&) = default;
};

/// How much of a slip a view carries. None of them computes the slip again but `explained`.
enum class ViewDetail {
    /// The fields' texts and states: what a row of a table shows.
    fields,
    /// Those, the fields' amounts and monthly shares, the bracket reached and the family bands:
    /// what a slip shows.
    amounts,
    /// Those and each field's explanation, from the computation run again with its trace.
    explained,
};

/// Everything there is to show of a session's last computation, worked out once in one place.
struct SlipView {
    /// The rules the slip was computed with.
    const PayRules* rules = nullptr;
    /// How much of the slip the view carries.
    ViewDetail detail = ViewDetail::fields;
    /// The choices of the computation, as the lists held them; none before the first one, and
    /// in a view of the fields alone, which reads no choice.
    std::optional<PayInputs> choices;
    /// The separator between the whole and decimal parts of the texts shown.
    std::string decimal_separator;
    std::array<FieldView, slip_field_count> fields;
    /// Where the taxable amount fell; none before the first computation.
    std::optional<BracketReached> bracket;
    /// The family allowance per band of children, by the rules of the slip.
    std::vector<FamilyBand> family_bands;

    const FieldView& field(SlipField which) const {
        return fields[static_cast<std::size_t>(which)];
    }
};

/// The view of the session's last computation, or of its start texts before the first one, with
/// the detail asked for.
SlipView view_slip(const PaySession& session, ViewDetail detail);

/// The same, written over `view`: its texts keep their room, so that a run of many slips made
/// one after the other allocates nothing for them. What the detail leaves out is emptied.
void view_slip(const PaySession& session, ViewDetail detail, SlipView& view);

/// The view of a slip computed outside a session, as a comparison computes its rows: `slip` as
/// the computation on `choices` left it, `inputs` the texts those were read from, its texts
/// written with `separator` as a session would show them. With the fields or amounts only: no
/// explanation.
SlipView view_computed_slip(const PaySlip& slip, const PayInputs& inputs, const Choices& choices,
                            const PayRules& rules, std::string_view separator, ViewDetail detail);

}  // namespace pay
