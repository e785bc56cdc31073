// The window in each language: every text it shows or tells a screen reader in that language
// (in Arabic, no Latin word but the program's and the foundation's names), the French and English
// windows the mirror of the Arabic one with every caption whole, and typed text read as the list
// items it matches.
#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QToolButton>

#include "gui_test_support.h"
#include "language/catalogue.h"
#include "pay/pay_session.h"
#include "print/fonts.h"
#include "print/slip_page.h"
#include "ui/application.h"
#include "ui/file_dialog_words.h"
#include "ui/form_language.h"
#include "ui/pictures/picture_description.h"
#include "ui/pictures/pictures.h"
#include "ui/window_layout.h"

using gui_test::ShownWindow;
using language::Catalogue;
using language::Language;

namespace {

// Each text with where it was found, for the failure message.
using Texts = std::vector<std::pair<QString, QString>>;

void add_action_texts(const QList<QAction*>& actions, const QString& where, Texts& texts) {
    for (const QAction* action : actions) {
        // Each language is named in itself in the language menu.
        if (action->objectName().startsWith(QLatin1String("language_"))) {
            continue;
        }
        texts.emplace_back(action->text(), where + QStringLiteral(" menu"));
        if (action->menu() != nullptr) {
            add_action_texts(action->menu()->actions(), where, texts);
        }
    }
}

// Everything the window shows or tells a screen reader at its start.
Texts window_texts(QWidget& window) {
    Texts texts;
    add_action_texts(window.actions(), QStringLiteral("window"), texts);
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        texts.emplace_back(widget->accessibleName(), name + QStringLiteral(" name"));
        texts.emplace_back(widget->accessibleDescription(), name + QStringLiteral(" description"));
        texts.emplace_back(widget->toolTip(), name + QStringLiteral(" tooltip"));
        add_action_texts(widget->actions(), name, texts);
        if (const auto* label = qobject_cast<QLabel*>(widget)) {
            texts.emplace_back(label->text(), name);
        } else if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
            texts.emplace_back(button->text(), name);
        } else if (const auto* list = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < list->count(); ++i) {
                texts.emplace_back(list->itemText(i), name + QStringLiteral(" item"));
            }
        }
    }
    return texts;
}

bool has_arabic_letter(const QString& text) {
    static const QRegularExpression arabic(QStringLiteral("[\\x{0600}-\\x{06FF}]"));
    return text.contains(arabic);
}

// The Latin words of an Arabic text that are neither the program's name, the foundation's, nor
// a formula's min and max.
QStringList stray_latin_words(const QString& text) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    static const QStringList allowed{QStringLiteral("Velnaro"), QStringLiteral("Orsanne"),
                                     QStringLiteral("min"), QStringLiteral("max")};
    QStringList stray;
    for (auto match = word.globalMatch(text); match.hasNext();) {
        const QString found = match.next().captured();
        if (!allowed.contains(found)) {
            stray << found;
        }
    }
    return stray;
}

// Everything the comparison window shows or tells a screen reader: its title and names, its tabs,
// each table's column heads and its cells that hold words (amounts are digits), with each rule
// set's title, the file's own text, left out. The tab bar's scroll buttons are Qt's, worded by
// the catalogue the application installed.
QStringList comparison_texts(QWidget& window) {
    static const QRegularExpression isolated(QStringLiteral("\\x{2068}[^\\x{2069}]*\\x{2069}"));
    QStringList texts{window.windowTitle(), window.accessibleName()};
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (qobject_cast<QTabBar*>(widget->parentWidget()) != nullptr) {
            continue;
        }
        texts << widget->accessibleName() << widget->accessibleDescription() << widget->toolTip();
        if (const auto* label = qobject_cast<QLabel*>(widget)) {
            texts << label->text();
        } else if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (const auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                texts << tabs->tabText(i);
            }
        } else if (const auto* table = qobject_cast<QTableView*>(widget)) {
            const QAbstractItemModel& model = *table->model();
            for (int column = 0; column < model.columnCount(); ++column) {
                texts
                    << model.headerData(column, Qt::Horizontal).toString()
                    << model.headerData(column, Qt::Horizontal, Qt::AccessibleTextRole).toString();
                for (int row = 0; row < model.rowCount(); ++row) {
                    const QModelIndex cell = model.index(row, column);
                    texts << cell.data().toString() << cell.data(Qt::ToolTipRole).toString()
                          << model.headerData(row, Qt::Vertical).toString();
                }
            }
        }
    }
    for (QString& text : texts) {
        text.remove(isolated);
    }
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

}  // namespace

class WindowLanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // The language chosen in the window is kept in the user's settings: here, a folder of
        // the test's own.
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
    }

    // The submenu names each language in itself, checks the window's own, and keeps a choice
    // for the next start; the command line comes first. The open window keeps its language.
    void the_language_menu_keeps_the_choice_for_the_next_start() {
        ShownWindow shown(gui_test::arabic_catalogue());
        const auto* menu = shown.window().findChild<QMenu*>(QStringLiteral("language_menu"));
        QVERIFY(menu != nullptr);
        QVERIFY(shown.window().actions().contains(menu->menuAction()));
        const QList<QAction*> choices = menu->actions();
        QCOMPARE(choices.size(), 3);
        QCOMPARE(choices[0]->text(), QStringLiteral("العربية"));
        QCOMPARE(choices[1]->text(), QStringLiteral("Français"));
        QCOMPARE(choices[2]->text(), QStringLiteral("English"));
        QVERIFY(choices[0]->isChecked());
        QCOMPARE(ui::window_language(std::nullopt), Language::ar);

        choices[1]->trigger();
        QCOMPARE(ui::window_language(std::nullopt), Language::fr);
        QCOMPARE(ui::window_language(Language::en), Language::en);
        QCOMPARE(shown.messages.size(), std::size_t{1});
        QCOMPARE(shown.list("Combo4").itemText(0), QStringLiteral("نعم"));
        choices[0]->trigger();
        QCOMPARE(ui::window_language(std::nullopt), Language::ar);
    }

    void the_arabic_window_holds_no_english_word() {
        ShownWindow shown(gui_test::arabic_catalogue());
        for (const auto& [text, where] : window_texts(shown.window())) {
            QVERIFY2(stray_latin_words(text).isEmpty(),
                     qPrintable(where + QStringLiteral(": ") + text));
        }
        // The message of a missing choice.
        shown.press_ok();
        QCOMPARE(shown.messages.size(), std::size_t{1});
        QVERIFY(stray_latin_words(shown.messages.front().text).isEmpty());
    }

    void the_arabic_slip_and_about_picture_hold_no_english_word() {
        // Under rules of another name, whose title is the file's own text, isolated.
        const pay::PayRules rules = gui_test::raised_point_value_rules();
        pay::PaySession session(".", rules);
        QVERIFY(!session.press_ok(gui_test::worked_slip_inputs()));
        const print::SlipContent content = print::slip_content(
            session, QStringLiteral("."), ShownWindow::now, gui_test::arabic_catalogue());
        for (const print::PageText& text : print::lay_out_slip_page(content).texts) {
            if (text.text == content.rule_set || text.text.startsWith(QChar(0x2068))) {
                continue;
            }
            QVERIFY2(stray_latin_words(text.text).isEmpty(), qPrintable(text.text));
        }
        QString copied = print::slip_as_text(content);
        copied.remove(content.rule_set);
        QVERIFY2(stray_latin_words(copied).isEmpty(), qPrintable(copied));
        const QString title = QString::fromStdString(pay::rule_set_title(rules));
        for (QString text : ui::pictures::texts_of(ui::pictures::describe(
                 ui::pictures::Picture::about, rules, gui_test::arabic_catalogue()))) {
            text.remove(title);
            QVERIFY2(stray_latin_words(text).isEmpty(), qPrintable(text));
        }
    }

    // The comparison window speaks the window's language: in Arabic, no Latin word but the
    // allowed names; in French and English, no Arabic, read from the left.
    void the_comparison_window_speaks_the_window_language_data() {
        QTest::addColumn<Language>("language");
        QTest::newRow("ar") << Language::ar;
        QTest::newRow("fr") << Language::fr;
        QTest::newRow("en") << Language::en;
    }
    void the_comparison_window_speaks_the_window_language() {
        QFETCH(Language, language);
        gui_test::ModalGuard guard;
        const pay::PayRules previous = gui_test::raised_point_value_rules();
        ShownWindow shown(Catalogue::of(language), QStringLiteral("."), pay::built_in_rules(),
                          &previous);
        shown.pick_worked_slip();
        shown.press_ok();
        QVERIFY(shown.messages.empty());
        QStringList texts;
        Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
        guard.expect([&](QWidget& window) {
            texts = comparison_texts(window);
            direction = window.layoutDirection();
        });
        QTest::keyClick(&shown.window(), Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(guard.pending(), 0U);
        QVERIFY(texts.size() > 30);
        QCOMPARE(direction, language == Language::ar ? Qt::RightToLeft : Qt::LeftToRight);
        QStringList wrong;
        for (const QString& text : texts) {
            if (language == Language::ar ? !stray_latin_words(text).isEmpty()
                                         : has_arabic_letter(text)) {
                wrong << text;
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // The save dialog lists a slip's file in the window's language: its size in the language's
    // units, its type in our words, where Qt would write "KiB" and the MIME database's English.
    void the_file_dialog_lists_files_in_the_window_language_data() {
        the_comparison_window_speaks_the_window_language_data();
    }
    void the_file_dialog_lists_files_in_the_window_language() {
        QFETCH(Language, language);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile slip(folder.filePath(QStringLiteral("slip.pdf")));
        QVERIFY(slip.open(QIODevice::WriteOnly));
        QVERIFY(slip.write(QByteArray(12345, 'x')) == 12345);
        slip.close();
        QWidget parent;
        const std::unique_ptr<QFileDialog> dialog =
            ui::pdf_file_dialog(parent, QStringLiteral("-"),
                                folder.filePath(QStringLiteral("a.pdf")), Catalogue::of(language));
        QAbstractProxyModel* words = dialog->proxyModel();
        QVERIFY(words != nullptr);
        auto* files = qobject_cast<QFileSystemModel*>(words->sourceModel());
        QVERIFY(files != nullptr);
        const QModelIndex file = files->index(slip.fileName());
        QTRY_COMPARE(files->size(file), qint64{12345});
        const QString size = words->mapFromSource(file.siblingAtColumn(1)).data().toString();
        const QString type = words->mapFromSource(file.siblingAtColumn(2)).data().toString();
        QVERIFY2(size.startsWith(QStringLiteral("12")), qPrintable(size));
        QVERIFY(!type.isEmpty());
        for (const QString& text : {size, type}) {
            if (language == Language::ar) {
                QVERIFY2(stray_latin_words(text).isEmpty(), qPrintable(text));
                QVERIFY2(has_arabic_letter(text), qPrintable(text));
            } else {
                QVERIFY2(!has_arabic_letter(text), qPrintable(text));
            }
        }
        QVERIFY(!size.contains(QStringLiteral("KiB")));
    }

    // Qt's own Arabic names the PDF format by its Latin letters in the print dialog; ours words
    // it.
    void the_print_dialog_names_the_pdf_format_in_arabic() {
        for (const char* source : {"Print to File (PDF)", "Write PDF file"}) {
            const QString shown = QCoreApplication::translate("QPrintDialog", source);
            QVERIFY2(has_arabic_letter(shown), qPrintable(shown));
            QVERIFY2(stray_latin_words(shown).isEmpty(), qPrintable(shown));
        }
    }

    // The print dialog asks for the file to print to in a file dialog it makes itself: that one
    // too lists its files in the window's words, once shown.
    void a_file_dialog_qt_makes_lists_files_in_the_window_language() {
        const ui::FileDialogWording wording(Catalogue::of(Language::fr));
        QFileDialog dialog(nullptr, QStringLiteral("-"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QVERIFY(dialog.proxyModel() == nullptr);
        dialog.show();
        QVERIFY(dynamic_cast<ui::FileListWords*>(dialog.proxyModel()) != nullptr);
        dialog.hide();
    }

    void every_text_is_in_the_window_language_data() {
        QTest::addColumn<Language>("language");
        QTest::newRow("fr") << Language::fr;
        QTest::newRow("en") << Language::en;
    }
    void every_text_is_in_the_window_language() {
        QFETCH(Language, language);
        ShownWindow shown(Catalogue::of(language));
        QStringList arabic;
        for (const auto& [text, where] : window_texts(shown.window())) {
            if (has_arabic_letter(text)) {
                arabic << where + QStringLiteral(": ") + text;
            }
        }
        // The refusal of a missing choice.
        shown.press_ok();
        for (const ui::Message& message : shown.messages) {
            if (has_arabic_letter(message.text)) {
                arabic << QStringLiteral("message: ") + message.text;
            }
        }
        arabic.removeDuplicates();
        QVERIFY2(arabic.isEmpty(), qPrintable(arabic.join(QLatin1Char('\n'))));
    }

    void the_window_is_the_mirror_of_the_arabic_one_data() {
        every_text_is_in_the_window_language_data();
    }
    void the_window_is_the_mirror_of_the_arabic_one() {
        QFETCH(Language, language);
        ShownWindow arabic(gui_test::arabic_catalogue());
        ShownWindow other(Catalogue::of(language));
        const int width = ui::client_size.width();
        // The form's controls, by their names: the window adds helpers of its own (a focus frame,
        // an announcement) that take their places from what they follow.
        static const QRegularExpression control(
            QStringLiteral("^(Label|Text|Combo|Command|Line)\\d+$"));
        for (QWidget* child : arabic.window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control.match(child->objectName()).hasMatch()) {
                continue;
            }
            auto* mirror =
                other.window().findChild<QWidget*>(child->objectName(), Qt::FindDirectChildrenOnly);
            QVERIFY2(mirror != nullptr, qPrintable(child->objectName()));
            const QRect place = child->geometry();
            QCOMPARE(mirror->geometry(), QRect(width - place.x() - place.width(), place.y(),
                                               place.width(), place.height()));
            // Every caption whole in its place.
            if (const auto* label = qobject_cast<QLabel*>(mirror);
                label && !label->text().isEmpty()) {
                QVERIFY2(QFontMetricsF(label->font()).horizontalAdvance(label->text()) <=
                             ui::caption_room(*label),
                         qPrintable(label->text()));
            }
        }
    }

    // A French or English text is drawn by one font whose own letters it uses: a text that
    // needed a fallback font for its letters would load two font engines a size at the start.
    void latin_texts_need_no_fallback_font_data() { every_text_is_in_the_window_language_data(); }
    void latin_texts_need_no_fallback_font() {
        QFETCH(Language, language);
        if (!QFontDatabase::hasFamily(QString::fromLatin1(print::latin_family))) {
            QSKIP("the Latin family is not installed");
        }
        ShownWindow shown(Catalogue::of(language));
        QStringList mixed;
        const auto check = [&mixed](const QString& text, const QFont& font, const QString& where) {
            QTextLayout layout(text, font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            QStringList families;
            for (const QGlyphRun& run : layout.glyphRuns()) {
                families << run.rawFont().familyName();
            }
            families.removeDuplicates();
            if (families != QStringList{QString::fromLatin1(print::latin_family)}) {
                mixed << where + QStringLiteral(": ") + text + QStringLiteral(" in ") +
                             families.join(QStringLiteral(", "));
            }
        };
        for (const auto* label : shown.window().findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) {
                check(label->text(), label->font(), label->objectName());
            }
        }
        for (const auto* list : shown.window().findChildren<QComboBox*>()) {
            for (int i = 0; i < list->count(); ++i) {
                check(list->itemText(i), list->font(), list->objectName());
            }
        }
        check(shown.window().controls().ok_button->text(),
              shown.window().controls().ok_button->font(), QStringLiteral("Command1"));
        QVERIFY2(mixed.isEmpty(), qPrintable(mixed.join(QLatin1Char('\n'))));
    }

    // A typed French word is read as the item it matches, as a typed Arabic one is.
    void typed_text_is_read_as_the_item_it_matches() {
        ShownWindow arabic(gui_test::arabic_catalogue());
        arabic.pick_worked_slip();
        arabic.press_ok();
        ShownWindow french(Catalogue::of(Language::fr));
        french.pick_worked_slip();
        gui_test::retype(french.list("Combo7"), QStringLiteral("Oui"));
        gui_test::retype(french.list("Combo3"), QStringLiteral("C"));
        french.press_ok();
        QVERIFY(french.messages.empty());
        QCOMPARE(french.result_texts(), arabic.result_texts());
        // A word of another language is no item: it is read as typed, and the rule it decides is
        // left unwritten, as for any text that is no item.
        gui_test::retype(french.list("Combo7"), QStringLiteral("Yes"));
        french.press_ok();
        QVERIFY(french.result_texts() != arabic.result_texts());
    }

  private:
    QTemporaryDir config_;
};

VELNARO_GUI_TEST_MAIN(WindowLanguageTest)
#include "window_language_test.moc"
