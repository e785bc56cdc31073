// Shown amounts read as whole numbers of their last place, and written back.
#include "pay/shown_units.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

// One case for shown_units: a text and the units it should read as, or nullopt where the text is
// no shown amount; name becomes the test's name through the lambda at the end of the
// instantiation.
struct ReadCase {
    const char* name;
    std::string text;
    std::optional<std::int64_t> units;
};

class ShownUnits : public testing::TestWithParam<ReadCase> {};

TEST_P(ShownUnits, AreTheDigitsOfTheText) {
    // The optionals are compared whole, so a nullopt case passes only when the reader refuses the
    // text.
    EXPECT_EQ(pay::shown_units(GetParam().text), GetParam().units);
}

// Either separator gives the same units: "6033.13" and "6033,13" both read as 603313. Eighteen
// digits are the most accepted: "9999999999999999.99" reads as 999999999999999999, while nineteen
// are refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, ShownUnits,
    testing::Values(ReadCase{"two_decimals", "6033.13", 603313},
                    ReadCase{"decimal_comma", "6033,13", 603313}, ReadCase{"below_one", "0.05", 5},
                    ReadCase{"negative", "-0.50", -50}, ReadCase{"whole_number", "1500", 1500},
                    ReadCase{"zero", "0", 0}, ReadCase{"empty", "", std::nullopt},
                    ReadCase{"rate_label", "20 %", std::nullopt},
                    ReadCase{"sign_alone", "-", std::nullopt},
                    ReadCase{"two_separators", "1.000.00", std::nullopt},
                    ReadCase{"separator_last", "12.", std::nullopt},
                    ReadCase{"separator_first", ".5", std::nullopt},
                    // Nineteen digits could overflow a sum of rows.
                    ReadCase{"nineteen_digits", "1000000000000000000", std::nullopt},
                    ReadCase{"eighteen_digits", "9999999999999999.99", 999999999999999999}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// One case for shown_difference: now minus before, in units of the last shown place, or nullopt
// when either text is no amount.
struct DifferenceCase {
    const char* name;
    std::string now;
    std::string before;
    std::optional<std::int64_t> units;
};

class ShownDifference : public testing::TestWithParam<DifferenceCase> {};

TEST_P(ShownDifference, IsThatOfTheFiguresAsShown) {
    const DifferenceCase& c = GetParam();
    EXPECT_EQ(pay::shown_difference(c.now, c.before), c.units);
}

// Each difference is that of the read units. For "raise", 668802 - 601161 = 67641. For
// "eighteen_digits_each", 999999999999999999 - (-999999999999999999) = 1999999999999999998, which
// still fits in 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Texts, ShownDifference,
    testing::Values(DifferenceCase{"raise", "6688.02", "6011.61", 67641},
                    DifferenceCase{"loss", "5252.42", "6953.06", -170064},
                    DifferenceCase{"same", "6033.13", "6033.13", 0},
                    DifferenceCase{"either_separator", "6033,13", "6033.10", 3},
                    DifferenceCase{"below_zero", "-0.50", "0.50", -100},
                    DifferenceCase{"whole_numbers", "402", "339", 63},
                    // Past fifteen significant digits a difference of doubles loses the cent.
                    DifferenceCase{"sixteen_digits", "100000000000000.00", "0.01",
                                   9999999999999999},
                    DifferenceCase{"eighteen_digits_each", "9999999999999999.99",
                                   "-9999999999999999.99", 1999999999999999998},
                    DifferenceCase{"now_no_amount", "", "0.00", std::nullopt},
                    DifferenceCase{"before_no_amount", "20 %", "10 %", std::nullopt}),
    [](const testing::TestParamInfo<DifferenceCase>& info) { return info.param.name; });

// One case for the writers: the units and places to write, the separator to use, the plain amount
// text, and the difference text, which carries a "+" when the value is above zero.
struct WriteCase {
    const char* name;
    // A pay::WideInteger, so a case can hold a value past 64 bits.
    pay::WideInteger units;
    int decimals;
    char separator;
    std::string amount;
    std::string difference;
};

class UnitsText : public testing::TestWithParam<WriteCase> {};

TEST_P(UnitsText, IsTheAmountAndTheSignedDifference) {
    const WriteCase& c = GetParam();
    EXPECT_EQ(pay::units_text(c.units, c.decimals, c.separator), c.amount);
    EXPECT_EQ(pay::difference_text(c.units, c.decimals, c.separator), c.difference);
}

// For "positive", 2293 with two decimals writes as "22.93". For "beyond_64_bits",
// 9223372036854775807 x 60000 = 553402322211286548420000 hundredths, shown as
// "5534023222112865484200.00".
INSTANTIATE_TEST_SUITE_P(
    Amounts, UnitsText,
    testing::Values(WriteCase{"positive", 2293, 2, '.', "22.93", "+22.93"},
                    WriteCase{"negative_cents", -5, 2, '.', "-0.05", "-0.05"},
                    // A sum of rows past 64 bits: (2^63 - 1) x 60000 hundredths.
                    WriteCase{"beyond_64_bits",
                              pay::WideInteger{std::numeric_limits<std::int64_t>::max()} * 60000, 2,
                              '.', "5534023222112865484200.00", "+5534023222112865484200.00"},
                    WriteCase{"most_negative_64_bits", std::numeric_limits<std::int64_t>::min(), 2,
                              ',', "-92233720368547758,08", "-92233720368547758,08"},
                    // No "-0.00": a zero difference has no sign.
                    WriteCase{"zero", 0, 2, '.', "0.00", "0.00"},
                    WriteCase{"decimal_comma", -123405, 2, ',', "-1234,05", "-1234,05"},
                    WriteCase{"whole_number", 1500, 0, '.', "1500", "+1500"},
                    WriteCase{"whole_zero", 0, 0, '.', "0", "0"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

}  // namespace

namespace {

// The one reader of shown numbers, which the amounts above and the formula lines' numbers share:
// digits, decimals and how many digits, as the text writes them.
TEST(ReadShownDecimal, KeepsTheDigitsAndTheirPlaces) {
    // Fails the test when the reader refuses the text, then returns a default ShownDecimal so the
    // checks below still run.
    const auto read = [](std::string_view text) {
        const std::optional<pay::ShownDecimal> number = pay::read_shown_decimal(text);
        EXPECT_TRUE(number.has_value()) << text;
        return number.value_or(pay::ShownDecimal{});
    };
    const pay::ShownDecimal negative = read("-12.50");
    EXPECT_TRUE(negative.digits == -1250);
    EXPECT_EQ(negative.decimals, 2);
    // Four digits for "-12.50": neither the sign nor the separator is counted.
    EXPECT_EQ(negative.digit_count, 4U);
    // The comma serves as the separator here, so "1,5" keeps digits 15 with one decimal.
    const pay::ShownDecimal comma = read("1,5");
    EXPECT_TRUE(comma.digits == 15);
    EXPECT_EQ(comma.decimals, 1);
    // Forty digits: all counted, the first thirty kept, none of them decimals.
    const pay::ShownDecimal long_number = read(std::string(40, '9'));
    // The count takes in all forty digits, though only the first thirty are kept.
    EXPECT_EQ(long_number.digit_count, 40U);
    EXPECT_EQ(long_number.decimals, 0);
    // Refused texts: empty, a sign alone, a separator first or last, two separators, an inner
    // space, a minus sign that is not the ASCII hyphen, and a rate label.
    for (const std::string_view text : {"", "-", ".5", "5.", "1.2.3", "1 000", "−5", "25 %"}) {
        EXPECT_FALSE(pay::read_shown_decimal(text).has_value()) << text;
    }
}

}  // namespace
