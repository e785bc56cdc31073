/*
 * Turns the trace of the session's last computation into one structured explanation per slip
 * field: message items (a key plus its arguments) and formula terms, with no sentence text.
 * `explain_field` sets up a `Builder` over the output. It then either says why the field was left
 * unwritten, or dispatches on the field to a routine that picks a message key from what the trace
 * shows (a ceiling reached, a bracket's place, membership) and copies the relevant traced lines as
 * terms. `replay_last_press` makes that trace by rerunning the computation on the slip as it stood
 * before, and `explain_slip` applies `explain_field` to each listed field.
 */
#include "pay/explanation.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "pay/choices.h"
#include "pay/income_tax.h"
#include "pay/pay_session.h"
#include "pay/trace.h"

namespace pay {
namespace {

using Op = TermOperation;

// How each quantity is written, in the order of `Quantity`.
constexpr std::array<ValueKind, quantity_count> quantity_kinds{{
    ValueKind::field_text,  // field
    ValueKind::amount,      // grid_amount
    ValueKind::amount,      // uncounted_index_points
    ValueKind::amount,      // index_point_value
    ValueKind::amount,      // first_fixed_amount
    ValueKind::amount,      // second_fixed_amount
    ValueKind::rate,        // zone_rate
    ValueKind::rate,        // special_charges_rate
    ValueKind::amount,      // no_special_charges
    ValueKind::count,       // children
    ValueKind::count,       // first_children
    ValueKind::amount,      // first_child_amount
    ValueKind::amount,      // further_child_amount
    ValueKind::amount,      // first_children_allowance
    ValueKind::count,       // last_child_count
    ValueKind::rate,        // base_salary_share
    ValueKind::amount,      // contribution_base
    ValueKind::rate,        // retirement_rate
    ValueKind::rate,        // health_insurance_rate
    ValueKind::amount,      // health_insurance_ceiling
    ValueKind::amount,      // no_general_mutual
    ValueKind::rate,        // general_mutual_rate
    ValueKind::amount,      // general_mutual_ceiling
    ValueKind::whole,       // no_mutual_fund
    ValueKind::whole,       // mutual_fund_amount
    ValueKind::amount,      // gross_before_family
    ValueKind::rate,        // professional_deduction_rate
    ValueKind::amount,      // professional_deduction_ceiling
    ValueKind::amount,      // professional_deduction
    ValueKind::amount,      // bracket_lower
    ValueKind::amount,      // bracket_upper
    ValueKind::rate,        // bracket_rate
    ValueKind::amount,      // bracket_base_amount
    ValueKind::amount,      // gross_tax
    ValueKind::count,       // dependents
    ValueKind::amount,      // exemption_per_dependent
    ValueKind::number,      // months
}};

// Indexes the table by the enumerator's value, so each entry must sit at its quantity's position.
// A list shorter than `quantity_count` still compiles, filling the rest with
// `ValueKind::field_text`, the first enumerator.
constexpr ValueKind kind_of(Quantity quantity) {
    return quantity_kinds[static_cast<std::size_t>(quantity)];
}

// Text arguments leave `number` at 0 and `field` at its default; only `kind` tells which member
// matters.
MessageArgument typed(std::string_view text) {
    return {.kind = ValueKind::typed_text, .number = 0, .field = {}, .text = std::string(text)};
}

MessageArgument list_item(std::string_view text) {
    return {.kind = ValueKind::list_item, .number = 0, .field = {}, .text = std::string(text)};
}

MessageArgument number(ValueKind kind, double value) {
    return {.kind = kind, .number = value, .field = {}, .text = {}};
}

// The zone list's items, one a line: no item holds a line break.
MessageArgument zone_list(const std::vector<std::string>& zones) {
    std::string text;
    for (const std::string& zone : zones) {
        text.append(text.empty() ? "" : "\n").append(zone);
    }
    return {.kind = ValueKind::zone_items, .number = 0, .field = {}, .text = std::move(text)};
}

// For a field name or field text, the field itself supplies the value, so `number` stays 0.
MessageArgument field_argument(ValueKind kind, SlipField field) {
    return {.kind = kind, .number = 0, .field = field, .text = {}};
}

// Builds one explanation from the trace of the session's last computation.
class Builder {
  public:
    // Dereferences the session's computed inputs, so the session must have computed. The output is
    // reset in place: clearing keeps the vectors' capacity, so a reused explanation allocates only
    // when it must grow. The kind starts as `computed` until `finish` sets it.
    Builder(const PaySession& session, const TermTrace& trace, SlipField field,
            FieldExplanation& result)
        : inputs_(*session.computed_inputs()),
          choices_(session.computed_choices()),
          zones_(&session.rules().zones),
          trace_(trace),
          field_(field),
          result_(result) {
        result_.field = field;
        result_.kind = ExplanationKind::computed;
        result_.items.clear();
        result_.terms.clear();
        result_.items.reserve(1);
        result_.terms.reserve(24);
    }

    const PayInputs& inputs() const { return inputs_; }
    const Choices& choices() const { return choices_; }
    const std::vector<std::string>& zones() const { return *zones_; }
    const TermTrace& trace() const { return trace_; }
    SlipField field() const { return field_; }
    // Whether the traced computation wrote `field`; a field it skipped keeps the value shown
    // before.
    bool written(SlipField field) const { return trace_.written(field); }

    // The value the computation used of a quantity, as its message argument.
    MessageArgument quantity(Quantity quantity) const {
        return number(kind_of(quantity), trace_.value(quantity));
    }

    // Appends one sentence; `assign` throws `std::length_error` past five arguments.
    void say(MessageKey key, std::initializer_list<MessageArgument> arguments = {}) {
        ExplanationItem& item = result_.items.emplace_back();
        item.key = key;
        item.arguments.assign(arguments);
    }

    void term(ExplanationTerm term) { result_.terms.push_back(term); }

    // A traced line as it was worked; a line the computation did not work adds nothing. With a
    // `result`, the line's own result is that field as it shows.
    void line(std::span<const TracedTerm> terms, std::optional<SlipField> result = std::nullopt) {
        for (const TracedTerm& t : terms) {
            if (result && t.operation == Op::gives) {
                term({Quantity::field, TermRole::weighed, *result, ValueKind::field_text, 0,
                      Op::gives});
            } else if (t.quantity == Quantity::field) {
                // A field reads on its line as the window shows it: the value the step weighed,
                // in the field's own format.
                term({Quantity::field, written(t.field) ? TermRole::weighed : TermRole::kept_field,
                      t.field, ValueKind::field_text, t.value, t.operation});
            } else {
                // Any other quantity is filed under the explained field, which is how a grid
                // amount names its field, and is written by the kind table.
                term({t.quantity, TermRole::weighed, field_, kind_of(t.quantity), t.value,
                      t.operation});
            }
        }
    }
    // Both overloads copy the line the trace keeps for the given field or quantity.
    void line(SlipField field) { line(trace_.line(field)); }
    void line(Quantity quantity) { line(trace_.line(quantity)); }

    void finish(ExplanationKind kind) { result_.kind = kind; }

  private:
    const PayInputs& inputs_;
    const Choices& choices_;
    const std::vector<std::string>* zones_;
    const TermTrace& trace_;
    SlipField field_;
    FieldExplanation& result_;
};

// Whether a line's amount was replaced by its ceiling.
bool reached_ceiling(std::span<const TracedTerm> line) {
    return std::any_of(line.begin(), line.end(),
                       [](const TracedTerm& t) { return t.operation == Op::at_most; });
}

// Why the last computation left a field unwritten. The dependents are refused outside their
// list, so the family exemption is always written.
void say_kept(Builder& b) {
    const SlipField field = b.field();
    const MessageArgument name = field_argument(ValueKind::field_name, field);
    const MessageArgument shown = field_argument(ValueKind::field_text, field);
    const PayInputs& inputs = b.inputs();
    // Each message names the field, its shown text, the input that was typed and the values that
    // input accepts: the zone list, yes and no, or the count range 0 to `max_count`.
    switch (field) {
        case SlipField::residence_allowance:
            b.say(MessageKey::kept_zone, {name, shown, typed(inputs.zone), zone_list(b.zones())});
            return;
        case SlipField::special_charges_allowance:
            b.say(MessageKey::kept_special_charges, {name, shown, typed(inputs.special_charges),
                                                     list_item(yes_text), list_item(no_text)});
            return;
        case SlipField::family_allowance:
            b.say(MessageKey::kept_children,
                  {name, shown, typed(inputs.children), number(ValueKind::count, 0),
                   number(ValueKind::count, max_count)});
            return;
        case SlipField::general_mutual:
        case SlipField::mutual_fund:
            b.say(MessageKey::kept_mutual_member, {name, shown, typed(inputs.mutual_member),
                                                   list_item(yes_text), list_item(no_text)});
            return;
        default:
            // The five grid fields.
            if (!b.choices().scale) {
                b.say(MessageKey::kept_scale, {name, shown, typed(inputs.scale)});
            } else {
                b.say(MessageKey::kept_rank,
                      {name, shown, typed(inputs.rank), typed(inputs.scale)});
            }
            return;
    }
}

void explain_grid_field(Builder& b, SlipField field) {
    // Index points and the foundation contribution get their own sentences; the three grid
    // allowances share `grid_amount`.
    const MessageKey key = field == SlipField::index_points ? MessageKey::grid_index_points
                           : field == SlipField::foundation_contribution
                               ? MessageKey::grid_contribution
                               : MessageKey::grid_amount;
    b.say(key, {field_argument(ValueKind::field_name, field), typed(b.inputs().scale),
                typed(b.inputs().rank)});
    b.line(field);
}

void explain_base_salary(Builder& b) {
    // The four rule values come from the trace, so they are the ones the computation used.
    b.say(MessageKey::annual_base_salary,
          {b.quantity(Quantity::uncounted_index_points), b.quantity(Quantity::index_point_value),
           b.quantity(Quantity::first_fixed_amount), b.quantity(Quantity::second_fixed_amount)});
    b.line(SlipField::annual_base_salary);
}

void explain_residence(Builder& b) {
    b.say(MessageKey::residence_allowance,
          {typed(b.inputs().zone), b.quantity(Quantity::zone_rate)});
    b.line(SlipField::residence_allowance);
}

void explain_special_charges(Builder& b) {
    // The dereference has a value: the earnings step writes this field only when an answer was
    // given.
    if (*b.choices().special_charges) {
        b.say(MessageKey::special_charges_yes,
              {b.quantity(Quantity::special_charges_rate), list_item(yes_text)});
    } else {
        b.say(MessageKey::special_charges_no,
              {list_item(no_text), b.quantity(Quantity::no_special_charges)});
    }
    b.line(SlipField::special_charges_allowance);
}

// The sentence takes the form its count of first children is said in: none, one, two (a dual in
// Arabic) or more.
void explain_family_allowance(Builder& b) {
    // The count comes from the trace, the value the computation used, not from the rules now
    // loaded.
    const double first_children = b.trace().value(Quantity::first_children);
    if (first_children == 0) {
        b.say(MessageKey::family_allowance_one_amount,
              {b.quantity(Quantity::further_child_amount), b.quantity(Quantity::last_child_count),
               b.quantity(Quantity::children)});
    } else if (first_children <= 2) {
        // One and two first children have their own keys, which take the same four arguments.
        b.say(first_children == 1 ? MessageKey::family_allowance_first_child
                                  : MessageKey::family_allowance_first_two,
              {b.quantity(Quantity::first_child_amount), b.quantity(Quantity::further_child_amount),
               b.quantity(Quantity::last_child_count), b.quantity(Quantity::children)});
    } else {
        b.say(MessageKey::family_allowance,
              {b.quantity(Quantity::first_child_amount), b.quantity(Quantity::first_children),
               b.quantity(Quantity::further_child_amount), b.quantity(Quantity::last_child_count),
               b.quantity(Quantity::children)});
    }
    b.line(SlipField::family_allowance);
}

void explain_retirement(Builder& b) {
    // Two lines follow: the contribution base first, then the contribution worked from it.
    b.say(MessageKey::retirement,
          {b.quantity(Quantity::retirement_rate), b.quantity(Quantity::base_salary_share)});
    b.line(Quantity::contribution_base);
    b.line(SlipField::retirement);
}

void explain_health_insurance(Builder& b) {
    // The ceiling sentence is picked when the contribution's line holds an `at_most` term.
    const bool ceiling = reached_ceiling(b.trace().line(SlipField::health_insurance));
    b.say(
        ceiling ? MessageKey::health_insurance_ceiling : MessageKey::health_insurance,
        {b.quantity(Quantity::health_insurance_rate),
         b.quantity(Quantity::health_insurance_ceiling), b.quantity(Quantity::base_salary_share)});
    // The contribution base is shown again, since this contribution is worked from it as well.
    b.line(Quantity::contribution_base);
    b.line(SlipField::health_insurance);
}

void explain_general_mutual(Builder& b) {
    // A non-member gets a fixed amount and no ceiling check.
    if (!*b.choices().mutual_member) {
        b.say(MessageKey::general_mutual_not_member, {b.quantity(Quantity::no_general_mutual)});
    } else {
        const bool ceiling = reached_ceiling(b.trace().line(SlipField::general_mutual));
        b.say(ceiling ? MessageKey::general_mutual_ceiling : MessageKey::general_mutual,
              {b.quantity(Quantity::general_mutual_rate),
               b.quantity(Quantity::general_mutual_ceiling)});
    }
    b.line(SlipField::general_mutual);
}

void explain_mutual_fund(Builder& b) {
    if (*b.choices().mutual_member) {
        b.say(MessageKey::mutual_fund_member, {b.quantity(Quantity::mutual_fund_amount)});
    } else {
        b.say(MessageKey::mutual_fund_not_member, {b.quantity(Quantity::no_mutual_fund)});
    }
    b.line(SlipField::mutual_fund);
}

void explain_taxable_amount(Builder& b) {
    // The ceiling is looked for on the professional deduction's line, the second of the three
    // lines shown below.
    const bool ceiling = reached_ceiling(b.trace().line(Quantity::professional_deduction));
    b.say(ceiling ? MessageKey::taxable_amount_ceiling : MessageKey::taxable_amount,
          {b.quantity(Quantity::professional_deduction_rate),
           b.quantity(Quantity::professional_deduction_ceiling)});
    b.line(Quantity::gross_before_family);
    b.line(Quantity::professional_deduction);
    b.line(SlipField::taxable_amount);
}

// Where the bracket the tax step took stands among the rules' brackets: the first one has no
// lower bound on the step's line, and the last no upper bound.
BracketPlace bracket_place(const Builder& b) {
    // The step took the first bracket when the trace's index is 0; an empty index compares unequal
    // to 0, so it does not count as first.
    return pay::bracket_place(b.trace().bracket() == std::optional<std::size_t>(0),
                              !b.trace().has(Quantity::bracket_upper));
}

void explain_tax_rate(Builder& b) {
    // All three values are read up front, though each branch passes only those its message takes.
    const MessageArgument lower = b.quantity(Quantity::bracket_lower);
    const MessageArgument upper = b.quantity(Quantity::bracket_upper);
    const MessageArgument rate = b.quantity(Quantity::bracket_rate);
    switch (bracket_place(b)) {
        case BracketPlace::lowest:
            b.say(MessageKey::tax_rate_lowest_bracket, {upper, rate});
            break;
        case BracketPlace::between:
            b.say(MessageKey::tax_rate_bracket, {lower, upper, rate});
            break;
        case BracketPlace::highest:
            b.say(MessageKey::tax_rate_top_bracket, {lower, rate});
            break;
        case BracketPlace::only:
            b.say(MessageKey::tax_rate_no_brackets, {rate});
            break;
    }
    // The rate line is copied with its result shown as the tax-rate label, the field being
    // explained.
    b.line(b.trace().line(Quantity::bracket_rate), SlipField::tax_rate_label);
}

void explain_family_exemption(Builder& b) {
    const bool limited = reached_ceiling(b.trace().line(SlipField::family_exemption));
    b.say(limited ? MessageKey::family_exemption_limited : MessageKey::family_exemption,
          {b.quantity(Quantity::exemption_per_dependent)});
    b.line(SlipField::family_exemption);
}

void explain_income_tax(Builder& b) {
    const MessageArgument lower = b.quantity(Quantity::bracket_lower);
    const MessageArgument upper = b.quantity(Quantity::bracket_upper);
    const MessageArgument rate = b.quantity(Quantity::bracket_rate);
    // The between and top messages take the lower bound twice, because their sentences name it
    // twice.
    const MessageArgument base = b.quantity(Quantity::bracket_base_amount);
    switch (bracket_place(b)) {
        case BracketPlace::lowest:
            b.say(MessageKey::income_tax_lowest_bracket, {upper});
            break;
        case BracketPlace::between:
            b.say(MessageKey::income_tax_bracket, {lower, upper, base, rate, lower});
            break;
        case BracketPlace::highest:
            b.say(MessageKey::income_tax_top_bracket, {lower, base, rate, lower});
            break;
        case BracketPlace::only:
            b.say(MessageKey::income_tax_no_brackets);
            break;
    }
    // Three lines: the bracket's rate, the gross tax worked from it, then the income tax.
    b.line(Quantity::bracket_rate);
    b.line(Quantity::gross_tax);
    b.line(SlipField::income_tax);
}

void explain_computed(Builder& b, SlipField field) {
    // The five grid fields share one routine. The three totals and the monthly pay are explained
    // inline, the monthly pay alone with an argument, its months.
    switch (field) {
        case SlipField::index_points:
        case SlipField::hierarchy_allowance:
        case SlipField::charges_allowance:
        case SlipField::supervision_allowance:
        case SlipField::foundation_contribution:
            explain_grid_field(b, field);
            return;
        case SlipField::annual_base_salary:
            explain_base_salary(b);
            return;
        case SlipField::residence_allowance:
            explain_residence(b);
            return;
        case SlipField::special_charges_allowance:
            explain_special_charges(b);
            return;
        case SlipField::family_allowance:
            explain_family_allowance(b);
            return;
        case SlipField::gross_total:
            b.say(MessageKey::gross_total);
            b.line(SlipField::gross_total);
            return;
        case SlipField::retirement:
            explain_retirement(b);
            return;
        case SlipField::health_insurance:
            explain_health_insurance(b);
            return;
        case SlipField::general_mutual:
            explain_general_mutual(b);
            return;
        case SlipField::mutual_fund:
            explain_mutual_fund(b);
            return;
        case SlipField::taxable_amount:
            explain_taxable_amount(b);
            return;
        case SlipField::tax_rate_label:
            explain_tax_rate(b);
            return;
        case SlipField::family_exemption:
            explain_family_exemption(b);
            return;
        case SlipField::income_tax:
            explain_income_tax(b);
            return;
        case SlipField::total_deductions:
            b.say(MessageKey::total_deductions);
            b.line(SlipField::total_deductions);
            return;
        case SlipField::annual_pay:
            b.say(MessageKey::annual_pay);
            b.line(SlipField::annual_pay);
            return;
        case SlipField::monthly_pay:
            b.say(MessageKey::monthly_pay, {b.quantity(Quantity::months)});
            b.line(SlipField::monthly_pay);
            return;
    }
}

}  // namespace

void explain_field(const PaySession& session, const TermTrace& trace, SlipField field,
                   FieldExplanation& explanation) {
    Builder b(session, trace, field, explanation);
    // A field the last computation skipped gets a reason instead of a formula. Its two terms read
    // as the field as shown before, giving that same field, so the shown value is the one kept.
    if (!b.written(field)) {
        say_kept(b);
        b.term(
            {Quantity::field, TermRole::shown_before, field, ValueKind::field_text, 0, Op::first});
        b.term({Quantity::field, TermRole::weighed, field, ValueKind::field_text, 0, Op::gives});
        b.finish(ExplanationKind::kept);
        return;
    }
    explain_computed(b, field);
    b.finish(ExplanationKind::computed);
}

TermTrace replay_last_press(const PaySession& session) {
    // Works on a copy of the slip as it stood before the last press, with the same choices and
    // rules, so the session stays unchanged and the trace holds the terms that press used.
    TermTrace trace;
    PaySlip slip = session.slip_before();
    compute_pay(session.computed_choices(), session.rules(), slip, trace);
    return trace;
}

std::string_view operation_name(TermOperation operation) {
    switch (operation) {
        case TermOperation::first:
            return "first";
        case TermOperation::plus:
            return "plus";
        case TermOperation::minus:
            return "minus";
        case TermOperation::times:
            return "times";
        case TermOperation::divided_by:
            return "divided_by";
        case TermOperation::percent_of:
            return "percent_of";
        case TermOperation::at_most:
            return "at_most";
        case TermOperation::above:
            return "above";
        case TermOperation::not_above:
            return "not_above";
        case TermOperation::gives:
            return "gives";
    }
    // A value outside the enumerators falls through the switch and gets an empty name.
    return {};
}

// One argument-free item and no terms, as every field reads before the first computation.
FieldExplanation not_computed_explanation(SlipField field) {
    FieldExplanation explanation;
    explanation.field = field;
    explanation.kind = ExplanationKind::not_computed;
    explanation.items.push_back({MessageKey::not_computed, {}});
    return explanation;
}

std::vector<FieldExplanation> explain_slip(const PaySession& session, const TermTrace& trace) {
    // The vector is sized and indexed by each field's enum value, so it stays in `SlipField` order
    // whatever the order of `slip_fields`.
    std::vector<FieldExplanation> all(slip_field_count);
    for (const SlipFieldInfo& info : slip_fields) {
        explain_field(session, trace, info.field, all[static_cast<std::size_t>(info.field)]);
    }
    return all;
}

}  // namespace pay
