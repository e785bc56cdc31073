// The seven pictures: their size and depth, the amounts of the pay rules they show, and text
// that is laid out readably inside the part of the picture that its window shows.
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>

#include <velnaro/project.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "language/catalogue.h"
#include "pay/rules.h"
#include "print/fonts.h"
#include "print/qt_text.h"
#include "print/rule_set_text.h"
#include "rules_at_the_edges.h"
#include "ui/pictures/picture_painter.h"
#include "ui/pictures/picture_table.h"
#include "ui/pictures/picture_windows.h"
#include "ui/pictures/picture_words.h"
#include "ui/pictures/pictures.h"

using ui::PictureWindow;
using ui::pictures::Picture;
using ui::pictures::PictureDescription;
using ui::pictures::Text;

// Q_DECLARE_METATYPE lets Picture and PictureWindow serve as QTest data columns, so QFETCH can
// carry them from a _data slot into the test body of the same name.
Q_DECLARE_METATYPE(Picture)
Q_DECLARE_METATYPE(PictureWindow)

namespace {

// The rules under another name and day.
pay::PayRules renamed(pay::PayRules rules) {
    // The name and the effective date are both replaced, so the_about_picture_names_its_rule_set
    // gets a second rule set whose title is built from other fields than the built-in one's.
    rules.name = "2027";
    rules.effective = {.year = 2027, .month = 1, .day = 1};
    return rules;
}

// Most tests describe the pictures through this Arabic catalogue, which is the reference the
// French and English pictures are compared against.
language::Catalogue arabic() {
    return language::Catalogue::of(language::Language::ar);
}

// The range is the Unicode Arabic block, U+0600 to U+06FF. It covers Arabic letters and the
// Arabic-Indic digits, so any one such character counts as Arabic text.
bool has_arabic(const QString& text) {
    return text.contains(QRegularExpression(QStringLiteral("[\\x{0600}-\\x{06FF}]")));
}

// A number standing on its own, so that "2160" does not count as "160".
bool shows_number(const QString& text, const QString& number) {
    // The number is escaped because "12.5" holds a dot, which would match any character. A digit
    // or a dot on either side blocks the match. So "2160" does not show "160", because "2" comes
    // before it. "12.5%" does not show "2.5", because "1" comes before it. "25%" does show "25",
    // because "%" is neither a digit nor a dot.
    return text.contains(QRegularExpression(QStringLiteral("(^|[^0-9.])") +
                                            QRegularExpression::escape(number) +
                                            QStringLiteral("([^0-9.]|$)")));
}

// Searches the text of every item in the description, shapes aside, for the number as a standalone
// token.
bool any_text_shows(const PictureDescription& picture, const QString& number) {
    const QStringList texts = ui::pictures::texts_of(picture);
    return std::any_of(texts.begin(), texts.end(),
                       [&](const QString& text) { return shows_number(text, number); });
}

// The one text item that reads exactly `text`.
std::optional<Text> item_reading(const PictureDescription& picture, const QString& text) {
    // Returns nullopt both when no item reads the text and when a second one does. If "36" were
    // painted twice, the calling test would fail at its QVERIFY instead of reading the row of
    // whichever copy came first.
    std::optional<Text> found;
    for (const Text& item : ui::pictures::text_items_of(picture)) {
        if (item.text == text) {
            if (found) {
                return std::nullopt;
            }
            found = item;
        }
    }
    return found;
}

// The texts laid out on the same table row as `anchor`.
QStringList same_row(const PictureDescription& picture, const Text& anchor) {
    QStringList texts;
    for (const Text& item : ui::pictures::text_items_of(picture)) {
        // An item belongs to the row when its vertical centre lies strictly between the anchor's
        // top and bottom. With an anchor spanning 100 to 120, an item centred at 110 counts and
        // one centred at 120 does not.
        const qreal middle = item.rect.center().y();
        if (middle > anchor.rect.top() && middle < anchor.rect.bottom() &&
            item.rect != anchor.rect) {
            texts.append(item.text);
        }
    }
    return texts;
}

}  // namespace

// Each private slot is a test that QtTest runs in order. A slot ending in _data fills the table of
// rows that QFETCH reads in the slot of the same name without the suffix.
class PicturesTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once, before any test draws or lays out text, so every size, glyph and extent check
    // below sees the same font substitutions.
    void initTestCase() { print::register_font_substitutions(); }

    // The expected pixel size of each of the seven pictures. The test body checks it for every
    // language, so a translation may never resize a picture.
    void picture_has_its_size_and_24_bits_data() {
        QTest::addColumn<Picture>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("residence allowance") << Picture::residence_allowance << QSize(659, 471);
        QTest::newRow("saharan provinces") << Picture::saharan_provinces << QSize(606, 287);
        QTest::newRow("family allowances") << Picture::family_allowances << QSize(630, 240);
        QTest::newRow("tax exemption") << Picture::tax_exemption << QSize(635, 139);
        QTest::newRow("about") << Picture::about << QSize(393, 317);
        QTest::newRow("ok button") << Picture::ok_button << QSize(37, 34);
        QTest::newRow("about button") << Picture::about_button << QSize(64, 36);
    }
    void picture_has_its_size_and_24_bits() {
        QFETCH(Picture, picture);
        QFETCH(QSize, size);
        for (const language::Language language : language::all_languages) {
            // picture_image renders the picture to a bitmap, whereas describe, used elsewhere,
            // only lists the items that would be painted.
            const QImage image = ui::pictures::picture_image(picture, pay::built_in_rules(),
                                                             language::Catalogue::of(language));
            QCOMPARE(image.size(), size);
            // Format_RGB888 stores three bytes per pixel and has no alpha, which the depth and
            // alpha checks confirm from two other angles.
            QCOMPARE(image.format(), QImage::Format_RGB888);
            QCOMPARE(image.depth(), 24);
            QVERIFY(!image.hasAlphaChannel());
        }
    }

    // The pixmaps handed to the buttons must have the same sizes as the ok_button and about_button
    // rows above, and no transparency.
    void button_pictures_are_opaque_at_their_size() {
        const QPixmap ok = ui::ok_button_picture();
        const QPixmap about = ui::about_button_picture();
        QCOMPARE(ok.size(), QSize(37, 34));
        QCOMPARE(about.size(), QSize(64, 36));
        QVERIFY(!ok.hasAlphaChannel());
        QVERIFY(!about.hasAlphaChannel());
    }

    void about_button_is_a_disc_on_a_green_ground() {
        const QImage image =
            ui::pictures::picture_image(Picture::about_button, pay::built_in_rules(), arabic());
        // The picture is 64 by 36, so its last pixel is at (63, 35). Each corner must be mainly
        // green: green must exceed twice the red and twice the blue.
        for (const QPoint corner : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 35), QPoint(63, 35)}) {
            const QColor ground = image.pixelColor(corner);
            QVERIFY2(ground.green() > 2 * ground.red() && ground.green() > 2 * ground.blue(),
                     qPrintable(ground.name()));
        }
        // Left of the mark, inside the disc.
        QVERIFY(image.pixelColor(22, 18) != image.pixelColor(0, 18));
    }

    void residence_table_gives_each_zone_its_rate_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("rate");
        // Each row finds the zone's table cell by its exact letter, then looks for the rate among
        // the texts on the same row.
        QTest::newRow("zone A") << QStringLiteral("أ") << QStringLiteral("25%");
        QTest::newRow("zone B") << QStringLiteral("ب") << QStringLiteral("15%");
        QTest::newRow("zone C") << QStringLiteral("ج") << QStringLiteral("10%");
    }
    void residence_table_gives_each_zone_its_rate() {
        QFETCH(QString, zone);
        QFETCH(QString, rate);
        const PictureDescription picture =
            ui::pictures::describe(Picture::residence_allowance, pay::built_in_rules(), arabic());
        const std::optional<Text> zone_cell = item_reading(picture, zone);
        // Fails both when the letter is missing and when it appears in more than one item, because
        // item_reading returns nullopt in both cases.
        QVERIFY(zone_cell);
        const QStringList row = same_row(picture, *zone_cell);
        QVERIFY2(row.contains(rate), qPrintable(row.join(QStringLiteral(" | "))));
        // The row names its zone in the coverage cell too, not another zone's.
        QVERIFY(std::any_of(row.begin(), row.end(), [&](const QString& text) {
            // The zone must also appear between « and » in some cell of its row, so a coverage
            // text naming the wrong zone is caught.
            return text.contains(QStringLiteral("«") + zone + QStringLiteral("»"));
        }));
    }

    void residence_rate_has_the_digits_the_rules_write_data() {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << 25.0 << QStringLiteral("25%");
        QTest::newRow("one decimal") << 12.5 << QStringLiteral("12.5%");
        QTest::newRow("two decimals") << 12.25 << QStringLiteral("12.25%");
        QTest::newRow("below one") << 0.5 << QStringLiteral("0.5%");
        // The rate is written with only the digits it needs. 25.0 shows as "25%", 12.25 keeps both
        // decimals, and 0 shows as "0%" rather than as an empty cell.
        QTest::newRow("none") << 0.0 << QStringLiteral("0%");
        QTest::newRow("all") << 100.0 << QStringLiteral("100%");
    }
    void residence_rate_has_the_digits_the_rules_write() {
        QFETCH(double, rate);
        QFETCH(QString, shown);
        pay::PayRules rules = pay::built_in_rules();
        // Only the first zone's rate changes, so the row is found through that zone's letter.
        rules.zone_rates[0] = rate;
        const PictureDescription picture =
            ui::pictures::describe(Picture::residence_allowance, rules, arabic());
        const std::optional<Text> zone_cell = item_reading(picture, QStringLiteral("أ"));
        QVERIFY(zone_cell);
        const QStringList row = same_row(picture, *zone_cell);
        QVERIFY2(row.contains(shown), qPrintable(row.join(QStringLiteral(" | "))));
    }

    void special_charges_text_gives_its_rate() {
        const PictureDescription picture =
            ui::pictures::describe(Picture::saharan_provinces, pay::built_in_rules(), arabic());
        // 85% is the special charges rate of the built-in rules. 25%, zone A's built-in residence
        // rate, must not appear in this picture.
        QVERIFY(any_text_shows(picture, QStringLiteral("85%")));
        QVERIFY(!any_text_shows(picture, QStringLiteral("25%")));
    }

    void family_table_gives_the_monthly_amount_beside_the_yearly_one_data() {
        QTest::addColumn<QString>("monthly");
        QTest::addColumn<QString>("yearly");
        // 2400 / 12 and 432 / 12.
        QTest::newRow("first three children") << QStringLiteral("200") << QStringLiteral("2400");
        QTest::newRow("fourth to sixth child") << QStringLiteral("36") << QStringLiteral("432");
    }
    void family_table_gives_the_monthly_amount_beside_the_yearly_one() {
        QFETCH(QString, monthly);
        QFETCH(QString, yearly);
        const PictureDescription picture =
            ui::pictures::describe(Picture::family_allowances, pay::built_in_rules(), arabic());
        // The monthly cell is found by its amount and the column heading by its exact Arabic text.
        // Both must be unique.
        const std::optional<Text> monthly_cell = item_reading(picture, monthly);
        const std::optional<Text> monthly_header =
            item_reading(picture, QStringLiteral("المبلغ الشهري"));
        QVERIFY(monthly_cell);
        QVERIFY(monthly_header);
        QVERIFY(same_row(picture, *monthly_cell).contains(yearly));
        // The cell belongs to the monthly column when its horizontal centre lies inside the
        // heading's span. For example, a heading from 400 to 520 accepts a cell centred at 460.
        const qreal column_middle = monthly_cell->rect.center().x();
        QVERIFY(column_middle > monthly_header->rect.left() &&
                column_middle < monthly_header->rect.right());
    }

    void family_rows_run_from_the_first_children_to_the_further_ones() {
        const PictureDescription picture =
            ui::pictures::describe(Picture::family_allowances, pay::built_in_rules(), arabic());
        const std::optional<Text> first = item_reading(picture, QStringLiteral("200"));
        const std::optional<Text> further = item_reading(picture, QStringLiteral("36"));
        QVERIFY(first && further);
        // The row for the first children must end at or above the top of the row for the further
        // children.
        QVERIFY(first->rect.bottom() <= further->rect.top());
        // The texts on each amount's row are joined before searching, so the word for the third or
        // the sixth child may sit in any cell of that row.
        QVERIFY(same_row(picture, *first).join(QString()).contains(QStringLiteral("الثالث")));
        QVERIFY(same_row(picture, *further).join(QString()).contains(QStringLiteral("السادس")));
    }

    // Every rules file the reader takes draws every picture; the family table names each child
    // of the list once, whatever the number of first children.
    void every_picture_draws_rules_at_the_edges_of_their_ranges_data() {
        QTest::addColumn<int>("first_children");
        QTest::addColumn<int>("months");
        QTest::addColumn<bool>("one_bracket");
        // The rows cover 0, 1 and 5 first children, a one-month year with a single tax bracket,
        // and a 24-month year.
        QTest::newRow("no first children") << 0 << 12 << false;
        QTest::newRow("one first child") << 1 << 12 << false;
        QTest::newRow("five first children") << 5 << 12 << false;
        QTest::newRow("one month, one bracket") << 3 << 1 << true;
        QTest::newRow("24 months") << 3 << 24 << false;
    }
    void every_picture_draws_rules_at_the_edges_of_their_ranges() {
        QFETCH(int, first_children);
        QFETCH(int, months);
        QFETCH(bool, one_bracket);
        pay::PayRules rules = pay::built_in_rules();
        rules.family_allowance.first_children = first_children;
        rules.months_per_year = months;
        if (one_bracket) {
            // Keeps only the first income tax bracket.
            rules.income_tax.brackets.resize(1);
        }
        for (const Picture picture : ui::pictures::all_pictures) {
            // picture_image must return a non-null image for every picture under the changed
            // rules.
            QVERIFY(!ui::pictures::picture_image(picture, rules, arabic()).isNull());
        }
        const QString family =
            ui::pictures::texts_of(
                ui::pictures::describe(Picture::family_allowances, rules, arabic()))
                .join(QLatin1Char('\n'));
        // The sixth child, the last of the list, is named once, as the end of the last band.
        QCOMPARE(family.count(QStringLiteral("السادس")), 1);
        // Whatever the number of first children, the first child is still named somewhere in the
        // family table.
        QCOMPARE(family.contains(QStringLiteral("الطفل الأول")), true);
    }

    void tax_exemption_gives_the_amount_per_person_and_the_ceiling() {
        const PictureDescription picture =
            ui::pictures::describe(Picture::tax_exemption, pay::built_in_rules(), arabic());
        // 360 is the built-in exemption per person and 2160 the ceiling derived from it.
        // shows_number keeps the "360" search from matching inside some other number.
        QVERIFY(any_text_shows(picture, QStringLiteral("360")));
        // 6 x 360.
        QVERIFY(any_text_shows(picture, QStringLiteral("2160")));
    }

    void about_picture_gives_title_version_and_no_invented_address() {
        const QStringList texts = ui::pictures::texts_of(
            ui::pictures::describe(Picture::about, pay::built_in_rules(), arabic()));
        // The version is read from velnaro::version and must appear as a standalone number.
        QVERIFY(texts.contains(QStringLiteral("Velnaro")));
        QVERIFY(std::any_of(texts.begin(), texts.end(), [](const QString& text) {
            return shows_number(text, QString::fromLatin1(velnaro::version));
        }));
        for (const QString& text : texts) {
            QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("@|https?:|www\\.|\\.com"))),
                     qPrintable(text));
        }
    }

    // Each picture draws the amounts of the rules it is given: a changed rule shows its new
    // amounts, and the old ones are gone.
    void pictures_show_the_amounts_of_their_rules() {
        using ui::pictures::amount_text;
        using ui::pictures::percent_text;
        // name labels the failures. change edits a copy of the built-in rules. numbers derives the
        // strings the picture should show, and it is run on both rule sets so the old and new
        // strings come from the same formula.
        struct Change {
            const char* name;
            Picture picture;
            std::function<void(pay::PayRules&)> change;
            // The numbers the picture shows of the rules.
            std::function<QStringList(const pay::PayRules&)> numbers;
        };
        // With the built-in 2400 a year over 12 months, adding 300 gives "2700" and 2700 / 12 =
        // 225. Adding a thirteenth month gives 2400 / 13, formatted by amount_text, in place of
        // "200".
        const std::vector<Change> changes{
            {"a zone's rate", Picture::residence_allowance,
             [](pay::PayRules& rules) { rules.zone_rates[1] += 2.5; },
             [](const pay::PayRules& rules) {
                 return QStringList{percent_text(rules.zone_rates[1])};
             }},
            {"the months of a year", Picture::family_allowances,
             [](pay::PayRules& rules) { rules.months_per_year += 1; },
             [](const pay::PayRules& rules) {
                 const pay::FamilyAllowanceRule& family = rules.family_allowance;
                 return QStringList{
                     amount_text(family.first_child_amount / rules.months_per_year),
                     amount_text(family.further_child_amount / rules.months_per_year)};
             }},
            {"the special charges' rate", Picture::saharan_provinces,
             [](pay::PayRules& rules) { rules.special_charges_rate += 5; },
             [](const pay::PayRules& rules) {
                 return QStringList{percent_text(rules.special_charges_rate)};
             }},
            {"a first child's amount", Picture::family_allowances,
             [](pay::PayRules& rules) { rules.family_allowance.first_child_amount += 300; },
             [](const pay::PayRules& rules) {
                 const double yearly = rules.family_allowance.first_child_amount;
                 return QStringList{amount_text(yearly),
                                    amount_text(yearly / rules.months_per_year)};
             }},
            {"a dependent's exemption", Picture::tax_exemption,
             [](pay::PayRules& rules) { rules.income_tax.exemption_per_dependent += 40; },
             [](const pay::PayRules& rules) {
                 const double each = rules.income_tax.exemption_per_dependent;
                 return QStringList{amount_text(each), amount_text(each * pay::max_count)};
             }},
        };
        const pay::PayRules& built_in = pay::built_in_rules();
        for (const Change& each : changes) {
            pay::PayRules changed = built_in;
            each.change(changed);
            const PictureDescription picture =
                ui::pictures::describe(each.picture, changed, arabic());
            const QStringList now = each.numbers(changed);
            const QStringList before = each.numbers(built_in);
            for (qsizetype i = 0; i < now.size(); ++i) {
                // A change that left a string the same would prove nothing, so the strings before
                // and after must differ.
                QVERIFY2(now[i] != before[i], each.name);
                QVERIFY2(any_text_shows(picture, now[i]), each.name);
                // The old amount must be gone from every text, not merely joined by the new one.
                QVERIFY2(!any_text_shows(picture, before[i]), each.name);
            }
        }
    }

    // A set's added zones have their rows in the residence allowance's picture, which keeps its
    // size: the rows share the height of the list's own three, and every text stays inside it.
    void the_residence_picture_lists_every_zone_of_its_rules() {
        using ui::pictures::percent_text;
        pay::PayRules rules = pay::built_in_rules();
        // Three zones are added, with a whole rate, a one-decimal rate and a two-decimal rate.
        const std::vector<std::pair<std::string, double>> added{{"D", 7.5}, {"E", 3}, {"F", 1.25}};
        for (const auto& [zone, rate] : added) {
            // A zone's name and its rate share an index, so the two vectors are grown together.
            rules.zones.push_back(zone);
            rules.zone_rates.push_back(rate);
        }
        const PictureDescription built_in =
            ui::pictures::describe(Picture::residence_allowance, pay::built_in_rules(), arabic());
        const PictureDescription picture =
            ui::pictures::describe(Picture::residence_allowance, rules, arabic());
        const QStringList texts = ui::pictures::texts_of(picture);
        for (std::size_t zone = 0; zone < rules.zones.size(); ++zone) {
            // Zone names are std::string, so they are turned into QString by print::qt_text before
            // the search.
            QVERIFY(texts.contains(print::qt_text(rules.zones[zone])));
            QVERIFY(any_text_shows(picture, percent_text(rules.zone_rates[zone])));
        }
        // The picture keeps its size however many zones the rules list.
        QCOMPARE(picture.size, built_in.size);
        const QRectF inside(QPointF(0, 0), QSizeF(picture.size));
        for (const Text& text : ui::pictures::text_items_of(picture)) {
            // Every text rectangle must lie within the picture's own bounds, from (0, 0) to its
            // size.
            QVERIFY2(inside.contains(text.rect), qPrintable(text.text));
        }
        // The list's own zones keep their rows' places and sizes under the built-in rules.
        QCOMPARE(ui::pictures::texts_of(built_in).size() + 3 * 3, texts.size());
    }

    void the_about_picture_names_its_rule_set() {
        // Both the built-in rules and a renamed copy are checked, so the title cannot come from
        // fixed text.
        for (const pay::PayRules& rules : {pay::built_in_rules(), renamed(pay::built_in_rules())}) {
            const QStringList texts =
                ui::pictures::texts_of(ui::pictures::describe(Picture::about, rules, arabic()));
            const QString title = print::isolated_rule_set_title(rules);
            QVERIFY(std::any_of(texts.begin(), texts.end(), [&](const QString& text) {
                // The title and the rules caption must appear in the same text item, not merely
                // somewhere in the picture.
                return text.contains(title) && text.contains(print::qt_text(print::rules_caption));
            }));
        }
    }

    void a_table_reads_as_one_sentence_a_row() {
        // A paragraph, a two-column table with its headings, then a note: the cells are painted
        // right column first, as they read.
        PictureDescription picture{.size = {300, 200}};
        // The two spaces inside the paragraph come out as one, and the trailing newline ends that
        // paragraph.
        picture.add(Text{.text = QStringLiteral("فقرة  أولى\n")});
        ui::pictures::add_table(picture,
                                {.top_left = {0, 20},
                                 .column_widths = {100, 100},
                                 .header = {{QStringLiteral("الاسم")}, {QStringLiteral("المبلغ")}},
                                 .rows = {{{QStringLiteral("أ")}, {QStringLiteral("10")}},
                                          {{QStringLiteral("ب")}, {QStringLiteral("20")}}}});
        picture.add(Text{.text = QStringLiteral("ملاحظة")});
        // Each table row becomes one sentence. Every cell is preceded by its column heading and a
        // colon, cells are separated by the Arabic comma, and the row ends with a full stop and a
        // newline.
        QCOMPARE(ui::pictures::reading_text(picture), QStringLiteral("فقرة أولى\n"
                                                                     "الاسم: أ، المبلغ: 10.\n"
                                                                     "الاسم: ب، المبلغ: 20.\n"
                                                                     "ملاحظة"));
    }

    void texts_are_right_to_left_with_ascii_digits_data() {
        QTest::addColumn<Picture>("picture");
        for (const Picture picture : ui::pictures::all_pictures) {
            // The picture's file name serves as the row tag.
            QTest::newRow(qPrintable(ui::pictures::picture_file_name(picture))) << picture;
        }
    }
    void texts_are_right_to_left_with_ascii_digits() {
        QFETCH(Picture, picture);
        for (const Text& item : ui::pictures::text_items_of(
                 ui::pictures::describe(picture, pay::built_in_rules(), arabic()))) {
            // Arabic-Indic digits (U+0660 to U+0669) and extended Arabic-Indic digits (U+06F0 to
            // U+06F9) are rejected, so every number is written with ASCII digits.
            QVERIFY2(!item.text.contains(QRegularExpression(
                         QStringLiteral("[\\x{0660}-\\x{0669}\\x{06F0}-\\x{06F9}]"))),
                     qPrintable(item.text));
            if (has_arabic(item.text)) {
                // The check reads the text option the painter uses, not the item's own direction
                // field.
                QCOMPARE(ui::pictures::text_option(item).textDirection(), Qt::RightToLeft);
            }
        }
    }

    // A missing font would draw empty boxes (glyph 0) instead of letters.
    void every_character_has_a_glyph_data() {
        QTest::addColumn<Picture>("picture");
        QTest::addColumn<language::Language>("language");
        for (const language::Language language : language::all_languages) {
            for (const Picture picture : ui::pictures::all_pictures) {
                // The tag is the language code followed by the picture's file name, one row for
                // every pair.
                QTest::addRow("%s %s", language::language_code(language).data(),
                              qPrintable(ui::pictures::picture_file_name(picture)))
                    << picture << language;
            }
        }
    }
    void every_character_has_a_glyph() {
        QFETCH(Picture, picture);
        QFETCH(language::Language, language);
        for (const Text& item : ui::pictures::text_items_of(ui::pictures::describe(
                 picture, pay::built_in_rules(), language::Catalogue::of(language)))) {
            // The text is laid out as it would be painted, with the same font and option, and each
            // line wrapped to the rectangle's width. The glyph runs are therefore those the
            // painter would draw.
            QTextLayout layout(item.text, ui::pictures::picture_font(item));
            layout.setTextOption(ui::pictures::text_option(item));
            layout.beginLayout();
            // createLine yields lines until the text is used up, after which the returned line is
            // invalid.
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(item.rect.width());
            }
            layout.endLayout();
            for (const QGlyphRun& run : layout.glyphRuns()) {
                // A single zero glyph index in any run fails the item.
                QVERIFY2(!run.glyphIndexes().contains(0), qPrintable(item.text));
            }
        }
    }

    // In French and English, a picture is the mirror of the Arabic one, every word in its
    // language and read from the left; a number keeps its digits.
    void a_translated_picture_is_the_mirror_of_the_arabic_one_data() {
        QTest::addColumn<Picture>("picture");
        QTest::addColumn<language::Language>("language");
        for (const language::Language language : {language::Language::fr, language::Language::en}) {
            // Only these five pictures are compared. The two button pictures are not part of this
            // list.
            for (const Picture picture :
                 {Picture::residence_allowance, Picture::saharan_provinces,
                  Picture::family_allowances, Picture::tax_exemption, Picture::about}) {
                QTest::addRow("%s %s", language::language_code(language).data(),
                              qPrintable(ui::pictures::picture_file_name(picture)))
                    << picture << language;
            }
        }
    }
    void a_translated_picture_is_the_mirror_of_the_arabic_one() {
        QFETCH(Picture, picture);
        QFETCH(language::Language, language);
        const PictureDescription arabic_picture =
            ui::pictures::describe(picture, pay::built_in_rules(), arabic());
        const PictureDescription translated = ui::pictures::describe(
            picture, pay::built_in_rules(), language::Catalogue::of(language));
        QCOMPARE(translated.size, arabic_picture.size);
        // Items are matched by position, so the translated description must list the same number
        // of items in the same order.
        QCOMPARE(translated.items.size(), arabic_picture.items.size());
        const qreal width = translated.size.width();
        for (std::size_t i = 0; i < translated.items.size(); ++i) {
            const ui::pictures::Item& item = translated.items[i];
            const ui::pictures::Item& source = arabic_picture.items[i];
            // The variant alternatives must match, so a text always faces a text and a shape
            // always faces a shape.
            QCOMPARE(item.index(), source.index());
            if (const auto* text = std::get_if<Text>(&item)) {
                const auto& arabic_text = std::get<Text>(source);
                QVERIFY2(!has_arabic(text->text), qPrintable(text->text));
                QCOMPARE(text->direction, Qt::LeftToRight);
                // The horizontal mirror maps an Arabic right edge r to a left edge of width - r.
                // In a 659-wide picture, an Arabic text spanning 500 to 600 must start at 59 and
                // keep its width of 100.
                QCOMPARE(text->rect.left(), width - arabic_text.rect.right());
                QCOMPARE(text->rect.width(), arabic_text.rect.width());
                // A translated text may be right-aligned only where the Arabic text was itself
                // left-to-right.
                QVERIFY(!text->alignment.testFlag(Qt::AlignRight) ||
                        arabic_text.direction == Qt::LeftToRight);
                // The numbers of the Arabic text are all there.
                static const QRegularExpression number(QStringLiteral("[0-9]+"));
                // Every run of ASCII digits in the Arabic text must appear somewhere in the
                // translated text.
                for (auto match = number.globalMatch(arabic_text.text); match.hasNext();) {
                    const QString digits = match.next().captured();
                    QVERIFY2(text->text.contains(digits), qPrintable(text->text));
                }
            } else {
                // normalized gives rectangles with negative width or height their covered area, so
                // the mirror is compared on the area actually drawn.
                const QRectF place = std::get<ui::pictures::Shape>(item).rect.normalized();
                const QRectF before = std::get<ui::pictures::Shape>(source).rect.normalized();
                QCOMPARE(place.left(), width - before.right());
                QCOMPARE(place.size(), before.size());
            }
        }
        // The sentence form read aloud must hold no Arabic either.
        const QString spoken = ui::pictures::reading_text(translated);
        QVERIFY2(!has_arabic(spoken), qPrintable(spoken));
    }

    void content_lies_inside_the_shown_part_data() {
        QTest::addColumn<PictureWindow>("window");
        // The name of the rule set the about window names.
        QTest::addColumn<QString>("rule_set");
        QTest::addColumn<language::Language>("language");
        // Every ordinary row uses the built-in name. Only the two long-name rows and the edge rows
        // pass another one.
        const QString built_in = QString::fromStdString(pay::built_in_rules().name);
        // The largest amounts and the longest name a rules file may hold.
        const QString longest = QString::fromStdString(test_support::rules_at_the_edges().name);
        for (const language::Language language : language::all_languages) {
            // Prefixes each row tag with the language code, so one tag names both the language and
            // the case.
            const auto row = [language](const QString& name) -> QTestData& {
                return QTest::newRow(
                    qPrintable(QString::fromLatin1(language::language_code(language)) +
                               QLatin1Char(' ') + name));
            };
            row(QStringLiteral("residence allowance"))
                << PictureWindow::residence_allowance << built_in << language;
            row(QStringLiteral("saharan provinces"))
                << PictureWindow::saharan_provinces << built_in << language;
            row(QStringLiteral("family allowances"))
                << PictureWindow::family_allowances << built_in << language;
            row(QStringLiteral("tax exemption"))
                << PictureWindow::tax_exemption << built_in << language;
            row(QStringLiteral("about")) << PictureWindow::about << built_in << language;
            row(QStringLiteral("about, a long rule set name"))
                << PictureWindow::about << QStringLiteral("Pay rules of the finance law of 2027")
                << language;
            // 200 letters x make a name too long to draw whole. It must still fit inside the shown
            // part, but the body does not require it to be drawn in full.
            row(QStringLiteral("about, a name too long to draw whole"))
                << PictureWindow::about << QString(200, QLatin1Char('x')) << language;
            for (const auto& [name, window] :
                 {std::pair{"residence allowance", PictureWindow::residence_allowance},
                  std::pair{"saharan provinces", PictureWindow::saharan_provinces},
                  std::pair{"family allowances", PictureWindow::family_allowances},
                  std::pair{"tax exemption", PictureWindow::tax_exemption},
                  std::pair{"about", PictureWindow::about}}) {
                // These tags end in "at the edges", which the test body reads to choose the edge
                // rules.
                row(QStringLiteral("%1, rules at the edges").arg(name))
                    << window << longest << language;
            }
        }
    }
    void content_lies_inside_the_shown_part() {
        QFETCH(PictureWindow, window);
        QFETCH(QString, rule_set);
        QFETCH(language::Language, language);
        // The data table has no column for the rule set, so the row tag decides between the edge
        // rules and the built-in ones.
        const bool edges =
            QString::fromLatin1(QTest::currentDataTag()).endsWith(QLatin1String("at the edges"));
        pay::PayRules rules = edges ? test_support::rules_at_the_edges() : pay::built_in_rules();
        // The name from the row replaces the rules' own name. On the edge rows this is the same
        // longest name.
        rules.name = rule_set.toStdString();
        const language::Catalogue catalogue = language::Catalogue::of(language);
        // The part of the picture that the window shows, computed from the same rules and language
        // as the picture itself.
        const QRectF shown = ui::visible_picture_area(window, rules, catalogue);
        const PictureDescription picture =
            ui::pictures::describe(ui::picture_of(window), rules, catalogue);
        for (const ui::pictures::Item& item : picture.items) {
            if (const auto* text = std::get_if<Text>(&item)) {
                const QRectF extent = ui::pictures::text_extent(*text);
                // The area the text actually covers must stay within its rectangle, with half a
                // pixel of tolerance on each side, and within the shown part.
                QVERIFY2(text->rect.adjusted(-0.5, -0.5, 0.5, 0.5).contains(extent),
                         qPrintable(text->text));
                QVERIFY2(shown.contains(extent), qPrintable(text->text));
            } else if (const auto& shape = std::get<ui::pictures::Shape>(item);
                       shape.outline.isValid()) {
                // A frame or a rule that the window cut would look broken.
                const QRectF drawn = shape.rect.normalized();
                // Only shapes whose outline is valid are checked. Both normalized corners must lie
                // inside the shown part.
                QVERIFY(shown.contains(drawn.topLeft()) && shown.contains(drawn.bottomRight()));
            }
        }
        // Only the about window under the edge rules must show the whole longest name. The
        // 200-letter row is not held to this.
        if (edges && window == PictureWindow::about) {
            // The longest name a rules file holds is drawn whole.
            QVERIFY(ui::pictures::texts_of(picture).join(QString()).contains(rule_set));
        }
    }
};

// QTEST_MAIN supplies main, which creates the application and runs every slot. The moc include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
