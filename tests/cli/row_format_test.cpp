/*
 * Tests the JSON Lines and CSV row formats against nlohmann::json output and RFC 4180 quoting.
 * Each format comes from its factory and gets the column names through begin. It then takes rows
 * through write_row, together with the text that slip_part builds from a slip view or from no
 * view. needs_no_escape and append_csv_field are also checked directly.
 */
#include "cli/row_format.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <string>

#include "pay/pay_inputs.h"

namespace {

// Shared by the JSON and CSV tests, so expected_values in the CSV test must keep this exact order,
// one entry per index. The set mixes plain text with leading and trailing spaces, commas, quotes,
// backslashes, line ends, a tab and DEL.
const std::array<std::string, 11> values{"",
                                         "plain",
                                         " spaced ",
                                         "a,b",
                                         "say \"hi\"",
                                         "back\\slash",
                                         "line\nend",
                                         "cr\rlf",
                                         std::string("tab\there"),
                                         std::string(pay::scale_items[3]),
                                         "del\x7F"};

// Every value is written as the JSON library writes it, and reads back unchanged.
TEST(JsonLinesFormat, WritesStringsAsTheJsonLibraryDoes) {
    for (const std::string& value : values) {
        // Compact, with no indent and non-ASCII bytes kept as they are. The strict handler throws
        // instead of writing bytes that are not valid UTF-8.
        const std::string by_library =
            nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
        // The library's output is the text between two quotes only for texts that the format
        // copies without escaping.
        if (cli::needs_no_escape(value)) {
            EXPECT_EQ('"' + value + '"', by_library);
        }
        const auto format = cli::make_json_lines_format();
        std::string out;
        const std::array<std::string, 1> column{"note"};
        format->begin(column, out);
        const std::array<std::string, 1> row{value};
        // The value is also passed as the row's error, so one row checks both the note column and
        // the error member.
        format->write_row(row, format->slip_part(nullptr), value, out);
        // Each row is a single line ending in a newline, which JSON Lines needs.
        ASSERT_EQ(out.back(), '\n');
        const auto object = nlohmann::ordered_json::parse(out);
        EXPECT_EQ(object.at("note"), value);
        EXPECT_EQ(object.at("error"), value);
        // The key "note": is seven characters long, so the library's bytes for the value must
        // start right after it. An escape that parses back to the same string but differs in bytes
        // fails here.
        EXPECT_EQ(out.find(by_library), out.find("\"note\":") + 7) << out;
    }
}

// A row is copied in place when nothing in it needs escaping and escaped piece by piece
// otherwise; both give, byte for byte, what the JSON library writes for the same object. Each
// text is tried as an input value, as a slip text and as the error, the rest of the row plain.
TEST(JsonLinesFormat, WritesWholeRowsAsTheJsonLibraryDoes) {
    // Some of these texts hold bytes that are not valid UTF-8. The expected object is dumped with
    // the replace handler, so the format must replace them the same way rather than throw or copy
    // them.
    const std::array<std::string, 14> texts{"",
                                            "plain",
                                            "say \"hi\"",
                                            "back\\slash",
                                            "line\nend",
                                            std::string("nul\0", 4),
                                            "\x01\x1F",
                                            "del\x7F",
                                            std::string(pay::exceptional_rank) + "\"",
                                            "\xF0\x9F\x98\x80 four bytes",
                                            "caf\xE9",
                                            "cut \xE2\x82",
                                            "surrogate \xED\xA0\x80",
                                            "overlong \xC0\xAF and above \xF4\x90\x80\x80"};
    const std::array<std::string, 2> columns{"id", "note"};
    for (const std::string& text : texts) {
        for (const std::string_view where : {"input", "slip", "error"}) {
            // Each pass puts the text under test in one place only and keeps the others plain, so
            // a mismatch points at that place.
            const std::array<std::string, 2> inputs{"7", where == "input" ? text : "plain"};
            pay::SlipView shown;
            for (pay::FieldView& field : shown.fields) {
                field.text = "12.50";
            }
            // Slip field 3 carries the text under test, and every other slip field is "12.50".
            shown.fields[3].text = where == "slip" ? text : "10 %";
            const std::string error = where == "error" ? text : "";

            // ordered_json keeps insertion order. The expected keys therefore run through the
            // inputs, then the slip fields in slip_fields order, then error, and the format must
            // write them in that order.
            nlohmann::ordered_json object;
            object[columns[0]] = inputs[0];
            object[columns[1]] = inputs[1];
            for (const pay::SlipFieldInfo& info : pay::slip_fields) {
                object[std::string(info.name)] = shown.field(info.field).text;
            }
            object["error"] = error;
            const std::string expected =
                object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

            const auto format = cli::make_json_lines_format();
            // The text already in out must stay. begin adds nothing for JSON Lines and write_row
            // appends, as the "before\n" prefix of the expectation shows.
            std::string out = "before\n";
            format->begin(columns, out);
            format->write_row(inputs, format->slip_part(&shown), error, out);
            EXPECT_EQ(out, "before\n" + expected) << where << ": " << text;
        }
    }
}

// DEL and a well-formed four-byte sequence need no escape, because JSON escapes only quotes,
// backslashes and bytes below 0x20. Bytes that do not form valid UTF-8 count as needing an escape,
// so they take the escaping path.
TEST(JsonLinesFormat, NeedsEscapesForControlCharactersQuotesAndBackslashes) {
    EXPECT_TRUE(cli::needs_no_escape("20 %"));
    EXPECT_TRUE(cli::needs_no_escape(pay::exceptional_rank));
    EXPECT_FALSE(cli::needs_no_escape("a\"b"));
    EXPECT_FALSE(cli::needs_no_escape("a\\b"));
    EXPECT_FALSE(cli::needs_no_escape("a\nb"));
    EXPECT_FALSE(cli::needs_no_escape(std::string("a\0b", 3)));
    EXPECT_FALSE(cli::needs_no_escape("caf\xE9"));
    EXPECT_FALSE(cli::needs_no_escape("\xE2\x82"));
    EXPECT_TRUE(cli::needs_no_escape("\xF0\x9F\x98\x80"));
    EXPECT_TRUE(cli::needs_no_escape("del\x7F"));
}

// RFC 4180: quoted only when a field holds a comma, a quote or a line end; quotes doubled.
TEST(CsvFormat, QuotesOnlyTheFieldsThatNeedIt) {
    // In the header a column name holding a comma is quoted. The slip's own column names follow
    // the input columns.
    const auto format = cli::make_csv_format();
    std::string out;
    const std::array<std::string, 2> columns{"id", "a,b"};
    format->begin(columns, out);
    ASSERT_EQ(out.substr(0, 12), "id,\"a,b\",ind");
    out.clear();
    const std::string expected_values[] = {"",
                                           "plain",
                                           " spaced ",
                                           "\"a,b\"",
                                           "\"say \"\"hi\"\"\"",
                                           "back\\slash",
                                           "\"line\nend\"",
                                           "\"cr\rlf\"",
                                           "tab\there",
                                           std::string(pay::scale_items[3]),
                                           "del\x7F"};
    for (std::size_t i = 0; i < values.size(); ++i) {
        out.clear();
        const std::array<std::string, 2> row{"1", values[i]};
        // ",X" stands in the place of a slip part and is copied as given. A comma follows it, then
        // the error, quoted by the same rule as the inputs.
        format->write_row(row, ",X", values[i], out);
        EXPECT_EQ(out, "1," + expected_values[i] + ",X," + expected_values[i] + "\n");
    }
}

// A slip part is its 21 texts each quoted as an input value would be, whichever of them needs
// it, and 21 empty fields without a view.
TEST(CsvFormat, QuotesTheSlipTextsThatNeedIt) {
    for (const char delimiter : {',', ';', '\t'}) {
        const auto format = cli::make_csv_format(delimiter);
        // Without a view, each of the slip_field_count fields is empty and leaves only its leading
        // delimiter.
        EXPECT_EQ(format->slip_part(nullptr), std::string(pay::slip_field_count, delimiter));
        for (const std::string& value : values) {
            for (const std::size_t at :
                 {std::size_t{0}, std::size_t{3}, pay::slip_field_count - 1}) {
                pay::SlipView shown;
                for (pay::FieldView& field : shown.fields) {
                    // Under ';' and tab the texts carry a decimal comma, which is not the
                    // delimiter there.
                    field.text = delimiter == ',' ? "12.50" : "12,50";
                }
                shown.fields[at].text = value;
                std::string expected;
                for (const pay::FieldView& field : shown.fields) {
                    expected += delimiter;
                    // The expectation is built with append_csv_field after each delimiter, so
                    // slip_part must quote each text exactly as an input field would be quoted.
                    cli::append_csv_field(field.text, delimiter, expected);
                }
                EXPECT_EQ(format->slip_part(&shown), expected)
                    << "delimiter " << int(delimiter) << ", field " << at << ": " << value;
            }
        }
    }
}

}  // namespace
