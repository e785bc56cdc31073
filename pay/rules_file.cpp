/*
 * Reads a TOML rules file into a `PayRules` and reports any problem as one `RulesFileError` with
 * file, line, column and message. `load_rules_file` reads the bytes up to a size limit.
 * `read_rules` checks the nesting depth, parses with toml++, runs `read_table` and then checks for
 * negative amounts. Readers throw `Failure` at the first fault and `read_rules` catches it in one
 * place, so each reader returns plain values. `TableReader` records every key asked for so unknown
 * keys can be refused. The window's own zones and ranks keep fixed places, and items a file adds
 * are appended after them.
 */
#include "pay/rules_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <toml++/toml.h>

#include "pay/choices.h"
#include "pay/negative_amounts.h"
#include "pay/rules_nesting.h"
#include "pay/rules_schema.h"
#include "pay/rules_text.h"

namespace pay {
namespace {

namespace schema = rules_schema;

// A rules file is a few kilobytes; anything far larger is not one.
constexpr std::size_t largest_file = std::size_t{1} << 20;

// Only the start of the failing region is kept; `read_rules` turns it into a line and column.
struct Failure {
    toml::source_position where;
    std::string message;
};

// Marked noreturn, so callers can use a value right after a failed check as if it were valid. For
// example, `number` dereferences its optional after the else branch only because of this.
[[noreturn]] void fail(const toml::source_region& where, std::string message) {
    throw Failure{where.begin, std::move(message)};
}

std::string type_name(const toml::node& node) {
    // Integers and floating-point values both read as "a number", matching how `number` accepts
    // either.
    switch (node.type()) {
        case toml::node_type::string:
            return "a text";
        case toml::node_type::integer:
        case toml::node_type::floating_point:
            return "a number";
        case toml::node_type::boolean:
            return "true or false";
        case toml::node_type::date:
            return "a date";
        case toml::node_type::time:
            return "a time";
        case toml::node_type::date_time:
            return "a date and time";
        case toml::node_type::array:
            return "a list";
        case toml::node_type::table:
            return "a table";
        case toml::node_type::none:
            break;
    }
    return "nothing";
}

// The byte offset in `text` of a place that toml++ gives: lines and columns count from 1,
// columns in code points.
std::size_t byte_offset(std::string_view text, const toml::source_position& where) {
    std::size_t offset = 0;
    // Steps over whole lines by finding each '\n', stopping at the end of the text if the line
    // count runs past it.
    for (toml::source_index line = 1; line < where.line && offset < text.size(); ++line) {
        const std::size_t end = text.find('\n', offset);
        offset = end == std::string_view::npos ? text.size() : end + 1;
    }
    // Each column advances one code point: the inner loop skips UTF-8 continuation bytes (top bits
    // 10). So on a line of two-byte Arabic letters, column 3 lands at byte 4.
    for (toml::source_index column = 1; column < where.column && offset < text.size(); ++column) {
        do {
            ++offset;
        } while (offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80);
    }
    return offset;
}

// A value's own text in the file, as a message quotes it: 9223372036854775807 stays itself,
// where the double it reads as would be 9223372036854775808.
std::string written(std::string_view text, const toml::source_region& where) {
    const std::size_t begin = byte_offset(text, where.begin);
    const std::size_t end = byte_offset(text, where.end);
    // A region whose end does not come after its begin quotes as empty text.
    return escaped(text.substr(begin, end > begin ? end - begin : 0));
}

// Scales, rounds and scales back. For example, 0.125 with 2 decimals gives 12.5, which rounds to
// 13, and 0.13 ≠ 0.125, so the answer is false. With 0 decimals it tests for a whole number.
bool has_decimals_within(double number, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(number * scale) / scale == number;
}

// The note on a text that is no item of its list but would be one written in composed form.
std::string decomposed_note(std::string_view text, std::span<const std::string_view> items) {
    // Returns empty unless `composed_arabic` changes the text and the changed text is one of
    // `items`.
    const std::string composed = composed_arabic(text);
    if (composed == text || std::find(items.begin(), items.end(), composed) == items.end()) {
        return "";
    }
    return ": it is the item " + quoted(composed) +
           " written decomposed (NFD), with a separate combining mark; write it composed (NFC), "
           "as the list holds it";
}

// The tables of one part of the file, each read once and checked for keys it does not know.
class TableReader {
  public:
    // Holds references to the table and the source text, so both must outlive the reader.
    TableReader(const toml::table& table, std::string_view source, std::string where)
        : table_(table), source_(source), where_(std::move(where)) {}

    const toml::node& node(std::string_view key) {
        // Keys are stored as string_views, so every key passed in must outlive the reader. The
        // schema constants, `zone_items` and toml++'s own key strings all do.
        known_.push_back(key);
        const toml::node* found = table_.get(key);
        if (found == nullptr) {
            fail(table_.source(), "missing " + quoted(key) + where_text());
        }
        return *found;
    }

    double number(std::string_view key, const schema::Range& range) {
        const toml::node& value = node(key);
        std::optional<double> number;
        // Integers are widened to double, so the range checks below treat both number kinds the
        // same way.
        if (const auto* whole = value.as_integer()) {
            number = static_cast<double>(whole->get());
        } else if (const auto* real = value.as_floating_point()) {
            number = real->get();
        } else {
            fail(value.source(), quoted(key) + " must be a number, not " + type_name(value));
        }
        // With `range.decimals` at 0, a non-whole value already fails here and gets the plain
        // range message. The decimals check below can therefore only fire when decimals are
        // allowed, e.g. 1.234 against 2 decimals.
        const bool in_range = *number >= range.min && *number <= range.max &&
                              (range.decimals > 0 || has_decimals_within(*number, 0));
        if (!in_range) {
            fail(value.source(), quoted(key) + " must be " + std::string(range.wanted) + ", not " +
                                     written(source_, value.source()));
        }
        if (!has_decimals_within(*number, range.decimals)) {
            fail(value.source(), quoted(key) + " must be " + std::string(range.wanted) +
                                     " with at most " + std::to_string(range.decimals) +
                                     " decimals, not " + written(source_, value.source()));
        }
        return *number + 0.0;  // -0 reads as 0
    }

    std::string text(std::string_view key) {
        const toml::node& value = node(key);
        // Checks run in order: kind, then invisible characters, then length in bytes against
        // `schema::longest_text`.
        const auto* text = value.as_string();
        if (text == nullptr) {
            fail(value.source(),
                 quoted(key) + " must be a text in quotes, not " + type_name(value));
        }
        if (const std::optional<char32_t> unsafe = unsafe_character(text->get())) {
            fail(value.source(), quoted(key) + " holds the invisible character " +
                                     code_point_name(*unsafe) + "; write the text without it");
        }
        if (text->get().size() > schema::longest_text) {
            fail(value.source(), quoted(key) + " must be at most " +
                                     std::to_string(schema::longest_text) + " bytes, not " +
                                     std::to_string(text->get().size()));
        }
        return text->get();
    }

    const toml::table& table(std::string_view key) {
        const toml::node& value = node(key);
        if (!value.is_table()) {
            fail(value.source(), quoted(key) + " must be a table, not " + type_name(value));
        }
        return *value.as_table();
    }

    const toml::array& array(std::string_view key) {
        const toml::node& value = node(key);
        if (!value.is_array()) {
            fail(value.source(), quoted(key) + " must be a list in [ ], not " + type_name(value));
        }
        return *value.as_array();
    }

    // A key the reader did not ask for would be read and ignored: refused instead.
    void no_other_keys() const {
        // Must be called after every read of this table, since `known_` grows only as keys are
        // asked for. Called earlier, it would refuse keys that were simply not read yet.
        for (const auto& [key, value] : table_) {
            if (std::find(known_.begin(), known_.end(), key.str()) == known_.end()) {
                fail(key.source(), "unknown key " + quoted(key.str()) + where_text());
            }
        }
    }

    const toml::table& whole() const { return table_; }
    std::string_view source() const { return source_; }
    // The root reader has an empty `where_`, so its messages carry no " in ..." suffix.
    std::string where_text() const { return where_.empty() ? "" : " in " + where_; }

  private:
    const toml::table& table_;
    std::string_view source_;
    std::string where_;
    std::vector<std::string_view> known_;
};

void place_number(const schema::Place& place, double value) {
    // The place is a variant of member pointers; the value is cast to that member's type, so an
    // int member drops any fraction.
    std::visit([&](auto* member) { *member = static_cast<std::decay_t<decltype(*member)>>(value); },
               place);
}

const toml::table& table_item(const toml::node& item, std::string_view what) {
    if (!item.is_table()) {
        fail(item.source(), std::string(what) + " must be a table in { }, not " + type_name(item));
    }
    return *item.as_table();
}

// The TOML date literal is required; a quoted "2027-01-01" is a string and is refused.
void read_effective(TableReader& root, PayRules& rules) {
    const toml::node& value = root.node(schema::effective_key);
    const auto* date = value.as_date();
    if (date == nullptr) {
        fail(value.source(), quoted(schema::effective_key) +
                                 " must be a date without quotes, such as 2027-01-01, not " +
                                 type_name(value));
    }
    rules.effective = {date->get().year, date->get().month, date->get().day};
}

// Why the text of an item a rule set adds to a list cannot be one; none when it can. `what` is
// "zone" or "rank", `aliases` the command line's names of the list's own items.
std::optional<std::string> added_item_fault(std::string_view what, std::string_view text,
                                            std::span<const std::string_view> aliases) {
    const std::string added = "an added " + std::string(what) + "'s text";
    // Emptiness is checked first, so the `front()` and `back()` calls further down never see an
    // empty text.
    if (text.empty()) {
        return added + " must not be empty";
    }
    if (text.size() > schema::longest_item) {
        return added + " must be at most " + std::to_string(schema::longest_item) + " bytes, not " +
               std::to_string(text.size());
    }
    if (const std::optional<char32_t> unsafe = unsafe_character(text)) {
        return quoted(text) + " holds the invisible character " + code_point_name(*unsafe) +
               "; write the text without it";
    }
    if (std::optional<std::string> fault = name_fault(what, text)) {
        return fault;
    }
    if (text.front() == ' ' || text.back() == ' ') {
        return added + " must not begin or end with a space, as " + quoted(text) + " does";
    }
    if (std::find(aliases.begin(), aliases.end(), text) != aliases.end()) {
        return quoted(text) + " names an item of the window's " + std::string(what) +
               " list on the command line; an added " + std::string(what) + " needs another text";
    }
    return std::nullopt;
}

bool before(const toml::source_position& a, const toml::source_position& b) {
    // Compares by line first, then by column.
    return a.line < b.line || (a.line == b.line && a.column < b.column);
}

// The zone list's own items, each with its rate, then the zones the file adds, in the order the
// file writes them.
void read_zone_rates(TableReader& section, PayRules& rules) {
    const toml::table& rates = section.table(schema::zone_rates_key);
    TableReader zones(rates, section.source(), quoted(schema::zone_rates_key));
    // `added` holds every key that is not one of the list's own zones, so it collects both new
    // zones and misspelled own zones.
    std::vector<const toml::key*> added;
    for (const auto& [key, value] : rates) {
        if (std::find(zone_items.begin(), zone_items.end(), key.str()) == zone_items.end()) {
            added.push_back(&key);
        }
    }
    // A table keeps no order of its own: the file's order is that of the keys' places.
    std::sort(added.begin(), added.end(), [](const toml::key* a, const toml::key* b) {
        return before(a->source().begin, b->source().begin);
    });
    // The first own zone without a rate, or the end of the list when all three are present.
    const auto missing = std::find_if(zone_items.begin(), zone_items.end(),
                                      [&](auto zone) { return rates.get(zone) == nullptr; });
    // A zone written otherwise is named as such first, then one written in place of a zone of
    // the list; a zone left out with none added is told below, as missing.
    for (const toml::key* key : added) {
        // A key that differs only in composition is reported first. Otherwise, if an own zone
        // lacks a rate, the added key is reported as standing in its place. With no added keys,
        // the missing zone fails later in `number` as "missing".
        const std::string note = decomposed_note(key->str(), zone_items);
        if (!note.empty()) {
            fail(key->source(), quoted(key->str()) + " is not an item of the zone list" + note);
        }
        if (missing != zone_items.end()) {
            fail(key->source(),
                 quoted(key->str()) +
                     " is not an item of the zone list: it stands in the place "
                     "of the zone " +
                     quoted(*missing) +
                     ", which has no rate; a rules file keeps every zone of the window's list, "
                     "with its text, and adds zones after the last one");
        }
    }
    // Own zones come first and in list order, so `zone_rates[i]` is always the rate of `zones[i]`.
    rules.zones.assign(zone_items.begin(), zone_items.end());
    rules.zone_rates.clear();
    for (const std::string_view zone : zone_items) {
        rules.zone_rates.push_back(zones.number(zone, schema::rate));
    }
    // `added[most_zones - zone_items.size()]` is the first added key past the limit, the one whose
    // position the message reports.
    if (zone_items.size() + added.size() > schema::most_zones) {
        fail(added[schema::most_zones - zone_items.size()]->source(),
             "the zone list may hold " + std::to_string(schema::most_zones) +
                 " zones at most; this is zone " + std::to_string(schema::most_zones + 1));
    }
    // Added zones are appended in file order, as sorted above, each with its rate in the same
    // position.
    for (const toml::key* key : added) {
        if (const auto fault = added_item_fault("zone", key->str(), zone_aliases)) {
            fail(key->source(), *fault);
        }
        rules.zones.emplace_back(key->str());
        rules.zone_rates.push_back(zones.number(key->str(), schema::rate));
    }
}

void read_brackets(TableReader& section, PayRules& rules) {
    const toml::array& brackets = section.array(schema::brackets_key);
    std::vector<TaxBracket>& out = rules.income_tax.brackets;
    // The zero-rate bracket at 0 is always first and is never written in the file. File brackets
    // follow, each compared against the one before, and the first is compared against this 0.
    out = {{0, 0, 0, tax_rate_label(0)}};
    if (brackets.size() > schema::most_brackets) {
        fail(brackets.source(), "'brackets' holds " + std::to_string(brackets.size()) +
                                    " brackets; a rules file holds at most " +
                                    std::to_string(schema::most_brackets));
    }
    const toml::node* previous_above = nullptr;
    for (const toml::node& item : brackets) {
        TableReader bracket(table_item(item, "a bracket"), section.source(), "a bracket");
        TaxBracket read;
        read.lower = bracket.number(schema::bracket_above_key, schema::amount);
        read.rate = bracket.number(schema::bracket_rate_key, schema::bracket_rate);
        read.base_amount = bracket.number(schema::bracket_base_key, schema::amount);
        bracket.no_other_keys();
        // The lookup cannot come back empty: `number` has already read this key.
        const toml::node& above = *bracket.whole().get(schema::bracket_above_key);
        // Each `above` must be strictly greater than the previous one. The first-bracket message
        // is chosen while `out` holds only the implicit bracket, so `previous_above` is
        // dereferenced only once it has been set.
        if (!(read.lower > out.back().lower)) {
            fail(
                above.source(),
                out.size() == 1
                    ? "the first bracket's 'above' must be more than 0: amounts up to it pay no tax"
                    : "brackets must rise strictly, by a cent at least: 'above' " +
                          written(section.source(), above.source()) +
                          " is not above the previous bracket's " +
                          written(section.source(), previous_above->source()));
        }
        // A rate of 0 would leave the bracket's base amount unused: the amounts up to the first
        // bracket are the ones without tax.
        if (read.rate == 0) {
            fail(bracket.whole().get(schema::bracket_rate_key)->source(),
                 "a bracket's 'rate' must be above 0: the amounts up to the first bracket are "
                 "the ones that pay no tax");
        }
        read.label = tax_rate_label(read.rate);
        out.push_back(std::move(read));
        previous_above = &above;
    }
}

// The rows of one [[grid.scale]]: one for each rank of the scale's own list, in any order, then
// those of the ranks the file adds, in the order of the list they make. The added rows go to
// `added`, the others to their places in the grid.
void read_grid_scale(const toml::table& table, std::string_view source, PayRules& rules,
                     std::vector<bool>& given, std::vector<bool>& scales_given,
                     std::vector<std::vector<GridEntry>>& added) {
    // `given` marks filled grid places across all scales, and `scales_given` refuses a scale
    // written twice. `added[scale]` collects that scale's extra rows in file order.
    TableReader scale_table(table, source, "a [[grid.scale]]");
    const std::string name = scale_table.text(schema::grid_scale_key);
    const std::optional<Scale> scale = scale_from_text(name);
    const toml::node& name_node = *table.get(schema::grid_scale_key);
    if (!scale) {
        std::array<std::string_view, all_scales.size()> scale_texts{};
        std::transform(all_scales.begin(), all_scales.end(), scale_texts.begin(), scale_text);
        const std::string note = decomposed_note(name, scale_texts);
        fail(name_node.source(), quoted(name) + " is not an item of the scale list" +
                                     (note.empty() ? "; a rules file gives amounts to the "
                                                     "window's lists and cannot change the lists"
                                                   : note));
    }
    const auto scale_place = static_cast<std::size_t>(*scale);
    if (scales_given[scale_place]) {
        fail(name_node.source(), "scale " + quoted(name) + " is given twice");
    }
    scales_given[scale_place] = true;
    // The scale table's keys are all read by this point, so unknown ones are refused before any
    // row is read.
    const toml::array& ranks = scale_table.array(schema::grid_ranks_key);
    scale_table.no_other_keys();
    const std::span<const std::string_view> own = rank_items(*scale);
    std::vector<GridEntry>& more = added[scale_place];
    std::size_t own_given = 0;
    const std::string row_where = "a rank's row of scale " + quoted(name);
    for (const toml::node& item : ranks) {
        TableReader row(table_item(item, "a rank's row"), source, row_where);
        const std::string rank = row.text(schema::grid_rank_key);
        const toml::node& rank_node = *row.whole().get(schema::grid_rank_key);
        const auto own_place = std::find(own.begin(), own.end(), rank);
        GridEntry read{.scale = *scale, .rank = rank, .row = {}};
        for (const schema::GridKey& key : schema::grid_keys) {
            // Each key in `schema::grid_keys` names a `GridRow` member, filled with the number
            // cast to int.
            read.row.*key.member = static_cast<int>(row.number(key.key, key.range));
        }
        row.no_other_keys();
        if (own_place != own.end()) {
            // The rank is in `own`, so `own_grid_entry` always has a value here.
            const std::size_t entry = *own_grid_entry(*scale, rank);
            if (given[entry]) {
                fail(rank_node.source(),
                     "rank " + quoted(rank) + " of scale " + quoted(name) + " is given twice");
            }
            given[entry] = true;
            ++own_given;
            rules.grid[entry] = std::move(read);
            continue;
        }
        const std::string note = decomposed_note(rank, own);
        if (!note.empty()) {
            fail(rank_node.source(),
                 quoted(rank) + " is not an item of the rank list of scale " + quoted(name) + note);
        }
        // An added rank is accepted only after every own rank of the scale has a row. Own rows may
        // come in any order, but added ones must follow them all.
        if (own_given < own.size()) {
            const auto first_missing = std::find_if(own.begin(), own.end(), [&](auto each) {
                return !given[*own_grid_entry(*scale, each)];
            });
            fail(rank_node.source(),
                 quoted(rank) + " is not an item of the rank list of scale " + quoted(name) +
                     ": it stands in the place of rank " + quoted(*first_missing) +
                     ", which has no row yet; a rules file keeps every rank of the window's "
                     "lists, with its text, and adds ranks after the last one");
        }
        const bool twice = std::any_of(more.begin(), more.end(),
                                       [&](const GridEntry& e) { return e.rank == rank; });
        if (twice) {
            fail(rank_node.source(),
                 "rank " + quoted(rank) + " of scale " + quoted(name) + " is given twice");
        }
        // `own.size() + more.size()` counts the ranks accepted so far; if that already reaches
        // `most_ranks`, this rank would be one too many.
        if (own.size() + more.size() >= schema::most_ranks) {
            fail(rank_node.source(), "the rank list of scale " + quoted(name) + " may hold " +
                                         std::to_string(schema::most_ranks) +
                                         " ranks at most; this is rank " +
                                         std::to_string(schema::most_ranks + 1));
        }
        // For ranks, the only command-line alias is the one for `exceptional_rank`.
        const std::array<std::string_view, 1> rank_aliases{exceptional_alias};
        if (const auto fault = added_item_fault("rank", rank, rank_aliases)) {
            fail(rank_node.source(), *fault);
        }
        more.push_back(std::move(read));
    }
    // This catches own ranks left out when no added rank came after them to trigger the check
    // above.
    for (const std::string_view rank : own) {
        if (!given[*own_grid_entry(*scale, rank)]) {
            fail(ranks.source(), "scale " + quoted(name) + " has no row for rank " + quoted(rank) +
                                     ": a rules file gives every item of the window's rank lists");
        }
    }
}

void read_grid(TableReader& root, PayRules& rules) {
    TableReader grid(root.table(schema::grid_table), root.source(), "[grid]");
    rules.references.grid = grid.text(schema::reference_key);
    const toml::array& scales = grid.array(schema::grid_scale_key);
    grid.no_other_keys();
    // Own entries are written into their fixed `grid_size` places; `given` shows which places are
    // still default entries.
    rules.grid.assign(grid_size, GridEntry{});
    std::vector<bool> given(grid_size, false);
    std::vector<bool> scales_given(all_scales.size(), false);
    std::vector<std::vector<GridEntry>> added(all_scales.size());
    for (const toml::node& item : scales) {
        read_grid_scale(table_item(item, "a [[grid.scale]]"), root.source(), rules, given,
                        scales_given, added);
    }
    for (const Scale scale : all_scales) {
        if (!scales_given[static_cast<std::size_t>(scale)]) {
            fail(scales.source(), "[grid] has no rows for scale " + quoted(scale_text(scale)) +
                                      ": a rules file gives every item of the window's scale list");
        }
    }
    // The list's own ranks keep their places in every set; the added ones follow.
    for (std::vector<GridEntry>& more : added) {
        // Added rows are appended scale by scale in `all_scales` order, whatever order the file
        // gives the scales in.
        std::move(more.begin(), more.end(), std::back_inserter(rules.grid));
    }
}

PayRules read_table(const toml::table& file, std::string_view source) {
    PayRules rules;
    TableReader root(file, source, "");
    rules.name = root.text(schema::name_key);
    // The name is checked with `name_fault` right after it is read, before any other part of the
    // file.
    if (const std::optional<std::string> fault = name_fault(schema::name_key, rules.name)) {
        fail(file.get(schema::name_key)->source(), *fault);
    }
    read_effective(root, rules);
    rules.references.rule_set = root.text(schema::reference_key);
    // Each number section reads its reference text and then its numbers through each key's `place`
    // into `rules`.
    for (const schema::Section& section : schema::number_sections) {
        TableReader table(root.table(section.table), source,
                          "[" + std::string(section.table) + "]");
        rules.references.*section.reference = table.text(schema::reference_key);
        for (const schema::NumberKey& number : section.numbers) {
            place_number(number.place(rules), table.number(number.key, number.range));
        }
        // Brackets are read before `no_other_keys`, so "brackets" counts as a known key of the
        // income-tax table.
        if (section.table == schema::income_tax_table) {
            read_brackets(table, rules);
        }
        table.no_other_keys();
    }
    TableReader residence(root.table(schema::residence_table), source,
                          "[" + std::string(schema::residence_table) + "]");
    rules.references.residence_allowance = residence.text(schema::reference_key);
    read_zone_rates(residence, rules);
    residence.no_other_keys();
    read_grid(root, rules);
    // Runs last, once every root key (name, date, reference, sections, residence, grid) has been
    // asked for.
    root.no_other_keys();
    return rules;
}

// The node of a key of a grid entry's row, wherever the file gives the row.
const toml::node* grid_row_node(const toml::table& file, const GridEntry& entry,
                                std::string_view key) {
    // The file has been read whole: every node asked for is there, of its kind.
    for (const toml::node& scale : *file.at_path("grid.scale").as_array()) {
        const toml::table& table = *scale.as_table();
        // A non-string value reads as an empty view, so it matches no scale. The first row with a
        // matching rank is returned.
        if (table[schema::grid_scale_key].value_or(std::string_view{}) != scale_text(entry.scale)) {
            continue;
        }
        for (const toml::node& row : *table[schema::grid_ranks_key].as_array()) {
            const toml::table& cells = *row.as_table();
            if (cells[schema::grid_rank_key].value_or(std::string_view{}) == entry.rank) {
                return cells.get(key);
            }
        }
    }
    return nullptr;
}

// No choice of the lists may give an amount below 0: the rules are refused at the number that
// takes it down the most.
void check_no_negative_amount(const toml::table& file, const PayRules& rules) {
    // Runs on complete rules. The blame names either a dotted path from the root or a key of a
    // grid row, and the error falls back to the file's own place when no node is found.
    const std::optional<NegativeAmount> negative = first_negative_amount(rules);
    if (!negative) {
        return;
    }
    const Blame blame = blame_for(*negative, rules);
    const toml::node* node =
        blame.grid_key.empty()
            ? file.at_path(blame.path).node()
            : grid_row_node(file, rules.grid[negative->grid_entry], blame.grid_key);
    fail(node != nullptr ? node->source() : file.source(),
         negative_amount_message(*negative, rules));
}

// toml++ quotes a key given twice from a buffer that can cut a character in two: the message
// says what happened without it. Every other message is quoted escaped.
std::string syntax_message(std::string_view description) {
    constexpr std::string_view redefinition = "cannot redefine existing ";
    // Only messages containing this phrase are rewritten; the text after it up to the next space
    // is the kind that toml++ names.
    const std::size_t at = description.find(redefinition);
    if (at == std::string_view::npos) {
        return "TOML syntax: " + escaped(description);
    }
    const std::size_t kind = at + redefinition.size();
    const std::string_view kind_text = description.substr(kind, description.find(' ', kind) - kind);
    return "TOML syntax: " + escaped(description.substr(0, at)) +
           "a key or table given twice (already defined as " + escaped(kind_text) + ")";
}

}  // namespace

std::string describe(const RulesFileError& error) {
    const std::string file = escaped(error.file);
    if (error.line == 0) {
        return file + ": " + error.message;
    }
    return file + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " +
           error.message;
}

RulesReading read_rules(std::string_view text, std::string_view file) {
    const auto error = [&](const toml::source_position& where, std::string message) {
        // A table's own place is unknown for the file's top level: its first line stands in.
        const int line = where.line == 0 ? 1 : static_cast<int>(where.line);
        const int column = where.line == 0 ? 1 : static_cast<int>(where.column);
        return RulesFileError{std::string(file), line, column, std::move(message)};
    };
    // toml++ recurses once per level of nesting: a file deep enough would overflow the stack.
    if (const std::optional<NestingPlace> deep = too_deep_nesting(text, deepest_rules_nesting)) {
        return error({static_cast<toml::source_index>(deep->line),
                      static_cast<toml::source_index>(deep->column)},
                     "nested more than " + std::to_string(deepest_rules_nesting) +
                         " levels deep (tables, dotted keys, lists and inline tables); a rules "
                         "file needs 6");
    }
    try {
        const toml::table table = toml::parse(text, file);
        PayRules rules = read_table(table, text);
        // Runs only after `read_table` has built the whole grid and every rate.
        check_no_negative_amount(table, rules);
        return rules;
    } catch (const toml::parse_error& e) {
        return error(e.source().begin, syntax_message(e.description()));
    } catch (const Failure& e) {
        return error(e.where, e.message);
    }
}

RulesReading load_rules_file(const std::string& path) {
    // Takes the error number as an argument so the message uses the errno read right after the
    // call that failed.
    const auto cannot_read = [&](int error) {
        return RulesFileError{path, 0, 0,
                              "cannot read the rules: " + std::string(std::strerror(error))};
    };
    // The deleter closes the file on every return path; a failed `fopen` leaves the pointer empty.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               &std::fclose);
    if (!file) {
        return cannot_read(errno);
    }
    std::string text;
    std::array<char, 65536> buffer{};
    // The size is checked after each append, so exactly 1 MiB is accepted, and the read stops as
    // soon as one more byte arrives.
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), file.get())) {
        text.append(buffer.data(), read);
        if (text.size() > largest_file) {
            return RulesFileError{path, 0, 0, "too large for a rules file (over 1 MiB)"};
        }
    }
    // `fread` returns 0 both at end of file and on error; `ferror` tells the two apart.
    if (std::ferror(file.get()) != 0) {
        return cannot_read(errno);
    }
    return read_rules(text, path);
}

}  // namespace pay
