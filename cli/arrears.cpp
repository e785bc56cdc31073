/*
 * Works out, for each staff row of a CSV batch, the pay due over a period of days against the pay
 * actually paid, and writes the row back with due, paid and arrears columns and an error column.
 * The period of each row is cut into months, and each month is cut into shares by the rule sets in
 * force over it. MonthlyPays computes a monthly pay once per rule set and choice combination and
 * keeps it, so repeated rows cost only lookups. ArrearsRows turns one resolved row into its sums
 * and, when a detail stream is given, one detail line per month. run_arrears streams the rows
 * through buffers and keeps the run's totals for arrears_summary_lines.
 */
#include "cli/arrears.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "cli/row_format.h"
#include "pay/monthly_arrears.h"
#include "pay/paired_sessions.h"
#include "pay/shown_units.h"
#include "pay/slip_view.h"
#include "staff/batch_input.h"
#include "staff/choice_aliases.h"
#include "staff/csv_reader.h"
#include "staff/messages.h"
#include "staff/refusal_text.h"
#include "staff/staff_rows.h"
#include "staff/utf8.h"

namespace cli {

using namespace staff;
namespace {

// "6033.13", "6033,1", "6033": an amount paid, in cents; none for anything else.
std::optional<std::int64_t> paid_cents(std::string_view text) {
    // Digits are read straight into cents. "6033,1" gives 6033 and then 60331 with one decimal,
    // and the padding below makes it 603310. "6033." and "6033.135" are refused, and so is any
    // sign, since a leading '-' leaves i at 0.
    std::int64_t cents = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // At most 12 whole digits are taken; a 13th refuses the text. With two decimals that is 14
        // digits at most, well inside std::int64_t.
        if (i >= 12) {
            return std::nullopt;
        }
        cents = cents * 10 + (text[i] - '0');
    }
    if (i == 0) {
        return std::nullopt;
    }
    int decimals = 0;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        // The loop stops after two decimals, so a third digit is left over and the check on i !=
        // text.size() below refuses it.
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9' && decimals < 2; ++i) {
            cents = cents * 10 + (text[i] - '0');
            ++decimals;
        }
        if (decimals == 0) {
            return std::nullopt;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    for (; decimals < 2; ++decimals) {
        cents *= 10;
    }
    return cents;
}

// The monthly pay of each combination of choices under each set, computed once each.
class MonthlyPays {
  public:
    // There is one slot per rule set and choice combination. Slot set * combination_count() +
    // combination holds either the cents or the refusal text; both are kept, so a refused
    // combination is not pressed again.
    explicit MonthlyPays(std::vector<const pay::PayRules*> rules)
        : rules_(std::move(rules)), cents_(rules_.size() * combination_count()) {}

    // The monthly pay in cents, or the refusal of the choices under set `set`.
    std::variant<std::int64_t, std::string> of(std::size_t set, const ResolvedChoices& choices) {
        // Slots stay empty until first asked for, so only the combinations that rows actually use
        // are computed.
        auto& known = cents_[set * combination_count() + choices.combination];
        if (!known) {
            pay::PairedSessions window(".", *rules_[set], nullptr);
            if (const auto refused = window.press_ok(choices.inputs(), choices.typed)) {
                known = describe(refused->refusal);
            } else {
                // view_ is reused on every call, so its storage is filled again rather than built
                // anew. A monthly pay text that shown_units cannot read counts as 0 cents.
                pay::view_slip(window.in_effect(), pay::ViewDetail::fields, view_);
                known = pay::shown_units(view_.field(pay::SlipField::monthly_pay).text).value_or(0);
            }
        }
        return *known;
    }

  private:
    std::vector<const pay::PayRules*> rules_;
    std::vector<std::optional<std::variant<std::int64_t, std::string>>> cents_;
    pay::SlipView view_;
};

// A row's period: the run's, cut by the row's from and to; or why it cannot be read.
std::variant<pay::DayRange, std::string> row_period(const CsvRecord& record,
                                                    const BatchHeader& header, pay::DayRange run) {
    // Starts from the run's period. A missing or empty from or to column leaves that bound as the
    // run's.
    pay::DayRange period = run;
    std::string fault;
    for (const auto& [name, day] :
         {std::pair{from_column, &period.first}, std::pair{to_column, &period.last}}) {
        const auto column = header.column(name);
        if (!column || record.fields[*column].empty()) {
            continue;
        }
        const std::string& text = record.fields[*column];
        const auto parsed = pay::parse_iso_day(text);
        // Faults of both columns are gathered, so a row with a bad from and a bad to reports both
        // at once.
        if (!parsed) {
            add_fault(fault, std::string(name) + " " + quoted_name(text) +
                                 " is not a day; expected YYYY-MM-DD");
        } else if (*parsed < run.first || *parsed > run.last) {
            add_fault(fault, std::string(name) + " " + text + " is outside the period " +
                                 pay::iso_day(run.first) + " to " + pay::iso_day(run.last));
        } else {
            *day = *parsed;
        }
    }
    // The order of the two days is checked only once both have been read without fault, because a
    // bad day would compare against the run's bound instead.
    if (fault.empty() && period.last < period.first) {
        fault =
            "from " + pay::iso_day(period.first) + " comes after to " + pay::iso_day(period.last);
    }
    if (!fault.empty()) {
        return fault;
    }
    return period;
}

std::string month_text(std::chrono::year_month month) {
    // Day 1 of the month written as a day, cut to its first seven characters, the year and the
    // month.
    return pay::iso_day(pay::Day{month / 1}).substr(0, 7);
}

class ArrearsRows {
  public:
    ArrearsRows(const BatchHeader& header, const BatchOptions& options,
                const ArrearsOptions& arrears)
        : header_(header), arrears_(arrears), pays_(all_rules(arrears)) {
        for (const staff::KnownRuleSet& set : *arrears.sets) {
            set_starts_.push_back(pay::day_of(set.rules.effective));
        }
        // Only the sets of a month's shares are read, each written first.
        monthly_.assign(set_starts_.size(), 0);
        paid_column_ = header.column(paid_monthly_pay_column);
        separator_ = options.decimal_comma ? ',' : '.';
    }

    struct RowArrears {
        std::int64_t due = 0;
        std::int64_t paid = 0;
    };

    // The row's sums, its detail lines appended to `detail`; or its error.
    std::variant<RowArrears, std::string> compute(const CsvRecord& record,
                                                  const ResolvedChoices& choices,
                                                  std::string& detail) {
        auto period = row_period(record, header_, arrears_.period);
        if (auto* fault = std::get_if<std::string>(&period)) {
            return std::move(*fault);
        }
        std::optional<std::int64_t> paid_monthly;
        if (paid_column_ && !record.fields[*paid_column_].empty()) {
            const std::string& text = record.fields[*paid_column_];
            paid_monthly = paid_cents(text);
            if (!paid_monthly) {
                return std::string(paid_monthly_pay_column) + " " + quoted_name(text) +
                       " is not an amount; expected one such as 6033.13";
            }
        }
        // This is the index that all_rules gives the paid rules, one past the last known set.
        const std::size_t paid_set = set_starts_.size();
        // An amount in the paid column of the row wins over the paid rules; only rows without one
        // have their paid pay computed.
        if (!paid_monthly) {
            auto cents = pays_.of(paid_set, choices);
            if (auto* refused = std::get_if<std::string>(&cents)) {
                return "under the paid rules, " + *refused;
            }
            paid_monthly = std::get<std::int64_t>(cents);
        }
        RowArrears sums;
        // The row's line is kept for append_detail, whose signature carries no record.
        line_ = record.line;
        // Each month is priced twice. The due amount comes from the monthly pay of every set
        // sharing that month, and the paid amount from the single paid monthly pay spread over the
        // same month.
        for (const pay::PeriodMonth& month : months_for(std::get<pay::DayRange>(period))) {
            std::string names;
            for (const pay::MonthShare& share : month.shares) {
                auto cents = pays_.of(share.set, choices);
                if (auto* refused = std::get_if<std::string>(&cents)) {
                    // The first refused set ends the row with its error, naming the set. Months
                    // already gone through stay out of the sums.
                    return "under " + (*arrears_.sets)[share.set].rules.name + ", " + *refused;
                }
                monthly_[share.set] = std::get<std::int64_t>(cents);
                if (arrears_.detail != nullptr) {
                    names += names.empty() ? "" : " + ";
                    names += (*arrears_.sets)[share.set].rules.name;
                }
            }
            // monthly_ is indexed by set, and only the slots of this month's shares were just
            // written. Slots of other sets may still hold an earlier row's pay.
            const std::int64_t due = pay::month_amount(month, monthly_);
            const std::int64_t paid = pay::month_amount(month, *paid_monthly);
            sums.due += due;
            sums.paid += paid;
            if (arrears_.detail != nullptr) {
                append_detail(month, names, due, paid, detail);
            }
        }
        return sums;
    }

  private:
    // Most rows share the run's period: their months are cut once.
    const std::vector<pay::PeriodMonth>& months_for(pay::DayRange period) {
        // The cached months are reused while the period has the same first and last day. The
        // returned reference stays valid only until a call with another period.
        if (!last_period_ || last_period_->first != period.first ||
            last_period_->last != period.last) {
            last_months_ = pay::months_of(period, set_starts_);
            last_period_ = period;
        }
        return last_months_;
    }

    static std::vector<const pay::PayRules*> all_rules(const ArrearsOptions& arrears) {
        std::vector<const pay::PayRules*> rules;
        for (const staff::KnownRuleSet& set : *arrears.sets) {
            rules.push_back(&set.rules);
        }
        rules.push_back(arrears.paid);
        return rules;
    }

    void append_detail(const pay::PeriodMonth& month, std::string_view names, std::int64_t due,
                       std::int64_t paid, std::string& detail) const {
        const char delimiter = header_.delimiter;
        // The detail columns are row, month, days and rules, followed by due, paid and arrears.
        // The rule set names are joined with " + " when a month falls under more than one set.
        for (const std::string& field : {std::to_string(line_), month_text(month.month),
                                         std::to_string(month.days), std::string(names)}) {
            append_csv_field(field, delimiter, detail);
            detail += delimiter;
        }
        append_csv_field(pay::units_text(due, 2, separator_), delimiter, detail);
        detail += delimiter;
        append_csv_field(pay::units_text(paid, 2, separator_), delimiter, detail);
        detail += delimiter;
        // The arrears are due minus paid. They may be negative, so difference_text writes them,
        // while units_text writes the amounts.
        append_csv_field(pay::difference_text(due - paid, 2, separator_), delimiter, detail);
        detail += '\n';
    }

    const BatchHeader& header_;
    const ArrearsOptions& arrears_;
    MonthlyPays pays_;
    std::vector<pay::Day> set_starts_;
    std::vector<std::int64_t> monthly_;
    std::optional<pay::DayRange> last_period_;
    std::vector<pay::PeriodMonth> last_months_;
    std::optional<std::size_t> paid_column_;
    char separator_ = '.';
    std::size_t line_ = 0;
};

void write_header(const BatchHeader& header, std::string& out) {
    // The input's own column names come first, quoted as needed. The fixed arrears column names
    // and the error column follow without quoting.
    for (const std::string& name : header.names) {
        append_csv_field(name, header.delimiter, out);
        out += header.delimiter;
    }
    for (const std::string_view name : arrears_columns) {
        out += name;
        out += header.delimiter;
    }
    out += error_column;
    out += '\n';
}

}  // namespace

ArrearsOutcome run_arrears(std::istream& input, std::ostream& output, const BatchOptions& options,
                           const ArrearsOptions& arrears) {
    ArrearsOutcome outcome;
    BatchOutcome& batch = outcome.batch;
    CsvReader reader(input);
    auto read = read_header(reader, {.input_name = options.input_name,
                                     .delimiter = options.delimiter,
                                     .decimal_comma_in_fields = options.decimal_comma});
    // A header that cannot be read ends the run with its status and message before anything is
    // written.
    if (auto* refused = std::get_if<HeaderRefusal>(&read)) {
        batch.status = refused->status;
        batch.message = std::move(refused->message);
        return outcome;
    }
    const BatchHeader& header = std::get<BatchHeader>(read);
    // An input column with the name of an added column would give the output two columns with one
    // name, so the run is refused.
    for (const std::string& name : header.names) {
        if (std::find(arrears_columns.begin(), arrears_columns.end(), name) !=
            arrears_columns.end()) {
            batch.status = ExitStatus::usage;
            batch.message =
                "input column " + quoted_name(name) + " has the name of an output column";
            return outcome;
        }
    }
    const char separator = options.decimal_comma ? ',' : '.';
    std::string buffer;
    if (options.byte_order_mark) {
        buffer += byte_order_mark;
    }
    write_header(header, buffer);
    std::string detail;
    if (arrears.detail != nullptr) {
        const char d = header.delimiter;
        detail = std::string("row") + d + "month" + d + "days" + d + "rules" + d + "due" + d +
                 "paid" + d + "arrears\n";
    }
    ArrearsRows rows(header, options, arrears);
    // One echoed field per column of the header. A short record gets empty fields, so every output
    // row has the same width.
    std::vector<std::string> echoed(header.map.width);
    for_each_staff_row(reader, header, RowReading::resolved, [&](const StaffRow& row) {
        const CsvRecord& record = row.record;
        ++batch.rows;
        std::string error = row.fault;
        std::array<std::string, arrears_columns.size()> added;
        // A row that failed to resolve keeps its fault and is not computed; its added columns stay
        // empty.
        if (error.empty()) {
            auto computed = rows.compute(record, *row.choices, detail);
            if (auto* fault = std::get_if<std::string>(&computed)) {
                error = std::move(*fault);
            } else {
                const auto sums = std::get<ArrearsRows::RowArrears>(computed);
                added = {pay::units_text(sums.due, 2, separator),
                         pay::units_text(sums.paid, 2, separator),
                         pay::difference_text(sums.due - sums.paid, 2, separator)};
                // The totals gather only rows that were computed without error.
                outcome.due += sums.due;
                outcome.paid += sums.paid;
                outcome.arrears += sums.due - sums.paid;
            }
        }
        for (std::size_t i = 0; i < header.map.width; ++i) {
            echoed[i] =
                i < record.fields.size() ? replace_invalid_utf8(record.fields[i]) : std::string();
            append_csv_field(echoed[i], header.delimiter, buffer);
            buffer += header.delimiter;
        }
        for (const std::string& value : added) {
            append_csv_field(value, header.delimiter, buffer);
            buffer += header.delimiter;
        }
        append_csv_field(escape_controls(error), header.delimiter, buffer);
        buffer += '\n';
        if (!error.empty()) {
            ++batch.failed_rows;
            // Every faulty row is counted, but only the first named_faulty_lines line numbers are
            // kept.
            if (batch.faulty_lines.size() < named_faulty_lines) {
                batch.faulty_lines.push_back(record.line);
            }
        }
        // The output is written in blocks of at least flush_size bytes. A failed write returns
        // false, which stops the reading of rows.
        if (buffer.size() >= flush_size) {
            output.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            buffer.clear();
            if (!output) {
                return false;
            }
        }
        // The detail stream is not checked here; run_batch_command in app.cpp reads its error once
        // the run ends.
        if (arrears.detail != nullptr && detail.size() >= flush_size) {
            arrears.detail->write(detail.data(), static_cast<std::streamsize>(detail.size()));
            detail.clear();
        }
        // The progress line is told every progress_rows rows, not on every row.
        if (options.progress && batch.rows % progress_rows == 0) {
            options.progress(batch.rows);
        }
        return true;
    });
    // Whatever is left in the buffers is written, and then both streams are flushed.
    // settle_outcome gets whether the output stream is still good.
    output.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    output.flush();
    if (arrears.detail != nullptr) {
        arrears.detail->write(detail.data(), static_cast<std::streamsize>(detail.size()));
        arrears.detail->flush();
    }
    settle_outcome(batch, static_cast<bool>(output), reader, options);
    return outcome;
}

std::vector<std::string> arrears_summary_lines(const ArrearsOutcome& outcome,
                                               const BatchOptions& options) {
    const BatchOutcome& batch = outcome.batch;
    const char separator = options.decimal_comma ? ',' : '.';
    // The sums cover only the rows that succeeded, which is why that count is given apart from the
    // rows read.
    const std::size_t succeeded = batch.rows - batch.failed_rows;
    return {options.input_name + ": " + rows_text(batch.rows) + " read, " +
                std::to_string(batch.failed_rows) + " with errors",
            "sums over the " + rows_text(succeeded) + " that succeeded: due " +
                pay::units_text(outcome.due, 2, separator) + ", paid " +
                pay::units_text(outcome.paid, 2, separator) + ", arrears " +
                pay::difference_text(outcome.arrears, 2, separator)};
}

}  // namespace cli
