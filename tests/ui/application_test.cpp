/*
 * Checks how the program sets up its QApplication and reads its command line at start-up, under Qt
 * Test. initTestCase calls ui::configure_application once, and the slots after it read what that
 * call left behind: the right-to-left direction, Qt's Arabic texts, the desktop id, the name and
 * the window icon. Other slots draw a dialog's buttons under a style that would give them icons,
 * run ui::ProgramOptions over a table of command lines, and ask ui::missing_display about each mix
 * of platform and display. The style test changes an application-wide setting, so it puts the
 * earlier style back before it returns.
 */
#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

#include "ui/application.h"
#include "ui/application_style.h"
#include "ui/program_options.h"
#include "ui/terminal.h"

// Lets ui::Request sit in a QTest data column and come back through QFETCH; both need the type
// declared to Qt's metatype system, or addColumn<ui::Request> does not compile.
Q_DECLARE_METATYPE(ui::Request)

namespace {

// A platform style that gives the buttons of dialogs icons.
class IconsOnDialogButtons : public QProxyStyle {
  public:
    // Built on fusion so that the result does not hang on the platform's own style; only the one
    // hint below differs from fusion.
    IconsOnDialogButtons() : QProxyStyle(QStringLiteral("fusion")) {}

    // Answers 1 for SH_DialogButtonBox_ButtonsHaveIcons, which asks dialog button boxes to put
    // icons on their standard buttons, and hands every other hint to fusion unchanged.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons
                   ? 1
                   : QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

}  // namespace

// Each private slot is one test case. A slot whose name ends in _data fills the table that the
// slot of the same name without the suffix then runs once per row.
class ApplicationTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before the first test, with the Arabic catalogue_. The direction, texts, name and
    // icon that the slots below check are those this call set on qApp.
    void initTestCase() { ui::configure_application(*qApp, catalogue_); }

    // Menus and Qt's dialogs read right to left, as Qt's Arabic texts in them do.
    void reads_right_to_left_with_arabic_texts() {
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        // Qt's own translation of the platform theme's OK differs from the English source only
        // when Qt's translations were loaded.
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "OK") != QStringLiteral("OK"));
    }

    // In a right-to-left dialog, a button's icon pushed its words past the button's edge ("احفظ"
    // of the save dialog, "حسنًا" of a message), under a platform style that gives dialog
    // buttons icons, as X11's does: the buttons carry their words alone, drawn whole, with
    // ground on both sides of their ink.
    void dialog_buttons_show_their_whole_words() {
        // Only the name of the style is kept: setStyle hands the new style to QApplication, which
        // deletes the old one, so the pointer before must not be used once the new style is set.
        QStyle* const before = QApplication::style();
        const QString before_name = before->name();
        // The icon-giving style goes through make_application_style; the test expects the result
        // of that wrapping to leave the buttons without icons.
        QApplication::setStyle(ui::make_application_style(new IconsOnDialogButtons));
        QMessageBox box(QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("text"),
                        QMessageBox::Save | QMessageBox::Cancel);
        box.show();
        // Waits until the box is on screen, so that grab() below draws the buttons as laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QList<QAbstractButton*> buttons = box.buttons();
        QCOMPARE(buttons.size(), 2);
        for (QAbstractButton* button : buttons) {
            // The button's words go into the failure message, so a failure names the button at
            // fault.
            QVERIFY2(button->icon().isNull(), qPrintable(button->text()));
            const QImage image = button->grab().toImage();
            // Scans every pixel and takes any whose grey level is under 80 of 255 as ink, keeping
            // the leftmost and rightmost columns. left starts at the width and right at -1, so a
            // button with no ink at all keeps right at -1 and fails the next check.
            int left = image.width();
            int right = -1;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (qGray(image.pixel(x, y)) < 80) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
                }
            }
            QVERIFY2(right >= 0, qPrintable(button->text()));
            // The margin is 4 logical pixels counted in the grab's device pixels, for example 8 at
            // a pixel ratio of 2. Ink within that distance of either side counts as words cut off
            // or touching the edge.
            const int margin = 4 * static_cast<int>(image.devicePixelRatio());
            QVERIFY2(left >= margin && right < image.width() - margin,
                     qPrintable(QStringLiteral("%1: ink %2..%3 of %4")
                                    .arg(button->text())
                                    .arg(left)
                                    .arg(right)
                                    .arg(image.width())));
        }
        box.close();
        // Puts the earlier style back by name and then calls ui::use_application_style. The style
        // belongs to the whole application, so leaving the icon style in place would change every
        // later test.
        QApplication::setStyle(before_name);
        ui::use_application_style();
    }

    void names_itself_by_its_desktop_id() {
        // Desktop shells match a window to its launcher entry by the desktop file name, so it must
        // agree with the installed entry's id.
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.velnaro.velnaro"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Velnaro"));
    }

    void windows_carry_the_application_icon() {
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(!icon.isNull());
        // pixmap() never returns more than the size asked for, so comparing with 48x48 also checks
        // that the icon can be drawn at that full size.
        const QImage image = icon.pixmap(48, 48).toImage();
        QCOMPARE(image.size(), QSize(48, 48));
        // The icon's blue ground at its left edge, the peach slip at its middle.
        QCOMPARE(image.pixelColor(4, 24), QColor(0, 0, 255));
        QCOMPARE(image.pixelColor(24, 8), QColor(255, 224, 192));
    }

    // Each row gives a command line without the program name, the request parse must return, the
    // screenshot file it must keep (empty for none) and a piece of the error text (empty when no
    // error is due).
    void reads_the_command_line_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<ui::Request>("request");
        QTest::addColumn<QString>("screenshot");
        // `error`: the argument the one-line error names (its words are Qt's, here in Arabic since
        // the test loaded Qt's Arabic texts; the program reads its options before that).
        QTest::addColumn<QString>("error");
        QTest::newRow("nothing") << QStringList{} << ui::Request::show_window << QString()
                                 << QString();
        QTest::newRow("version") << QStringList{"--version"} << ui::Request::version << QString()
                                 << QString();
        QTest::newRow("short version")
            << QStringList{"-v"} << ui::Request::version << QString() << QString();
        // --help wins even when it comes after a complete screenshot option, yet that option's
        // file is still recorded.
        QTest::newRow("help after screenshot") << QStringList{"--screenshot", "a.png", "--help"}
                                               << ui::Request::help << "a.png" << QString();
        QTest::newRow("screenshot") << QStringList{"--screenshot", "a.png"}
                                    << ui::Request::screenshot << "a.png" << QString();
        // The argument after --screenshot is taken as its file even when it begins with a dash.
        QTest::newRow("a file named like an option")
            << QStringList{"--screenshot", "-version"} << ui::Request::screenshot << "-version"
            << QString();
        // Only the word bogus has to appear, so the check holds whether the message quotes the
        // dashes or not.
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << ui::Request::usage_error << QString() << "bogus";
        QTest::newRow("screenshot without its file")
            << QStringList{"--screenshot"} << ui::Request::usage_error << QString()
            << "--screenshot";
        QTest::newRow("stray argument")
            << QStringList{"a.png"} << ui::Request::usage_error << QString() << "a.png";
        // A second argument with no option is refused, though the first one has already been taken
        // as the screenshot's file and stays kept.
        QTest::newRow("stray argument after a screenshot")
            << QStringList{"--screenshot", "a.png", "b.png"} << ui::Request::usage_error << "a.png"
            << "b.png";
        QTest::newRow("rules") << QStringList{"--rules", "2027.toml"} << ui::Request::show_window
                               << QString() << QString();
        QTest::newRow("rules without their file")
            << QStringList{"--rules"} << ui::Request::usage_error << QString() << "--rules";
        // An empty file name is refused in the same way as no file at all.
        QTest::newRow("rules with an empty file name")
            << QStringList{"--rules", ""} << ui::Request::usage_error << QString() << "--rules";
        QTest::newRow("rules given twice")
            << QStringList{"--rules", "a.toml", "--rules", "b.toml"} << ui::Request::usage_error
            << QString() << "--rules is given twice";
        // Repeating an option is refused even with the same file both times.
        QTest::newRow("previous rules given twice")
            << QStringList{"--compare-rules", "a.toml", "--compare-rules", "a.toml"}
            << ui::Request::usage_error << QString() << "--compare-rules is given twice";
        QTest::newRow("previous rules with an empty file name")
            << QStringList{"--compare-rules", ""} << ui::Request::usage_error << QString()
            << "--compare-rules";
    }
    // Runs one data row. The program name goes first, as in argv. The isEmpty comparison ties
    // "some error text" to "an error was expected". contains() is needed as well, yet alone it
    // proves nothing for rows without an error, since every string contains the empty string.
    void reads_the_command_line() {
        QFETCH(QStringList, arguments);
        QFETCH(ui::Request, request);
        QFETCH(QString, screenshot);
        QFETCH(QString, error);
        ui::ProgramOptions options;
        QCOMPARE(options.parse(QStringList{"velnaro"} + arguments), request);
        QCOMPARE(options.screenshot_file().value_or(QString()), screenshot);
        QCOMPARE(options.error_text().isEmpty(), error.isEmpty());
        QVERIFY2(options.error_text().contains(error), qPrintable(options.error_text()));
        // Error text must stay on a single line.
        QVERIFY(!options.error_text().contains(QLatin1Char('\n')));
    }

    // Options may come in any order: --compare-rules fills previous and --rules fills in_effect.
    // Without them, both stay nullopt.
    void reads_the_rules_files() {
        ui::ProgramOptions options;
        QCOMPARE(options.parse({"velnaro", "--compare-rules", "2010.toml", "--rules", "2027.toml",
                                "--screenshot", "a.png"}),
                 ui::Request::screenshot);
        QCOMPARE(options.rules_files().in_effect, std::optional<std::string>("2027.toml"));
        QCOMPARE(options.rules_files().previous, std::optional<std::string>("2010.toml"));
        ui::ProgramOptions none;
        QCOMPARE(none.parse({"velnaro"}), ui::Request::show_window);
        QCOMPARE(none.rules_files().in_effect, std::nullopt);
        QCOMPARE(none.rules_files().previous, std::nullopt);
    }

    void help_names_the_options() {
        ui::ProgramOptions options;
        QCOMPARE(options.parse({"velnaro", "--help"}), ui::Request::help);
        const QString help = options.help_text();
        // Each option must appear with its argument placeholder; the help text is printed if the
        // first check fails.
        QVERIFY2(help.contains(QStringLiteral("--screenshot <file>")), qPrintable(help));
        QVERIFY(help.contains(QStringLiteral("--rules <file>")));
        QVERIFY(help.contains(QStringLiteral("--compare-rules <file>")));
        QVERIFY(help.contains(QStringLiteral("--version")));
    }

    // The first three columns go, in this order, into the brace list passed to missing_display;
    // screenshot says whether a screenshot was asked for.
    void without_a_display_says_so_data() {
        QTest::addColumn<bool>("platform");
        QTest::addColumn<bool>("x11");
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<bool>("screenshot");
        QTest::addColumn<QString>("names");
        // `names`: what the message must hold; empty when the window can start.
        QTest::newRow("X11") << false << true << false << false << QString();
        QTest::newRow("Wayland") << false << false << true << false << QString();
        QTest::newRow("offscreen, screenshot") << true << false << false << true << QString();
        // With no display of any kind the window cannot start. Asking for a screenshot brings a
        // message too, but that message points to the offscreen platform.
        QTest::newRow("nothing, window") << false << false << false << false << "no display";
        QTest::newRow("nothing, screenshot")
            << false << false << false << true << "QT_QPA_PLATFORM=offscreen";
    }
    void without_a_display_says_so() {
        QFETCH(bool, platform);
        QFETCH(bool, x11);
        QFETCH(bool, wayland);
        QFETCH(bool, screenshot);
        QFETCH(QString, names);
        // A message is due only when names is not empty, and then it must hold names and stay on
        // one line.
        const auto message = ui::missing_display({platform, x11, wayland}, screenshot);
        QCOMPARE(message.has_value(), !names.isEmpty());
        if (message) {
            QVERIFY2(message->contains(names), qPrintable(*message));
            QVERIFY(!message->contains(QLatin1Char('\n')));
        }
    }

  private:
    // Built with the test object, before initTestCase hands it to configure_application.
    const language::Catalogue catalogue_ = language::Catalogue::of(language::Language::ar);
};

// Builds the QApplication that the slots configure and read, then runs the slots.
QTEST_MAIN(ApplicationTest)
#include "application_test.moc"
