/*
 * Turns each row of a staff CSV into one pay-slip page of a PDF, writing pages as rows are read.
 * The header is read first to find the optional name and id columns. Each row's resolved choices
 * are pressed into a fresh pay session, viewed once, and laid out in the first language; when a
 * second catalogue is set, the page is paired with a layout in that language too. Faulty rows are
 * reported and skipped, and a write error stops the run at once. The output is committed only
 * after every row is read and the PDF is finished.
 */
#include "slips/slips_run.h"

#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "pay/pay_session.h"
#include "pay/slip_view.h"
#include "print/qt_text.h"
#include "print/slip_page.h"
#include "print/slip_pdf.h"
#include "print/stream_device.h"
#include "staff/batch_input.h"
#include "staff/choice_aliases.h"
#include "staff/csv_reader.h"
#include "staff/messages.h"
#include "staff/output_file.h"
#include "staff/refusal_text.h"
#include "staff/staff_rows.h"

namespace slips {
namespace {

using print::qt_text;

// The window's decimal separator is the user's; the slips of a pay office use velnaro-calc's.
constexpr std::string_view separator = ".";

// Optional columns that say whose slip it is, with their captions on the page.
struct HeadingColumn {
    std::string_view name;
    // Used as the key into the catalogue's "print" texts, so the page shows it in the run's
    // language.
    std::string_view caption;
    // An id is shown left to right whatever the page's direction; a name keeps the direction of
    // its own text.
    print::ValueReading reading;
};
constexpr std::array<HeadingColumn, 2> heading_columns{{
    {"name", "الاسم", print::ValueReading::own_direction},
    {"id", "الرقم", print::ValueReading::left_to_right},
}};

// Clears the terminal's progress line, when there is one, so that the message that follows starts
// on a clean line.
void clear_progress(const SlipsRun& run) {
    if (run.before_message) {
        run.before_message();
    }
}

}  // namespace

staff::ExitStatus write_slips(std::istream& input, const SlipsRun& run, std::ostream& err) {
    // Every failing return goes through this: the progress line is cleared, the message is
    // reported, and the status is passed back.
    const auto report = [&](staff::ExitStatus status, const std::string& message) {
        clear_progress(run);
        staff::report(err, staff::slips_program, message);
        return status;
    };
    staff::CsvReader reader(input);
    auto read = staff::read_header(reader, {.input_name = run.input_name});
    if (auto* refused = std::get_if<staff::HeaderRefusal>(&read)) {
        return report(refused->status, refused->message);
    }
    const staff::BatchHeader& header = std::get<staff::BatchHeader>(read);
    struct Heading {
        std::size_t place;
        QString caption;
        print::ValueReading reading;
    };
    std::vector<Heading> headings;
    // A header with neither column gives no headings. Each column that is found keeps its place in
    // the record for the rows below.
    for (const HeadingColumn& column : heading_columns) {
        if (const auto place = header.column(column.name)) {
            headings.push_back(
                {*place, run.catalogue.text("print", column.caption), column.reading});
        }
    }

    const std::string& output_name = run.output;
    // A device or a pipe is written in place: what went to it before a failure is there.
    const std::string kept =
        staff::OutputFile::replaces(output_name) ? " left as it was" : " holds an unfinished PDF";
    // The OutputFile lives in `opened` until this function returns, so `output` stays valid
    // through the row loop.
    auto opened = staff::OutputFile::open(output_name);
    if (const auto* refused = std::get_if<std::string>(&opened)) {
        return report(staff::ExitStatus::io_failure, *refused);
    }
    staff::OutputFile& output = *std::get<std::unique_ptr<staff::OutputFile>>(opened);
    // Until the output is committed, an early return leaves the named file as it was.
    print::StreamDevice device(output.stream());
    print::SlipPdfWriter file(device);
    const auto cannot_write = [&](int error) {
        return report(staff::ExitStatus::io_failure, staff::cannot_write(output_name, error));
    };
    std::size_t rows = 0;
    std::size_t failed = 0;
    // Set only by a write error inside the row callback, whose false return ends the row loop.
    std::optional<staff::ExitStatus> stopped;
    staff::for_each_staff_row(
        reader, header, staff::RowReading::resolved, run.rules, [&](const staff::StaffRow& row) {
            const staff::CsvRecord& record = row.record;
            ++rows;
            std::string error = row.fault;
            // A new session for each row, so no choice from an earlier row carries over. It is
            // reset on a refusal, so only a pressed session reaches a page.
            std::optional<pay::PaySession> window;
            if (row.choices) {
                if (auto refused =
                        staff::press_resolved(*row.choices, window.emplace(separator, run.rules))) {
                    error = std::move(*refused);
                    window.reset();
                }
            }
            // The error is either the row's own fault from reading or the refusal from pressing
            // its choices.
            if (!error.empty()) {
                ++failed;
                // A row's text may hold control characters: they are shown, never sent to the
                // terminal.
                clear_progress(run);
                staff::report(err, staff::slips_program,
                              "line " + std::to_string(record.line) + ": " + error);
            } else {
                // One view of the slip serves the page in each of its languages.
                const pay::SlipView view = pay::view_slip(*window, pay::ViewDetail::explained);
                print::SlipContent content =
                    print::slip_content(view, qt_text(separator), run.printed_at, run.catalogue);
                for (const Heading& heading : headings) {
                    const std::string& value = record.fields[heading.place];
                    // An empty cell adds no heading line to that row's page.
                    if (!value.empty()) {
                        content.headings.push_back(
                            {heading.caption, qt_text(value), heading.reading});
                    }
                }
                if (run.second_catalogue) {
                    print::SlipContent second = print::slip_content(
                        view, qt_text(separator), run.printed_at, *run.second_catalogue);
                    // The second layout shows the same values; only the captions are looked up
                    // again in the second catalogue.
                    second.headings = content.headings;
                    for (print::SlipHeading& heading : second.headings) {
                        heading.caption =
                            run.second_catalogue->text("print", heading.caption.toStdString());
                    }
                    print::pair_languages(content, second);
                }
                file.add_page(content);
                // A full disk stops the run at once: no page after it could be kept.
                if (output.error() != 0) {
                    stopped = cannot_write(output.error());
                    return false;
                }
                if (run.progress) {
                    run.progress(static_cast<std::size_t>(file.pages()));
                }
            }
            return true;
        });
    if (stopped) {
        return *stopped;
    }

    // Checked after the loop, even when pages were written. The output is not committed, so a file
    // that would be replaced stays as it was.
    if (reader.read_failed()) {
        return report(
            staff::ExitStatus::io_failure,
            staff::cannot_read(run.input_name, reader.read_error()) + "; " + output_name + kept);
    }
    // With no page, an input without rows is a usage error, and one whose rows all failed (say 3
    // of 3) is a row error.
    if (file.pages() == 0) {
        return report(rows == 0 ? staff::ExitStatus::usage : staff::ExitStatus::row_errors,
                      (rows == 0 ? run.input_name + " has no rows" : "no row could be computed") +
                          "; " + output_name + " left as it was");
    }
    if (!file.finish()) {
        // Finishing can fail without the stream holding an error number; EIO is reported then.
        return cannot_write(output.error() != 0 ? output.error() : EIO);
    }
    if (const int error = output.commit(); error != 0) {
        return cannot_write(error);
    }
    if (output.interrupted_while_committing() != 0) {
        // Too late to keep the earlier file: the run stands, and the interrupt is told.
        clear_progress(run);
        staff::report(err, staff::slips_program,
                      staff::interrupted_as_replaced(output_name, "page"));
    }
    // Pages were made and committed, yet some rows failed: 2 faulty rows of 5 give "2 of 5 rows
    // have errors and no page".
    if (failed > 0) {
        return report(staff::ExitStatus::row_errors, std::to_string(failed) + " of " +
                                                         std::to_string(rows) +
                                                         " rows have errors and no page");
    }
    return staff::ExitStatus::ok;
}

}  // namespace slips
