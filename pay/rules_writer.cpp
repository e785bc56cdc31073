/*
 * Writes a PayRules value out as a TOML rules file. write_rules copies the rules into a Writer,
 * and its write fills one string buffer in a fixed order: header comments, the top-level name,
 * effective date and reference keys, then one table per schema number section, and the grid last.
 * The residence table follows the base salary table, and the tax brackets sit inside the income
 * tax table. Each table opens through table, which also writes its reference key, and each key
 * line goes through key.
 */
#include "pay/rules_writer.h"

#include <array>
#include <cstdio>
#include <variant>

#include "pay/rules_schema.h"

namespace pay {
namespace {

namespace schema = rules_schema;

// A TOML basic string: quotes, backslashes and control characters escaped, the rest as it is.
std::string quoted(std::string_view text) {
    // Bytes from 0x80 up pass through untouched, so multi-byte UTF-8 text stays as written; only
    // ASCII control bytes are escaped.
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            std::array<char, 8> escape{};
            std::snprintf(escape.data(), escape.size(), "\\u%04x", byte);
            out += escape.data();
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string number_text(schema::Place place) {
    // Place holds a pointer to one of several number types; visit dereferences whichever one it
    // holds and formats it with the matching rule_number_text.
    return std::visit([](const auto* value) { return rule_number_text(*value); }, place);
}

class Writer {
  public:
    explicit Writer(PayRules rules) : rules_(std::move(rules)) {}

    std::string write() {
        line("# Velnaro pay rules: every amount, rate, ceiling, tax bracket and grid row the");
        line(
            "# calculator applies, and each of them is used. Amounts are yearly; rates are "
            "percent");
        line("# (2.5 means 2.5 %). The manual page velnaro-rules(5) describes every key.");
        line("");
        key(schema::name_key, quoted(rules_.name));
        key(schema::effective_key, iso_date(rules_.effective), "the day these rules take effect");
        key(schema::reference_key, quoted(rules_.references.rule_set));
        for (const schema::Section& section : schema::number_sections) {
            write_section(section);
            if (section.table == schema::base_salary_table) {
                write_residence();
            }
        }
        write_grid();
        // The buffer is moved out, so a Writer yields its text once; write_rules builds a fresh
        // Writer for each call.
        return std::move(out_);
    }

  private:
    void line(std::string_view text) {
        out_ += text;
        out_ += '\n';
    }

    // Writes "name = value", and when a comment is given, adds two spaces, a hash and the comment
    // on the same line.
    void key(std::string_view name, const std::string& value, std::string_view comment = {}) {
        out_ += name;
        out_ += " = ";
        out_ += value;
        if (!comment.empty()) {
            out_ += "  # ";
            out_ += comment;
        }
        out_ += '\n';
    }

    void table(std::string_view header, std::span<const std::string_view> comment,
               const std::string& reference) {
        line("");
        line(header);
        for (const std::string_view each : comment) {
            line("# " + std::string(each));
        }
        key(schema::reference_key, quoted(reference));
    }

    void write_section(const schema::Section& section) {
        // section.reference is a member pointer into rules_.references, which picks the reference
        // string this section's table records.
        table("[" + std::string(section.table) + "]", section.comment,
              rules_.references.*section.reference);
        for (const schema::NumberKey& number : section.numbers) {
            key(number.key, number_text(number.place(rules_)), number.comment);
        }
        // The brackets array belongs to the income tax table, so it has to follow that table's
        // keys before the next header opens another table.
        if (section.table == schema::income_tax_table) {
            write_brackets();
        }
    }

    void write_residence() {
        table("[" + std::string(schema::residence_table) + "]", schema::residence_comment,
              rules_.references.residence_allowance);
        std::string rates = "{ ";
        // zones and zone_rates are read by the same index, so zone_rates must hold a rate for each
        // zone. With two zones this gives { "A" = …, "B" = … }, and with no zones it gives "{  }".
        for (std::size_t zone = 0; zone < rules_.zones.size(); ++zone) {
            rates += (zone == 0 ? "" : ", ") + quoted(rules_.zones[zone]) + " = " +
                     rule_number_text(rules_.zone_rates[zone]);
        }
        key(schema::zone_rates_key, rates + " }");
    }

    void write_brackets() {
        line(std::string(schema::brackets_key) + " = [");
        // The first bracket, from 0 with no tax, is the file's "no tax up to the first above".
        for (std::size_t i = 1; i < rules_.income_tax.brackets.size(); ++i) {
            const TaxBracket& bracket = rules_.income_tax.brackets[i];
            // Every row ends with a comma, the last one too, which TOML arrays accept.
            line("    { " + std::string(schema::bracket_above_key) + " = " +
                 rule_number_text(bracket.lower) + ", " + std::string(schema::bracket_rate_key) +
                 " = " + rule_number_text(bracket.rate) + ", " +
                 std::string(schema::bracket_base_key) + " = " +
                 rule_number_text(bracket.base_amount) + " },");
        }
        line("]");
    }

    void write_grid() {
        table("[" + std::string(schema::grid_table) + "]", schema::grid_comment,
              rules_.references.grid);
        // Each scale's rows together, the ranks a set adds after the list's own.
        for (const Scale scale : all_scales) {
            line("");
            line("[[" + std::string(schema::grid_table) + "." +
                 std::string(schema::grid_scale_key) + "]]");
            key(schema::grid_scale_key, quoted(scale_text(scale)));
            line(std::string(schema::grid_ranks_key) + " = [");
            // Rows keep their order in rules_.grid. A scale with no rows still gets its table and
            // an empty ranks list.
            for (const GridEntry& entry : rules_.grid) {
                if (entry.scale != scale) {
                    continue;
                }
                std::string row =
                    "    { " + std::string(schema::grid_rank_key) + " = " + quoted(entry.rank);
                for (const schema::GridKey& number : schema::grid_keys) {
                    // Each GridKey pairs a key name with a member pointer into the row, so the
                    // columns follow the order of schema::grid_keys.
                    row += ", " + std::string(number.key) + " = " +
                           rule_number_text(entry.row.*number.member);
                }
                line(row + " },");
            }
            line("]");
        }
    }

    PayRules rules_;
    std::string out_;
};

}  // namespace

std::string write_rules(const PayRules& rules) {
    return Writer(rules).write();
}

}  // namespace pay
