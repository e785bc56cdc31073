#include "pay/pay_session.h"

#include "pay/shown_units.h"
#include "pay/trace.h"

namespace pay {
namespace {

// The choices a press computes with under `rules`, or why it is refused. Choices read under
// another rule set (the other side of a comparison, another month's set) are read again when an
// item the sets do not share stands elsewhere here; an item these rules lack is refused: a slip
// under them has no such rank or zone.
std::variant<Choices, Refusal> choices_to_compute(const PayInputs& texts, const Choices& choices,
                                                  const PayRules& rules, bool index_points_known) {
    Choices used = choices;
    if (!choices_fit(choices, texts, rules)) {
        auto read = read_choices(texts, rules, index_points_known);
        if (const auto* refusal = std::get_if<Refusal>(&read)) {
            return *refusal;
        }
        used = std::get<Choices>(read);
        if (choices.grid_entry && !used.grid_entry) {
            return Refusal{Refusal::Kind::refused, Choice::rank};
        }
        if (choices.zone && !used.zone) {
            return Refusal{Refusal::Kind::refused, Choice::zone};
        }
    }
    if (auto refusal = refusal_without_grid_row(used, index_points_known)) {
        return *refusal;
    }
    return used;
}

}  // namespace

PaySession::PaySession(std::string_view decimal_separator, const PayRules& rules)
    : separator_(decimal_separator), rules_(&rules), shown_(start_texts()) {}

std::optional<Refusal> PaySession::press_ok(const PayInputs& inputs) {
    auto read = read_choices(inputs, *rules_, slip_.index_points.has_value());
    if (const auto* refusal = std::get_if<Refusal>(&read)) {
        return *refusal;
    }
    return press_ok(inputs, std::get<Choices>(read));
}

std::optional<Refusal> PaySession::press_ok(const PayInputs& texts, const Choices& choices) {
    auto read = choices_to_compute(texts, choices, *rules_, slip_.index_points.has_value());
    if (const auto* refusal = std::get_if<Refusal>(&read)) {
        return *refusal;
    }
    const Choices& used = std::get<Choices>(read);
    slip_before_ = slip_;
    NoTrace trace;
    compute_pay(used, *rules_, slip_, trace);
    computed_slip_ = slip_;
    shown_ = show_and_settle(slip_, separator_);
    computed_inputs_ = texts;
    computed_choices_ = used;
    return std::nullopt;
}

const std::string& PaySession::text(SlipField field) const {
    return shown_[static_cast<std::size_t>(field)];
}

std::variant<std::int64_t, Refusal> first_monthly_pay_cents(const PayInputs& texts,
                                                            const Choices& choices,
                                                            const PayRules& rules) {
    auto read = choices_to_compute(texts, choices, rules, false);
    if (const auto* refusal = std::get_if<Refusal>(&read)) {
        return *refusal;
    }
    PaySlip slip;
    NoTrace trace;
    compute_pay(std::get<Choices>(read), rules, slip, trace);
    if (!slip.monthly_pay) {
        return std::int64_t{0};
    }
    const ShownAmount shown =
        show_field(*slip.monthly_pay, field_info(SlipField::monthly_pay).display, ".");
    return shown_units(shown.text).value_or(0);
}

}  // namespace pay
