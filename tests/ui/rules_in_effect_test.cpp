// The window with rules other than the built-in ones: the amounts it shows, an explanation, the
// slip it saves, the picture windows and its title follow the rules in effect.
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include "gui_test_support.h"
#include "pay/amount_format.h"
#include "pay/explanation.h"
#include "pay/pay_session.h"
#include "pay/rules.h"
#include "pay/slip_view.h"
#include "pdf_text.h"
#include "print/bidi_text.h"
#include "print/rule_set_text.h"
#include "ui/application.h"
#include "ui/explanation_window.h"
#include "worded_slip.h"

using gui_test::qt_text;
using gui_test::ShownWindow;

namespace {

// A session of `rules` that took the press of the worked slip, as the window takes it.
pay::PaySession worked_session(const pay::PayRules& rules, const QString& separator) {
    // The separator and the rules are the same ones the window is built with, so the texts match
    // what the window shows.
    pay::PaySession session(separator.toStdString(), rules);
    // A true result from press_ok means the inputs were refused. qFatal ends the run, because
    // every test below depends on this slip.
    if (session.press_ok(gui_test::worked_slip_inputs())) {
        qFatal("the worked slip was refused");
    }
    return session;
}

QLineEdit& field_of(ShownWindow& shown, pay::SlipField field) {
    // The result fields are indexed by the numeric value of the SlipField enum.
    return *shown.window().controls().result_fields[static_cast<std::size_t>(field)];
}

}  // namespace

class RulesInEffectTest : public QObject {
    Q_OBJECT

  private slots:
    // The saved-slip test writes into this directory, so it must have been created.
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void cleanup() {
        QVERIFY2(guard_.take_unexpected().isEmpty(), "an unexpected modal window opened");
        // Every handler given to guard_.expect must have been used by a window that opened.
        QCOMPARE(guard_.pending(), std::size_t{0});
    }

    void the_shown_amounts_are_those_of_the_rules_in_effect_data() {
        QTest::addColumn<QString>("separator");
        QTest::newRow("point") << QStringLiteral(".");
        QTest::newRow("comma") << QStringLiteral(",");
    }
    void the_shown_amounts_are_those_of_the_rules_in_effect() {
        QFETCH(QString, separator);
        // The window takes the raised rules in place of the built-in ones.
        ShownWindow shown(gui_test::arabic_catalogue(), separator, raised_);
        shown.pick_worked_slip();
        shown.press_ok();
        QCOMPARE(shown.messages.size(), std::size_t{0});
        const pay::PaySession expected = worked_session(raised_, separator);
        const pay::PaySession built_in = worked_session(pay::built_in_rules(), separator);
        for (const pay::SlipFieldInfo& info : pay::slip_fields) {
            // Every result field shows the text that a session under the same rules and separator
            // computes.
            QCOMPARE(field_of(shown, info.field).text(), qt_text(expected.text(info.field)));
        }
        // The raised point value reaches the base salary and the pay.
        for (const pay::SlipField field :
             {pay::SlipField::annual_base_salary, pay::SlipField::monthly_pay}) {
            // The check above would prove nothing if the raised rules gave the same texts as the
            // built-in ones; these two fields must differ.
            QVERIFY(expected.text(field) != built_in.text(field));
        }
    }

    void an_explanation_is_that_of_the_rules_in_effect() {
        ShownWindow shown(gui_test::arabic_catalogue(), QStringLiteral("."), raised_);
        shown.pick_worked_slip();
        shown.press_ok();
        constexpr pay::SlipField field = pay::SlipField::annual_base_salary;
        QString text;
        // The handler is registered before Shift+F1, because the explanation opens as a modal
        // window and its text is read while it is open.
        guard_.expect([&](QWidget& window) {
            if (auto* edit = window.findChild<QTextEdit*>(QStringLiteral("ExplanationText"))) {
                text = edit->toPlainText();
            }
        });
        QLineEdit& base_salary = field_of(shown, field);
        base_salary.setFocus(Qt::OtherFocusReason);
        // Shift+F1 on the focused field asks for that field's explanation.
        QTest::keyClick(&base_salary, Qt::Key_F1, Qt::ShiftModifier);
        const pay::PaySession expected = worked_session(raised_, QStringLiteral("."));
        const wording::Explanation explanation = worded_slip::explain_field(expected, field);
        // The field and its amount under the rules in effect, then how it was reached.
        QVERIFY2(text.startsWith(qt_text(explanation.name) + QStringLiteral(": ") +
                                 print::left_to_right(qt_text(expected.text(field)))),
                 qPrintable(text));
        QVERIFY2(text.contains(qt_text(explanation.sentence)), qPrintable(text));
        // The formula multiplies by the raised value of a point.
        QVERIFY2(text.contains(qt_text(pay::format_amount(raised_.base_salary.index_point_value))),
                 qPrintable(text));
    }

    void the_saved_slip_follows_and_names_the_rules_in_effect() {
        ShownWindow shown(gui_test::arabic_catalogue(), QStringLiteral("."), raised_);
        shown.pick_worked_slip();
        shown.press_ok();
        // The path is set before the shortcut, because it is the answer given to the save dialog.
        shown.pdf_path_answer = dir_.filePath(QStringLiteral("raised.pdf"));
        // Ctrl+Shift+S saves the computed slip as a PDF.
        QTest::keySequence(&shown.window(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        // Only the message that names the file written.
        QCOMPARE(shown.messages.size(), std::size_t{1});
        QVERIFY(shown.messages.front().text.contains(QStringLiteral("raised.pdf")));
        const QString text = test_support::folded_pdf_text(shown.pdf_path_answer);
        QVERIFY(!text.isEmpty());

        const pay::PaySession expected = worked_session(raised_, QStringLiteral("."));
        for (const pay::SlipField field :
             {pay::SlipField::annual_base_salary, pay::SlipField::gross_total,
              pay::SlipField::annual_pay, pay::SlipField::monthly_pay}) {
            QVERIFY2(text.contains(qt_text(expected.text(field))),
                     qPrintable(qt_text(expected.text(field))));
        }
        const std::string twelfth = pay::view_slip(expected, pay::ViewDetail::amounts)
                                        .field(pay::SlipField::annual_base_salary)
                                        .monthly_text;
        // An empty monthly text would make the contains check below pass trivially.
        QVERIFY(!twelfth.empty());
        QVERIFY(text.contains(qt_text(twelfth)));
        // The caption and the rule-set name are searched for with their spaces removed.
        QVERIFY(text.contains(qt_text(print::rules_caption).remove(QLatin1Char(' '))));
        QVERIFY(text.contains(qt_text(raised_.name).remove(QLatin1Char(' '))));
        // The slip also names the date from which the rules take effect.
        QVERIFY(text.contains(qt_text(pay::iso_date(raised_.effective))));
    }

    void the_title_names_a_rule_set_other_than_the_built_in_one() {
        const QString caption = qt_text(ui::window_caption);
        {
            ShownWindow shown(gui_test::arabic_catalogue());
            QCOMPARE(shown.window().windowTitle(), caption);
        }
        {
            // The built-in rules read from a file of their own are the built-in rules.
            const pay::PayRules same =  // NOLINT(performance-unnecessary-copy-initialization)
                pay::built_in_rules();
            ShownWindow shown(gui_test::arabic_catalogue(), QStringLiteral("."), same);
            QCOMPARE(shown.window().windowTitle(), caption);
        }
        ShownWindow shown(gui_test::arabic_catalogue(), QStringLiteral("."), raised_);
        // A rule set other than the built-in one is appended after a dash. It is wrapped in
        // Unicode first-strong and pop isolates (U+2068, U+2069), so its direction does not
        // reorder the caption.
        QCOMPARE(shown.window().windowTitle(), caption + QStringLiteral(" — \u2068") +
                                                   qt_text(pay::rule_set_title(raised_)) +
                                                   QStringLiteral("\u2069"));
    }

    void the_picture_windows_draw_the_rules_in_effect() {
        ShownWindow shown(gui_test::arabic_catalogue(), QStringLiteral("."), raised_);
        // One click on About and one click on each explanation button are expected to open five
        // picture windows in all.
        QTest::mouseClick(shown.window().controls().about_button, Qt::LeftButton);
        for (const ui::ExplanationButton& each : shown.window().controls().explanation_buttons) {
            QTest::mouseClick(each.button, Qt::LeftButton);
        }
        QCOMPARE(shown.pictures.size(), std::size_t{5});
        for (const pay::PayRules* drawn_with : shown.picture_rules) {
            // The addresses are compared, so every picture must be drawn with the window's own
            // rules object and not with an equal copy.
            QCOMPARE(drawn_with, &raised_);
        }
    }

  private:
    // Rules whose index point value is raised, so the base salary and the pay differ from those
    // under the built-in rules.
    const pay::PayRules raised_ = gui_test::raised_point_value_rules();
    gui_test::ModalGuard guard_;
    QTemporaryDir dir_;
};

VELNARO_GUI_TEST_MAIN(RulesInEffectTest)
#include "rules_in_effect_test.moc"
