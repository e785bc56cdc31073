#include "wording/explanation_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "pay/amount_format.h"
#include "pay/choices.h"
#include "pay/slip_fields.h"
#include "wording/placeholders.h"

namespace wording {
namespace {

using pay::ValueKind;

// Left-to-right isolates keep a number whole and in reading order inside a right-to-left
// sentence; first-strong isolates keep a typed text, whatever its script, from reordering its
// neighbours.
constexpr std::string_view lri = "\u2066";
constexpr std::string_view fsi = "\u2068";
constexpr std::string_view pdi = "\u2069";

constexpr int shown_decimals = 2;
constexpr std::size_t most_arguments = 5;

std::string isolated(std::string_view number) {
    std::string text;
    text.reserve(number.size() + lri.size() + pdi.size());
    text.append(lri).append(number).append(pdi);
    return text;
}

// A text the user typed or picked, in guillemets.
void append_quoted(std::string_view text, std::string& out) {
    out.append("«").append(fsi).append(text).append(pdi).append("»");
}

// Writes the numbers of one slip, each once for all its explanations: most quantities have one
// value in a computation and appear on several lines and sentences. A number's exact value as
// shown is read from its text once too, when a formula first asks for it.
class NumberTexts {
  public:
    struct Number {
        std::string text;
        std::optional<ShownNumber> value;
        bool value_read = false;

        const std::optional<ShownNumber>& shown_value() {
            if (!value_read) {
                value = read_shown_number(text);
                value_read = true;
            }
            return value;
        }
    };

    NumberTexts(const pay::SlipView& view, std::string_view separator)
        : view_(view), separator_(separator) {
        numbers_.reserve(slots_.size() / 2);
    }

    const std::string& text(ValueKind kind, double value, pay::SlipField field) {
        if (kind == ValueKind::field_text) {
            return view_.field(field).text;
        }
        return number(kind, value).text;
    }

    // The exact value of what `text` gives for the same arguments.
    const std::optional<ShownNumber>& shown_value(ValueKind kind, double value,
                                                  pay::SlipField field) {
        if (kind == ValueKind::field_text) {
            Number& shown = fields_[static_cast<std::size_t>(field)];
            if (!shown.value_read) {
                shown.value = read_shown_number(view_.field(field).text);
                shown.value_read = true;
            }
            return shown.value;
        }
        return number(kind, value).shown_value();
    }

  private:
    // A slot of the table: the number's value bits and kind, and where its text is kept.
    struct Slot {
        std::uint64_t bits = 0;
        ValueKind kind = ValueKind::amount;
        std::uint8_t number = 0;  // one past its place in `numbers_`, 0 for a free slot
    };

    Number& number(ValueKind kind, double value) {
        if (numbers_.size() >= slots_.size() / 2) {
            // More numbers than any slip weighs: write each again rather than fill the table.
            scratch_ = {write(kind, value), std::nullopt, false};
            return scratch_;
        }
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
        // Open addressing on the value's bits and kind; a slip weighs some forty numbers. The
        // bits are mixed by one multiplication and the slot read from the top: the low bits of
        // round amounts and rates are all zero.
        constexpr std::uint64_t mix = 0x9E3779B97F4A7C15U;
        std::size_t slot = static_cast<std::size_t>(
            ((bits ^ static_cast<std::uint64_t>(kind)) * mix) >> (64 - slot_bits));
        while (slots_[slot].number != 0) {
            if (slots_[slot].kind == kind && slots_[slot].bits == bits) {
                return numbers_[slots_[slot].number - 1U];
            }
            slot = (slot + 1) % slots_.size();
        }
        numbers_.push_back({write(kind, value), std::nullopt, false});
        slots_[slot] = {bits, kind, static_cast<std::uint8_t>(numbers_.size())};
        return numbers_.back();
    }

    std::string amount(double value) const {
        return pay::show_amount(value, shown_decimals, separator_).text;
    }
    std::string number(double value) const {
        std::string text = amount(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with(separator_)) {
            text.erase(text.size() - separator_.size());
        }
        return text;
    }
    std::string write(ValueKind kind, double value) const {
        switch (kind) {
            case ValueKind::rate:
                return number(value) + " %";
            case ValueKind::count:
                return std::to_string(static_cast<int>(value));
            case ValueKind::whole:
                return pay::format_whole(value);
            case ValueKind::number:
                return number(value);
            default:
                return amount(value);
        }
    }

    const pay::SlipView& view_;
    std::string_view separator_;
    static constexpr int slot_bits = 7;
    std::array<Slot, std::size_t{1} << slot_bits> slots_{};
    std::vector<Number> numbers_;
    Number scratch_;
    std::array<Number, pay::slip_field_count> fields_{};
};

class Writer {
  public:
    Writer(const pay::SlipView& view, std::string_view separator, const Catalogue& catalogue)
        : view_(view), catalogue_(catalogue), numbers_(view, separator) {
        // Every field's name once a slip: the terms name fields many times over.
        for (std::size_t at = 0; at < pay::slip_field_count; ++at) {
            const std::string_view name = catalogue_.field_names[at];
            field_names_[at] =
                name.empty() ? pay::field_title(static_cast<pay::SlipField>(at)) : name;
        }
    }

    Explanation write(pay::SlipField field) {
        const pay::FieldExplanation& items = view_.field(field).explanation;
        Explanation words;
        words.field = field;
        words.name = field_name(field);
        words.kind = items.kind;
        words.terms.reserve(items.terms.size());
        shown_values_.clear();
        bool writes_names = false;
        for (const pay::ExplanationTerm& term : items.terms) {
            const TermName name = term_name(term);
            writes_names |= name.written;
            words.terms.push_back(
                {name.text, numbers_.text(term.kind, term.value, term.field), term.operation});
            shown_values_.push_back(numbers_.shown_value(term.kind, term.value, term.field));
        }
        if (writes_names) {
            words.written_names = written_names_;
        }
        const FormulaSigns signs =
            write_formula(words.terms, shown_values_, words.formula, formula_line_);
        words.sentence.reserve(640);
        for (const pay::ExplanationItem& item : items.items) {
            append_sentence(item, words.sentence);
        }
        add_rounding_note(signs, words.sentence);
        return words;
    }

  private:
    // A term's name, and whether it was written into this slip's `written_names_`.
    struct TermName {
        std::string_view text;
        bool written = false;
    };

    // What a term's name is written from: its pattern and the text it is filled with, if any.
    struct NamePattern {
        std::string_view pattern;
        std::string_view argument;
        bool filled = false;
    };

    std::string_view item_name(std::string_view arabic) const {
        for (const ItemName& item : catalogue_.item_names) {
            if (item.arabic == arabic) {
                return item.shown;
            }
        }
        return arabic;
    }

    std::string_view field_name(pay::SlipField field) const {
        return field_names_[static_cast<std::size_t>(field)];
    }

    NamePattern name_pattern(const pay::ExplanationTerm& term) {
        if (term.role == pay::TermRole::shown_before) {
            return {.pattern = catalogue_.shown_before_name, .argument = {}};
        }
        const std::string_view pattern =
            term.role == pay::TermRole::kept_field
                ? catalogue_.kept_field_name
                : catalogue_.term_names[static_cast<std::size_t>(term.quantity)];
        switch (term.quantity) {
            case pay::Quantity::field:
            case pay::Quantity::grid_amount:
                return {pattern, field_name(term.field), true};
            case pay::Quantity::zone_rate:
                if (zone_.empty()) {
                    append_quoted(view_.choices ? item_name(view_.choices->zone) : "", zone_);
                }
                return {pattern, zone_, true};
            default:
                return {.pattern = pattern, .argument = {}};
        }
    }

    // The names are views: a word into the catalogue, a name written with a field's name or the
    // zone into one block a slip, sized before the first is written so that none moves.
    TermName term_name(const pay::ExplanationTerm& term) {
        const NamePattern name = name_pattern(term);
        if (!name.filled) {
            return {.text = name.pattern, .written = false};
        }
        if (name.pattern == "%1") {
            return {.text = name.argument, .written = false};
        }
        if (!written_names_) {
            reserve_written_names();
        }
        scratch_.clear();
        const std::array<std::string_view, 1> argument{name.argument};
        fill(scratch_, name.pattern, argument);
        char* const at = written_names_.get() + written_size_;
        std::memcpy(at, scratch_.data(), scratch_.size());
        written_size_ += scratch_.size();
        return {std::string_view(at, scratch_.size()), true};
    }

    // Room for every name the slip's terms write: a pattern's size and its argument's for each %1.
    void reserve_written_names() {
        std::size_t room = 0;
        for (const pay::SlipFieldInfo& info : pay::slip_fields) {
            for (const pay::ExplanationTerm& term : view_.field(info.field).explanation.terms) {
                const NamePattern name = name_pattern(term);
                if (!name.filled || name.pattern == "%1") {
                    continue;
                }
                room += name.pattern.size();
                for (std::size_t at = name.pattern.find("%1"); at != std::string_view::npos;
                     at = name.pattern.find("%1", at + 2)) {
                    room += name.argument.size();
                }
            }
        }
        written_names_ = std::make_shared_for_overwrite<char[]>(room);
    }

    // Writes one argument into `text`, whose room is kept from sentence to sentence.
    void write_argument(const pay::MessageArgument& a, std::string& text) {
        text.clear();
        switch (a.kind) {
            case ValueKind::typed_text:
                // A typed text that is a list item reads as the item does in the language.
                append_quoted(item_name(a.text), text);
                return;
            case ValueKind::list_item:
                text = item_name(a.text);
                return;
            case ValueKind::field_name:
                text = field_name(a.field);
                return;
            case ValueKind::zone_items:
                for (std::size_t begin = 0; begin <= a.text.size();) {
                    const std::size_t end = std::min(a.text.find('\n', begin), a.text.size());
                    text.append(begin == 0 ? "" : catalogue_.list_separator)
                        .append(item_name(std::string_view(a.text).substr(begin, end - begin)));
                    begin = end + 1;
                }
                return;
            default:
                text.append(lri).append(numbers_.text(a.kind, a.number, a.field)).append(pdi);
                return;
        }
    }

    void append_sentence(const pay::ExplanationItem& item, std::string& out) {
        std::array<std::string_view, most_arguments> views;
        const std::size_t count = std::min(item.arguments.size(), most_arguments);
        for (std::size_t i = 0; i < count; ++i) {
            write_argument(item.arguments[i], arguments_[i]);
            views[i] = arguments_[i];
        }
        fill(out, catalogue_.messages[static_cast<std::size_t>(item.key)],
             std::span(views.data(), count));
    }

    // A line that holds only before its numbers were rounded says so, with its sign.
    void add_rounding_note(FormulaSigns signs, std::string& sentence) const {
        const bool equals = signs.about_equals;
        const bool not_more = signs.about_not_more;
        if (!equals && !not_more) {
            return;
        }
        const std::string first = isolated(equals ? about_equals_sign : about_not_more_sign);
        const std::string second = isolated(about_not_more_sign);
        const std::string_view note =
            equals && not_more ? catalogue_.rounding_note_both : catalogue_.rounding_note;
        const std::size_t arguments = equals && not_more ? 3 : 2;
        // A note that starts with the sentence and names it nowhere else is written after it in
        // place; any other is written with the sentence copied into it.
        constexpr std::string_view sentence_placeholder = "%1";
        if (note.starts_with(sentence_placeholder) &&
            note.find(sentence_placeholder, sentence_placeholder.size()) ==
                std::string_view::npos) {
            const std::array<std::string_view, 3> rest{std::string_view(), first, second};
            fill(sentence, note.substr(sentence_placeholder.size()),
                 std::span(rest.data(), arguments));
            return;
        }
        std::string text;
        const std::array<std::string_view, 3> all{sentence, first, second};
        fill(text, note, std::span(all.data(), arguments));
        sentence = std::move(text);
    }

    const pay::SlipView& view_;
    const Catalogue& catalogue_;
    NumberTexts numbers_;
    std::array<std::string_view, pay::slip_field_count> field_names_;
    std::array<std::string, most_arguments> arguments_;
    std::vector<std::optional<ShownNumber>> shown_values_;
    std::string formula_line_;  // room for the line a formula is working
    std::string zone_;          // the zone picked, quoted, once it names a term
    std::string scratch_;
    std::shared_ptr<char[]> written_names_;
    std::size_t written_size_ = 0;
};

}  // namespace

std::vector<Explanation> explain_slip(const pay::SlipView& view, std::string_view separator,
                                      const Catalogue& catalogue) {
    Writer writer(view, separator, catalogue);
    std::vector<Explanation> all;
    all.reserve(pay::slip_field_count);
    for (const pay::SlipFieldInfo& info : pay::slip_fields) {
        all.push_back(writer.write(info.field));
    }
    return all;
}

Explanation explain_field(const pay::SlipView& view, pay::SlipField field,
                          std::string_view separator, const Catalogue& catalogue) {
    return Writer(view, separator, catalogue).write(field);
}

}  // namespace wording
