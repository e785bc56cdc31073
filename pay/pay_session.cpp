#include "pay/pay_session.h"

#include "pay/trace.h"

namespace pay {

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
    // Choices read under another rule set (the other side of a comparison, another month's
    // set) are read again when an item the sets do not share stands elsewhere here. An item
    // these rules lack is refused: a slip under them has no such rank or zone.
    if (!choices_fit(choices, texts, *rules_)) {
        auto read = read_choices(texts, *rules_, slip_.index_points.has_value());
        if (const auto* refusal = std::get_if<Refusal>(&read)) {
            return *refusal;
        }
        const Choices& here = std::get<Choices>(read);
        if (choices.grid_entry && !here.grid_entry) {
            return Refusal{Refusal::Kind::refused, Choice::rank};
        }
        if (choices.zone && !here.zone) {
            return Refusal{Refusal::Kind::refused, Choice::zone};
        }
        return press_ok(texts, here);
    }
    if (auto refusal = refusal_without_grid_row(choices, slip_.index_points.has_value())) {
        return refusal;
    }
    slip_before_ = slip_;
    NoTrace trace;
    compute_pay(choices, *rules_, slip_, trace);
    computed_slip_ = slip_;
    shown_ = show_and_settle(slip_, separator_);
    computed_inputs_ = texts;
    computed_choices_ = choices;
    return std::nullopt;
}

const std::string& PaySession::text(SlipField field) const {
    return shown_[static_cast<std::size_t>(field)];
}

}  // namespace pay
