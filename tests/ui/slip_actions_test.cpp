// Print, save as PDF and copy as text: reached by their shortcuts and the context menu, with
// the print and file dialogs injected; nothing to print before the first computation.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

#include "accessibility_spy.h"
#include "gui_test_support.h"
#include "pay/explanation.h"
#include "pay/slip_fields.h"
#include "print/qt_text.h"
#include "wording/catalogue.h"

using gui_test::qt_text;
using gui_test::ShownWindow;

namespace {

// Taken from the wording catalogue, so it matches the window's refusal text word for word.
const QString nothing_to_print = print::qt_text(wording::nothing_computed_text());
// These are the context menu entries as a screen reader names them; the menu test compares them
// exactly.
const QString print_name = QStringLiteral("طباعة البيان");
const QString save_name = QStringLiteral("حفظ البيان بصيغة المستندات المحمولة");
const QString copy_name = QStringLiteral("نسخ البيان نصا");
const QString compare_name = QStringLiteral("مقارنة");

// Scale 9, rank 1, zone C, no special charges, 2 children, 3 dependents, member: 235 points, a
// yearly pay of 45687.42 and a monthly pay of 3807.29.
void compute_worked_slip(ShownWindow& shown) {
    shown.pick_worked_slip();
    shown.press_ok();
}

// Sends the shortcut to the focused widget, as a user's key press would reach it, and falls back
// to the window when nothing has focus.
void press(ShownWindow& shown, const QKeySequence& keys) {
    QWidget* target = shown.window().focusWidget();
    QTest::keySequence(target != nullptr ? target : &shown.window(), keys);
}

// Returns the first five bytes, or nothing if the file cannot be opened, so a missing file fails a
// "%PDF-" check without any error of its own.
QByteArray file_start(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(5) : QByteArray();
}

}  // namespace

// Registered so that QContextMenuEvent::Reason can be a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(QContextMenuEvent::Reason)

class SlipActionsTest : public QObject {
    Q_OBJECT

  private slots:
    // Every file path the tests hand out lies inside this folder, so an invalid folder makes all
    // of them meaningless.
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void cleanup() {
        QVERIFY2(guard_.take_unexpected().isEmpty(), "an unexpected modal window opened");
    }

    void before_the_first_computation_there_is_nothing_to_print_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("print") << QKeySequence(QStringLiteral("Ctrl+P"));
        QTest::newRow("save as PDF") << QKeySequence(QStringLiteral("Ctrl+Shift+S"));
        QTest::newRow("copy as text") << QKeySequence(QStringLiteral("Ctrl+Shift+C"));
    }
    void before_the_first_computation_there_is_nothing_to_print() {
        QFETCH(QKeySequence, keys);
        ShownWindow shown(gui_test::arabic_catalogue());
        // The answers are set so that a dialog reached by mistake would write a file, which the
        // checks at the end would then see.
        shown.pdf_path_answer = dir_.filePath(QStringLiteral("never.pdf"));
        shown.print_to_file = dir_.filePath(QStringLiteral("never-printed.pdf"));
        // The clipboard is seeded, so "before" still being there shows that the copy put nothing
        // on it.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // A refused press computes nothing either.
        shown.press_ok();
        // The refused press's own message is dropped, so only the shortcut's message is counted.
        shown.messages.clear();

        press(shown, keys);
        QCOMPARE(shown.messages.size(), std::size_t{1});
        QCOMPARE(shown.messages.front().title, QStringLiteral("Velnaro"));
        QCOMPARE(shown.messages.front().text, nothing_to_print);
        QCOMPARE(shown.print_dialogs, 0);
        QVERIFY(shown.suggested_pdf_paths.isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QVERIFY(!QFile::exists(shown.pdf_path_answer));
        QVERIFY(!QFile::exists(shown.print_to_file));
    }

    void copy_puts_a_line_per_amount_on_the_clipboard() {
        ShownWindow shown(gui_test::arabic_catalogue());
        compute_worked_slip(shown);
        press(shown, QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        // What the page says above the amounts, then, after a blank line, the amounts.
        const QStringList sections =
            QGuiApplication::clipboard()->text().split(QStringLiteral("\n\n"));
        QCOMPARE(sections.size(), 2);
        const QStringList lines = sections[1].split('\n', Qt::SkipEmptyParts);
        // Empty parts are skipped, so a trailing newline does not add to the 21 amount lines.
        QCOMPARE(lines.size(), 21);
        // The first and last lines carry the worked slip's 235.00 points and its 3807.29 monthly
        // pay.
        QCOMPARE(lines.front(), QStringLiteral("النقطة الاستدلالية\t235.00"));
        QVERIFY(lines.contains(QStringLiteral("الصندوق التعاضدي المستقل\t1500")));
        QVERIFY(lines.contains(QStringLiteral("النسبة المطبقة\t10 %")));
        QCOMPARE(lines.back(), QStringLiteral("الأجرة الشهرية\t3807.29"));
        QVERIFY(shown.messages.empty());
        // Each amount is named without the stretching strokes of the window's captions, so that
        // a search for a caption's plain word finds it.
        for (const pay::SlipFieldInfo& info : pay::slip_fields) {
            // U+0640, the Arabic tatweel, is removed and the spaces are collapsed, then a tab is
            // added; some line must start with each field's plain label followed by that tab.
            const QString plain =
                qt_text(info.label).remove(QChar(0x0640)).simplified() + QLatin1Char('\t');
            QVERIFY2(std::any_of(lines.begin(), lines.end(),
                                 [&](const QString& line) { return line.startsWith(plain); }),
                     qPrintable(plain));
        }
        QVERIFY(!QGuiApplication::clipboard()->text().contains(QChar(0x0640)));
    }

    // The copy says when, under which rules and for which choices the slip was computed, as the
    // printed slip does: the window's clock, the rules in effect, the choices of the last OK.
    void copy_gives_the_date_rules_and_choices() {
        // The rules under raised have their own name and date, so the context line must show that
        // title, isolated in U+2068 and U+2069.
        const pay::PayRules raised = gui_test::raised_point_value_rules();
        ShownWindow shown(gui_test::arabic_catalogue(), QStringLiteral("."), raised);
        compute_worked_slip(shown);
        // A choice changed after OK is not what the slip was computed for.
        gui_test::pick_with_keys(shown.list("Combo3"), 0);
        press(shown, QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        // value(0) yields an empty section rather than failing when the text has no blank line.
        const QStringList context = QGuiApplication::clipboard()
                                        ->text()
                                        .split(QStringLiteral("\n\n"))
                                        .value(0)
                                        .split(QLatin1Char('\n'));
        // The date is compared exactly, so it must come from the window's clock as ShownWindow
        // sets it up, not from the system time.
        QCOMPARE(
            context,
            (QStringList{
                QStringLiteral("تاريخ الطبع\t2026-03-14 09:26"),
                QStringLiteral("قواعد الأجرة\t\u2068Raised point value (2027-01-01)\u2069"),
                QStringLiteral("الاختيارات"), QStringLiteral("السلم أو الدرجة\t9 / الدرجة الثالثة"),
                QStringLiteral("الرتبة\t1"), QStringLiteral("المنطقة\tج"),
                QStringLiteral("الأعباء الخاصة\tلا"), QStringLiteral("التعويضات العائلية\t2"),
                QStringLiteral("الأشخص المتكفل بهم\t3"), QStringLiteral("التعاضديات\tنعم")}));
    }

    // Copying says so for a moment, without taking the focus, and to screen readers.
    void copy_is_confirmed_without_taking_the_focus() {
        ShownWindow shown(gui_test::arabic_catalogue());
        compute_worked_slip(shown);
        QLineEdit& field = shown.field("Text20");
        // The focus is put on Text20 first, so the check can show that the confirmation leaves it
        // there.
        field.setFocus(Qt::TabFocusReason);
        // The spy records accessibility events from this point on, so only events caused by the
        // copy are seen.
        gui_test::AccessibilitySpy spy;
        press(shown, QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        const QString sentence = QStringLiteral("نُسخ البيان إلى الحافظة");
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), sentence);
        QCOMPARE(QApplication::focusWidget(), &field);
        QVERIFY(shown.window().isActiveWindow());
        // The confirmation must also be sent as an accessibility Alert whose name is the same
        // sentence.
        const auto alerts = spy.of_type(QAccessible::Alert);
        QVERIFY(std::any_of(alerts.begin(), alerts.end(),
                            [&](const auto& alert) { return alert.name == sentence; }));
        QVERIFY(shown.messages.empty());
        // It goes by itself.
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 5000);
        QCOMPARE(QApplication::focusWidget(), &field);
    }

    void save_suggests_a_dated_name_and_writes_the_file() {
        ShownWindow shown(gui_test::arabic_catalogue());
        compute_worked_slip(shown);
        shown.pdf_path_answer = dir_.filePath(QStringLiteral("saved.pdf"));
        press(shown, QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        // Exactly one suggestion, whose file name carries the date of the window's clock,
        // 2026-03-14.
        QCOMPARE(shown.suggested_pdf_paths.size(), 1);
        QVERIFY2(shown.suggested_pdf_paths.front().endsWith(
                     QStringLiteral("/velnaro-slip-2026-03-14.pdf")),
                 qPrintable(shown.suggested_pdf_paths.front()));
        QCOMPARE(file_start(shown.pdf_path_answer), QByteArray("%PDF-"));
        // One short message says the file was written, naming it as an isolate.
        QCOMPARE(shown.messages.size(), std::size_t{1});
        QCOMPARE(shown.messages.front().title, QStringLiteral("Velnaro"));
        // The path uses native separators and is wrapped in U+2068 and U+2069, so it keeps its
        // left-to-right order in the Arabic message.
        const QString isolated_path =
            QChar(0x2068) + QDir::toNativeSeparators(shown.pdf_path_answer) + QChar(0x2069);
        QVERIFY2(shown.messages.front().text.contains(isolated_path),
                 qPrintable(shown.messages.front().text));
        QVERIFY(shown.messages.front().text.contains(QStringLiteral("saved")));
    }

    void a_cancelled_save_writes_nothing() {
        ShownWindow shown(gui_test::arabic_catalogue());
        compute_worked_slip(shown);
        // No answer is set, so the save dialog counts as cancelled: a path is suggested, but no
        // file is written and no message appears.
        press(shown, QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        QCOMPARE(shown.suggested_pdf_paths.size(), 1);
        QVERIFY(shown.messages.empty());
    }

    void a_failed_save_says_so_in_one_message() {
        ShownWindow shown(gui_test::arabic_catalogue());
        compute_worked_slip(shown);
        // The folder does not exist, so writing the file fails.
        shown.pdf_path_answer = dir_.filePath(QStringLiteral("no-such-folder/slip.pdf"));
        press(shown, QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        QCOMPARE(shown.messages.size(), std::size_t{1});
        QCOMPARE(shown.messages.front().title, QStringLiteral("Velnaro"));
        QVERIFY(shown.messages.front().text.startsWith(QStringLiteral("تعذر حفظ الملف")));
        // The failure is reported in a single line with no line breaks.
        QVERIFY(!shown.messages.front().text.contains('\n'));
        // The Latin path keeps its order inside the Arabic sentence.
        const QString isolated_path =
            QChar(0x2068) + QDir::toNativeSeparators(shown.pdf_path_answer) + QChar(0x2069);
        QVERIFY2(shown.messages.front().text.contains(isolated_path),
                 qPrintable(shown.messages.front().text));
        QVERIFY(!QFile::exists(shown.pdf_path_answer));
    }

    void print_goes_through_the_print_dialog_data() {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("printed") << true;
        QTest::newRow("cancelled") << false;
    }
    void print_goes_through_the_print_dialog() {
        QFETCH(bool, accepted);
        ShownWindow shown(gui_test::arabic_catalogue());
        compute_worked_slip(shown);
        // Each row gets its own file name, so the cancelled row cannot see the printed row's file.
        const QString printed =
            dir_.filePath(QStringLiteral("printed-%1.pdf").arg(accepted ? 1 : 0));
        // An empty print_to_file stands for the print dialog being cancelled.
        shown.print_to_file = accepted ? printed : QString();
        press(shown, QKeySequence(QStringLiteral("Ctrl+P")));
        QCOMPARE(shown.print_dialogs, 1);
        // The dialog opens in both rows; only an accepted one leaves a PDF behind.
        QCOMPARE(QFile::exists(printed), accepted);
        if (accepted) {
            QCOMPARE(file_start(printed), QByteArray("%PDF-"));
        }
        QVERIFY(shown.messages.empty());
    }

    void the_context_menu_offers_the_actions_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("field");
        QTest::addColumn<QContextMenuEvent::Reason>("reason");
        const auto mouse = QContextMenuEvent::Mouse;
        // The fields column is true for Text2 and Text15, whose own entries come before the
        // slip's, and false for the panels and the row label.
        QTest::newRow("result field") << QStringLiteral("Text2") << true << mouse;
        QTest::newRow("result field, menu key")
            << QStringLiteral("Text2") << true << QContextMenuEvent::Keyboard;
        QTest::newRow("total field") << QStringLiteral("Text15") << true << mouse;
        QTest::newRow("result panel") << QStringLiteral("Label28") << false << mouse;
        QTest::newRow("choice panel") << QStringLiteral("Label31") << false << mouse;
        QTest::newRow("row label on its panel") << QStringLiteral("Label6") << false << mouse;
    }
    void the_context_menu_offers_the_actions() {
        QFETCH(QString, control);
        QFETCH(bool, field);
        QFETCH(QContextMenuEvent::Reason, reason);
        ShownWindow shown(gui_test::arabic_catalogue());
        compute_worked_slip(shown);
        // Only direct children of the window are searched, so a control of the same name deeper in
        // the tree is not found.
        auto* target = shown.window().findChild<QWidget*>(control, Qt::FindDirectChildrenOnly);
        QVERIFY(target != nullptr);

        QStringList entries;
        bool opened = false;
        // Runs in the menu's own event loop: reads the entries as a screen reader does, then
        // picks "save" with the keyboard.
        QTimer::singleShot(0, &shown.window(), [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                return;
            }
            opened = true;
            QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(menu);
            for (int i = 0; readable != nullptr && i < readable->childCount(); ++i) {
                entries << readable->child(i)->text(QAccessible::Name);
            }
            for (QAction* action : menu->actions()) {
                if (action->text() == save_name) {
                    menu->setActiveAction(action);
                }
            }
            // Return activates the save entry, which closes the menu and makes the single
            // suggested path checked at the end.
            QTest::keyClick(menu, Qt::Key_Return);
        });
        if (reason == QContextMenuEvent::Keyboard) {
            // A menu opened by the keyboard opens on the focused widget, so the target takes the
            // focus first.
            target->setFocus(Qt::TabFocusReason);
        }
        const QPoint at = target->rect().center();
        QContextMenuEvent event(reason, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);

        // opened stays false if no popup was active when the timer fired.
        QVERIFY(opened);
        // The slip's entries, then the comparison, each once.
        const QStringList ours{print_name, save_name, copy_name, compare_name};
        QStringList named = entries;
        // Only the slip's entries are kept, in the order they were read; matching ours exactly
        // proves each is present once and in this order.
        named.removeIf([&](const QString& entry) { return !ours.contains(entry); });
        QVERIFY2(named == ours, qPrintable(entries.join(QStringLiteral(" | "))));
        // A field keeps its own entries (copy, select all) above the slip's.
        QCOMPARE(entries.indexOf(print_name) > 0, field);
        QCOMPARE(shown.suggested_pdf_paths.size(), 1);
    }

    void the_actions_take_no_focus_and_leave_the_results() {
        ShownWindow shown(gui_test::arabic_catalogue());
        compute_worked_slip(shown);
        const QStringList before = shown.result_texts();
        // The focus is put on Combo1, so the check can show that neither the copy nor the save
        // moves it.
        shown.list("Combo1").setFocus(Qt::OtherFocusReason);
        press(shown, QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        // Clearing the answer cancels the save, so no message or dialog is left behind to take the
        // focus.
        shown.pdf_path_answer.clear();
        press(shown, QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        QCOMPARE(gui_test::focused_control(shown.window()), QStringLiteral("Combo1"));
        QCOMPARE(shown.result_texts(), before);
    }

  private:
    gui_test::ModalGuard guard_;
    // The folder is removed when the test object is destroyed, after all test functions have run.
    QTemporaryDir dir_;
};

// Defines main so that it runs this test object.
VELNARO_GUI_TEST_MAIN(SlipActionsTest)

#include "slip_actions_test.moc"
