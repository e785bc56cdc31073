// velnaro-rules(5) gives each number of a rules file the range the reader checks it against.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pay/rules_schema.h"

namespace {

namespace schema = pay::rules_schema;

std::vector<std::string> manual_lines() {
    std::ifstream file(std::string(VELNARO_SOURCE_DIR) + "/data/man/velnaro-rules.5");
    EXPECT_TRUE(file) << "cannot read velnaro-rules(5)";
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The keys a ".B" or ".BR" line names: each word after "\%", up to a space or a quote.
std::vector<std::string> keys_named(const std::string& line) {
    std::vector<std::string> keys;
    for (std::size_t at = line.find("\\%"); at != std::string::npos;
         at = line.find("\\%", at + 2)) {
        const std::size_t end = line.find_first_of(" \"", at + 2);
        keys.push_back(line.substr(at + 2, end - at - 2));
    }
    return keys;
}

// The range an ".IR" line names: its quoted words or its first word, "amount" in ".IR amount s,".
std::string range_named(std::string_view text) {
    if (text.starts_with('"')) {
        return std::string(text.substr(1, text.find('"', 1) - 1));
    }
    return std::string(text.substr(0, text.find(' ')));
}

// Each key the manual gives a range: ".B \%key" or ".BR \%key1 ", " \%key2" then ".IR range",
// or ".BR \%key " (" \fIrange\fR ..." on one line.
std::map<std::string, std::string> ranges_in_the_manual() {
    const std::vector<std::string> lines = manual_lines();
    std::map<std::string, std::string> ranges;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (!line.starts_with(".B ") && !line.starts_with(".BR ")) {
            continue;
        }
        if (line.find("\\fI") != std::string::npos) {
            for (std::size_t at = line.find("\\%"); at != std::string::npos;
                 at = line.find("\\%", at + 2)) {
                const std::size_t end = line.find_first_of(" \"", at + 2);
                const std::size_t open = line.find("\\fI", end);
                const std::size_t close = line.find("\\fR", open);
                if (open != std::string::npos && close != std::string::npos) {
                    ranges[line.substr(at + 2, end - at - 2)] =
                        line.substr(open + 3, close - open - 3);
                }
            }
        } else if (lines[i + 1].starts_with(".IR ")) {
            for (const std::string& key : keys_named(line)) {
                ranges[key] = range_named(std::string_view(lines[i + 1]).substr(4));
            }
        }
    }
    return ranges;
}

// The manual's word for a range, or empty for a range of one key alone, which the manual words
// in full.
std::string_view word_for(const schema::Range& range) {
    const auto same = [&](const schema::Range& other) {
        return range.min == other.min && range.max == other.max && range.decimals == other.decimals;
    };
    if (same(schema::amount)) {
        return "amount";
    }
    if (same(schema::whole_amount)) {
        return "whole amount";
    }
    if (same(schema::rate)) {
        return "percent";
    }
    if (same(schema::index_points)) {
        return "index points";
    }
    return {};
}

TEST(RulesManual, NamesTheRangeEachNumberIsReadWith) {
    const std::map<std::string, std::string> ranges = ranges_in_the_manual();
    int checked = 0;
    for (const schema::Section& section : schema::number_sections) {
        for (const schema::NumberKey& number : section.numbers) {
            const std::string_view word = word_for(number.range);
            if (word.empty() || number.key == "rate") {
                continue;  // "rate" is a word of several tables
            }
            const auto found = ranges.find(std::string(number.key));
            ASSERT_NE(found, ranges.end()) << number.key << " has no range in the manual";
            EXPECT_EQ(found->second, word) << number.key;
            ++checked;
        }
    }
    for (const schema::GridKey& key : schema::grid_keys) {
        if (const auto found = ranges.find(std::string(key.key)); found != ranges.end()) {
            EXPECT_EQ(found->second, word_for(key.range)) << key.key;
            ++checked;
        }
    }
    EXPECT_GT(checked, 10);
}

}  // namespace
