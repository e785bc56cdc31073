/*
 * Gives a form three slip actions, print, save as PDF and copy as text, each with a window-wide
 * shortcut, plus the dialog helpers they can use. SlipActions creates the actions on the form and
 * connects each to a method that first asks current_slip for the slip content. When the session
 * has computed nothing, current_slip shows a message and the action stops. Printer and file
 * prompts, messages, the clock, the decimal separator and the catalogue all come from
 * SlipActionOptions. add_actions_to_field_menu appends the same actions to a line edit's context
 * menu.
 */
#include "ui/slip_actions.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QToolTip>
#include <memory>
#include <utility>

#include "pay/pay_session.h"
#include "print/bidi_text.h"
#include "print/qt_text.h"
#include "print/slip_pdf.h"
#include "ui/announcement.h"
#include "ui/application.h"
#include "ui/file_dialog_words.h"
#include "ui/form_language.h"
#include "wording/catalogue.h"

namespace ui {

using print::lay_out_slip_page;
using print::paint_page;
using print::qt_text;
using print::set_slip_page_layout;
using print::slip_as_text;
using print::slip_content;
using print::SlipContent;
using print::write_slip_pdf;

// Outside the anonymous namespace, so it has external linkage; current_slip shows it when nothing
// has been computed.
const std::string_view nothing_to_print_text = wording::nothing_computed_text();
// The sentence copy_text hands to confirm once the clipboard holds the slip.
const std::string_view slip_copied_text = "نُسخ البيان إلى الحافظة";

namespace {

// Arabic source captions: make_action shows them through qt_text as they stand, while ask_pdf_file
// passes save_pdf_caption through shown_text for its dialog title.
constexpr std::string_view print_caption = "طباعة البيان";
constexpr std::string_view save_pdf_caption = "حفظ البيان بصيغة المستندات المحمولة";
constexpr std::string_view copy_caption = "نسخ البيان نصا";
constexpr std::string_view cannot_save_text = "تعذر حفظ الملف";
constexpr std::string_view cannot_print_text = "تعذرت الطباعة";
// The pattern in brackets is read by the file dialog, not by the user.
constexpr std::string_view saved_pdf_text = "حُفظ البيان في الملف:";
// Long enough to read a few words, short enough not to linger over the results.
constexpr int confirmation_ms = 2500;

// A small place at the middle of the window: where the confirmation shows.
QRect middle_of(const QWidget& form) {
    // A 2x2 rect centred on the form. It is the Announcement's place, and its centre anchors the
    // tooltip in confirm.
    QRect middle(QPoint(0, 0), QSize(2, 2));
    middle.moveCenter(form.rect().center());
    return middle;
}

QAction* make_action(QWidget& form, std::string_view caption, const char* name,
                     const QKeySequence& keys) {
    auto* action = new QAction(qt_text(caption), &form);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    // The keys work anywhere in the form's window, not only while one particular widget has focus.
    action->setShortcutContext(Qt::WindowShortcut);
    // Menus show the shortcut beside the entry.
    action->setShortcutVisibleInContextMenu(true);
    // Adding the action to the form makes its shortcut active there; the form is also its QObject
    // parent.
    form.addAction(action);
    return action;
}

}  // namespace

bool show_print_dialog(QWidget& parent, QPrinter& printer, const language::Catalogue& catalogue) {
    // The file the dialog may print to is asked for in a file dialog of its own.
    const FileDialogWording wording(catalogue);
    // The caller has already set up the printer; accepting the dialog stores the user's choices
    // back into it.
    QPrintDialog dialog(&printer, &parent);
    return dialog.exec() == QDialog::Accepted;
}

QString ask_pdf_file(QWidget& parent, const QString& suggested_path,
                     const language::Catalogue& catalogue) {
    // Qt's own dialog: a system one would list the files in the system's words, not ours.
    const std::unique_ptr<QFileDialog> dialog = pdf_file_dialog(
        parent, shown_text(catalogue, qt_text(save_pdf_caption)), suggested_path, catalogue);
    // An empty path stands for a cancelled dialog, as save_pdf expects of its ask_pdf_path
    // callback.
    return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
}

QString slip_file_name(const QDate& date) {
    // The date in ISO form, year-month-day, so saved slips sort by date in a file listing.
    return QStringLiteral("velnaro-slip-%1.pdf").arg(date.toString(Qt::ISODate));
}

SlipActions::SlipActions(QWidget& form, const pay::PaySession& session, SlipActionOptions options)
    : form_(form),
      session_(session),
      options_(std::move(options)),
      print_(
          make_action(form, print_caption, "print_slip", QKeySequence(QStringLiteral("Ctrl+P")))),
      save_pdf_(make_action(form, save_pdf_caption, "save_slip_pdf",
                            QKeySequence(QStringLiteral("Ctrl+Shift+S")))),
      copy_(make_action(form, copy_caption, "copy_slip_text",
                        QKeySequence(QStringLiteral("Ctrl+Shift+C")))),
      announcement_(new Announcement(form, middle_of(form))) {
    // Each lambda captures this; with &form as the context object, the connections end when the
    // form is destroyed.
    QObject::connect(print_, &QAction::triggered, &form, [this] { print(); });
    QObject::connect(save_pdf_, &QAction::triggered, &form, [this] { save_pdf(); });
    QObject::connect(copy_, &QAction::triggered, &form, [this] { copy_text(); });
}

std::optional<SlipContent> SlipActions::current_slip() {
    // With nothing computed, the user is told, and the caller gets nullopt so no dialog opens.
    if (!session_.computed_inputs()) {
        options_.present_message(form_,
                                 {qt_text(application_title), qt_text(nothing_to_print_text)});
        return std::nullopt;
    }
    // Built afresh for each action from the session's current state, with options_.now() as the
    // time it is printed.
    return slip_content(session_, options_.decimal_separator, options_.now(), options_.catalogue);
}

void SlipActions::print() {
    const std::optional<SlipContent> slip = current_slip();
    if (!slip) {
        return;
    }
    // HighResolution makes the painter work at the printer's resolution rather than the screen's.
    QPrinter printer(QPrinter::HighResolution);
    // The slip's page layout is set before the printer is asked for, so the dialog starts from it.
    set_slip_page_layout(printer);
    printer.setDocName(qt_text(application_title));
    // Cancelling the printer prompt ends the action without a message.
    if (!options_.ask_printer(form_, printer, options_.catalogue)) {
        return;
    }
    QPainter painter;
    // When begin fails, the user gets a message instead of an empty job.
    if (!painter.begin(&printer)) {
        options_.present_message(form_, {qt_text(application_title), qt_text(cannot_print_text)});
        return;
    }
    paint_page(painter, printer, lay_out_slip_page(*slip));
    // end() finishes the page and sends the job to the printer.
    painter.end();
}

void SlipActions::save_pdf() {
    const std::optional<SlipContent> slip = current_slip();
    if (!slip) {
        return;
    }
    // The suggested file sits in the user's documents folder and is named after the slip's printed
    // date.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString suggested = QDir(folder).filePath(slip_file_name(slip->printed_at.date()));
    const QString path = options_.ask_pdf_path(form_, suggested, options_.catalogue);
    if (path.isEmpty()) {
        return;
    }
    const QString error = write_slip_pdf(path, *slip);
    const QString file = print::isolated(QDir::toNativeSeparators(path));
    // A non-empty error means the file was not written; the message names the file and the
    // writer's error.
    if (!error.isEmpty()) {
        options_.present_message(form_, {qt_text(application_title),
                                         qt_text(cannot_save_text) + QStringLiteral(" ") + file +
                                             QStringLiteral(": ") + print::isolated(error)});
        return;
    }
    // Writing a file shows nothing by itself: say where it went.
    options_.present_message(
        form_, {qt_text(application_title), qt_text(saved_pdf_text) + QStringLiteral(" ") + file});
}

void SlipActions::copy_text() {
    if (const std::optional<SlipContent> slip = current_slip()) {
        // slip_as_text gives the plain-text form of the same content that print and save_pdf use.
        QGuiApplication::clipboard()->setText(slip_as_text(*slip));
        // Copying shows nothing by itself.
        confirm(qt_text(slip_copied_text));
    }
}

void SlipActions::confirm(const QString& sentence) {
    // A tooltip takes no focus and goes on the next key, click or after a moment.
    QToolTip::showText(form_.mapToGlobal(middle_of(form_).center()), sentence, &form_, {},
                       confirmation_ms);
    announcement_->say(sentence);
}

void add_actions_to_field_menu(QLineEdit& field, const QList<QAction*>& actions) {
    // CustomContextMenu replaces the field's default menu with the lambda below, which rebuilds
    // the standard menu on each request.
    field.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&field, &QWidget::customContextMenuRequested, &field,
                     [&field, actions](const QPoint& at) {
                         // The unique_ptr deletes the menu once exec returns and the lambda ends.
                         const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
                         // The field reads its amount left to right; its menu reads right to left.
                         menu->setLayoutDirection(Qt::RightToLeft);
                         // The separator sets the slip actions apart from the field's own editing
                         // entries.
                         menu->addSeparator();
                         menu->addActions(actions);
                         menu->exec(field.mapToGlobal(at));
                     });
}

}  // namespace ui
