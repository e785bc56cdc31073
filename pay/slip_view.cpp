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
// lookup.
BracketReached bracket_reached(double taxable, const IncomeTaxRules& tax) {
    const TaxBracket& bracket = bracket_for(taxable, tax);
    return BracketReached{.index = static_cast<std::size_t>(&bracket - tax.brackets.data()),
                          .lower = bracket.lower,
                          .upper = upper_bound_of(bracket, tax),
                          .rate = bracket.rate,
                          .base_amount = bracket.base_amount,
                          .label = bracket.label};
}

// What a computation left to show, wherever it was made.
struct Computed {
    const PayRules& rules;
    /// The slip as shown: its amounts settled to the texts.
    const PaySlip& shown;
    const ShownTexts& texts;
    std::string_view separator;
    /// What was computed, with the choices read and the slip before settling; none before the
    /// first computation.
    const Choices* choices = nullptr;
    const PaySlip* computed = nullptr;
};

// The texts and states alone, as a row of a table reads them, each text written into the room
// its field already had. Only a view that held more than its fields has anything else to drop.
void view_fields(const Computed& from, bool held_more, SlipView& view) {
    std::array<bool, slip_field_count> written{};
    if (from.choices != nullptr) {
        written = fields_written(*from.choices);
    }
    const ExplanationKind unwritten =
        from.choices != nullptr ? ExplanationKind::kept : ExplanationKind::not_computed;
    for (std::size_t at = 0; at < slip_field_count; ++at) {
        FieldView& field = view.fields[at];
        field.field = slip_fields[at].field;
        field.text = from.texts[at];
        field.state = written[at] ? ExplanationKind::computed : unwritten;
        if (held_more) {
            field.amount.reset();
            field.monthly.reset();
            field.monthly_text.clear();
            field.explanation = {};
        }
    }
}

// Everything of the view but the explanations, written over what `view` held.
void view_computed(const Computed& from, ViewDetail detail, SlipView& view) {
    view.rules = &from.rules;
    view.decimal_separator = from.separator;
    const bool computed = from.choices != nullptr;
    if (detail == ViewDetail::fields) {
        const bool held_more = view.detail != ViewDetail::fields;
        view.detail = detail;
        view.family_bands.clear();
        view.bracket.reset();
        view_fields(from, held_more, view);
        return;
    }
    // Only a view that was explained holds explanations to drop, and one explained again writes
    // each over the room it had.
    const bool held_explanations =
        view.detail == ViewDetail::explained && detail != ViewDetail::explained;
    view.detail = detail;
    view.family_bands = family_bands(from.rules);
    view.bracket.reset();
    if (computed) {
        view.bracket = bracket_reached(from.computed->taxable_amount, from.rules.income_tax);
    }
    std::array<bool, slip_field_count> written{};
    if (computed) {
        written = fields_written(*from.choices);
    }
    for (const SlipFieldInfo& info : slip_fields) {
        const auto at = static_cast<std::size_t>(info.field);
        FieldView& field = view.fields[at];
        field.field = info.field;
        field.text = from.texts[at];
        field.amount = amount_of(from.shown, info.field);
        field.state = !computed     ? ExplanationKind::not_computed
                      : written[at] ? ExplanationKind::computed
                                    : ExplanationKind::kept;
        field.monthly.reset();
        field.monthly_text.clear();
        if (field.amount && is_yearly_amount(info.field)) {
            field.monthly = monthly_share(*field.amount, from.rules);
            field.monthly_text = format_amount(*field.monthly, from.separator);
        }
        if (held_explanations) {
            field.explanation = {};
        }
    }
}

}  // namespace

void view_slip(const PaySession& session, ViewDetail detail, SlipView& view) {
    const bool computed = session.computed_inputs().has_value();
    // A row of a table reads no choice: their texts are not copied for it.
    if (detail == ViewDetail::fields) {
        view.choices.reset();
    } else {
        view.choices = session.computed_inputs();
    }
    view_computed({.rules = session.rules(),
                   .shown = session.slip(),
                   .texts = session.shown(),
                   .separator = session.decimal_separator(),
                   .choices = computed ? &session.computed_choices() : nullptr,
                   .computed = computed ? &session.computed_slip() : nullptr},
                  detail, view);
    if (detail != ViewDetail::explained) {
        return;
    }
    if (!computed) {
        for (FieldView& field : view.fields) {
            field.explanation = not_computed_explanation(field.field);
        }
        return;
    }
    // Each explanation is written into its field, over the room it already had.
    const TermTrace trace = replay_last_press(session);
    for (FieldView& field : view.fields) {
        explain_field(session, trace, field.field, field.explanation);
    }
}

SlipView view_slip(const PaySession& session, ViewDetail detail) {
    SlipView view;
    view_slip(session, detail, view);
    return view;
}

SlipView view_computed_slip(const PaySlip& slip, const PayInputs& inputs, const Choices& choices,
                            const PayRules& rules, std::string_view separator, ViewDetail detail) {
    PaySlip shown = slip;
    const ShownTexts texts = show_and_settle(shown, separator);
    SlipView view;
    if (detail != ViewDetail::fields) {
        view.choices = inputs;
    }
    view_computed({.rules = rules,
                   .shown = shown,
                   .texts = texts,
                   .separator = separator,
                   .choices = &choices,
                   .computed = &slip},
                  detail == ViewDetail::explained ? ViewDetail::amounts : detail, view);
    return view;
}

}  // namespace pay
