#include "pay/slip_view.h"

#include <utility>

#include "pay/amount_format.h"
#include "pay/fields_written.h"
#include "pay/income_tax.h"
#include "pay/pay_session.h"
#include "pay/trace.h"

namespace pay {
namespace {

// The bracket the tax step took for the computation's own taxable amount, by the step's own
// lookup; none below the lowest bracket, which starts at its bound.
std::optional<BracketReached> bracket_reached(const PaySession& session) {
    const IncomeTaxRules& tax = session.rules().income_tax;
    const double taxable = session.computed_slip().taxable_amount;
    const TaxBracket& bracket = bracket_for(taxable, tax);
    if (&bracket == &tax.brackets.front() && taxable < bracket.lower) {
        return std::nullopt;
    }
    return BracketReached{.index = static_cast<std::size_t>(&bracket - tax.brackets.data()),
                          .lower = bracket.lower,
                          .upper = upper_bound_of(bracket, tax),
                          .rate = bracket.rate,
                          .base_amount = bracket.base_amount,
                          .label = bracket.label};
}

}  // namespace

void view_slip(const PaySession& session, ViewDetail detail, SlipView& view) {
    const PayRules& rules = session.rules();
    view.rules = &rules;
    view.choices = session.computed_inputs();
    view.decimal_separator = session.decimal_separator();
    const bool computed = view.choices.has_value();
    if (detail == ViewDetail::fields) {
        view.family_bands.clear();
        view.bracket.reset();
    } else {
        view.family_bands = family_bands(rules);
        view.bracket = computed ? bracket_reached(session) : std::nullopt;
    }

    std::array<bool, slip_field_count> written{};
    if (computed) {
        written = fields_written(session.computed_choices());
    }
    std::vector<FieldExplanation> explanations;
    if (detail == ViewDetail::explained && computed) {
        explanations = explain_slip(session, replay_last_press(session));
    }
    for (const SlipFieldInfo& info : slip_fields) {
        const auto at = static_cast<std::size_t>(info.field);
        FieldView& field = view.fields[at];
        field.field = info.field;
        field.text = session.text(info.field);
        field.amount = amount_of(session.slip(), info.field);
        field.state = !computed     ? ExplanationKind::not_computed
                      : written[at] ? ExplanationKind::computed
                                    : ExplanationKind::kept;
        field.monthly.reset();
        field.monthly_text.clear();
        if (field.amount && is_yearly_amount(info.field)) {
            field.monthly = monthly_share(*field.amount, rules);
            field.monthly_text = format_amount(*field.monthly, session.decimal_separator());
        }
        if (!explanations.empty()) {
            field.explanation = std::move(explanations[at]);
        } else if (detail == ViewDetail::explained) {
            field.explanation = not_computed_explanation(info.field);
        } else {
            field.explanation = {};
        }
    }
}

SlipView view_slip(const PaySession& session, ViewDetail detail) {
    SlipView view;
    view_slip(session, detail, view);
    return view;
}

}  // namespace pay
