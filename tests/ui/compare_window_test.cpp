// The comparison window: opened by Ctrl+K and from the panels' context menu on the choices of the
// last OK press, its tables and their models, the highlighted row, the copied text, its names for
// screen readers, and the messages before any computation.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "accessibility_spy.h"
#include "gui_test_support.h"
#include "pay/comparison.h"
#include "pay/explanation.h"
#include "pay/pay_session.h"
#include "pay/shown_units.h"
#include "pay/slip_fields.h"
#include "print/rule_set_text.h"
#include "ui/compare/compare_window.h"
#include "ui/compare/comparison_model.h"
#include "ui/compare/rules_comparison_model.h"
#include "ui/focus_ring.h"
#include "ui/screen_placement.h"
#include "wording/catalogue.h"

using gui_test::qt_text;
using gui_test::ShownWindow;
using pay::CompareAxis;

namespace {

// Scale 9, rank 1 (235 points), zone C, no special charges, 2 children, 3 dependents, member:
// the window shows 3807#29 a month, 45687#42 a year (worked by hand in the OK action's test).
void pick_scale_9_rank_1(ShownWindow& shown) {
    // Only forwards to the shared helper; the name records which choices that worked slip holds,
    // as the comment above gives them.
    shown.pick_worked_slip();
}

void press_compare_keys(ShownWindow& shown) {
    // Ctrl+K goes to the main window as a person would press it. The comparison opens as a modal
    // window, so a ModalGuard callback set beforehand does the reading while it is open.
    QTest::keyClick(&shown.window(), Qt::Key_K, Qt::ControlModifier);
}

// Empty when Qt has no accessible interface for the object.
QString accessible_name(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// What a test reads in the comparison window while it is open.
struct Seen {
    bool right_to_left = false;
    QStringList tab_captions;
    QString focused_table;
    // The children table's current row as opened; -1 means not read yet.
    int start_row = -1;
    // Starts true, so that a read that never ran fails the test's check that nothing is selected.
    bool start_selected = true;
    // The row the children model marks as the slip's own, or none.
    std::optional<int> current_row;
    // Row count of each axis's model, in pay::all_compare_axes order.
    std::vector<int> rows;
    QStringList children_texts;  // the children table, row by row, cells joined by '|'
    // Background of row 2 (the own row) and of row 0 in the children table. An invalid QVariant
    // means the model sets no colour for that cell.
    QVariant own_background;
    QVariant other_background;
    // Foreground of the last column on row 3, a rise, and on row 0, a fall.
    QVariant gain_colour;
    QVariant loss_colour;
    QString copied;
    QString table_name;
    QString table_role;
    QStringList header_cells;
    // The vertical header's text for the own row.
    QString own_row_header;
    QString own_cell_description;
    QStringList tab_names;
    QString scale_note;
    // The accessible name of the last push button found; the test expects the window's one close
    // button.
    QString close_name;
};

// Reads the modal window in one pass. The row numbers assume the worked slip with 2 children and
// the children table in order 0 to 6. Row 2 is then the own row, row 0 has fewer children (a loss)
// and row 3 has more (a gain).
Seen inspect(QWidget& window) {
    Seen seen;
    // A reference dynamic_cast throws std::bad_cast if the guard ever hands over some other
    // window, so the test stops there instead of reading the wrong widgets.
    auto& compare = dynamic_cast<ui::CompareWindow&>(window);
    seen.right_to_left = compare.layoutDirection() == Qt::RightToLeft;
    for (int i = 0; i < compare.tabs()->count(); ++i) {
        seen.tab_captions << compare.tabs()->tabText(i);
    }
    // The object name of the widget holding the focus when the window opened, before any key below
    // moves it.
    seen.focused_table = compare.focusWidget() ? compare.focusWidget()->objectName() : QString();
    for (const CompareAxis axis : pay::all_compare_axes) {
        seen.rows.push_back(compare.model(axis).rowCount());
    }

    QTableView* children = compare.table(CompareAxis::children);
    const QAbstractItemModel& model = *children->model();
    // Read before the selection and key presses below change the table.
    seen.start_row = children->currentIndex().row();
    seen.start_selected = children->selectionModel()->hasSelection();
    // Turns the model's optional own-row index into an optional int that QCOMPARE can set against
    // std::optional<int>.
    seen.current_row = compare.model(CompareAxis::children).comparison().current
                           ? std::optional<int>(static_cast<int>(
                                 *compare.model(CompareAxis::children).comparison().current))
                           : std::nullopt;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            cells << model.index(row, column).data().toString();
        }
        seen.children_texts << cells.join(QLatin1Char('|'));
    }
    // The last column holds the yearly difference: -4800#00 on row 0 and +2400#00 on row 3 in the
    // worked slip. So the colours read from those rows are a loss and a gain.
    const int last = model.columnCount() - 1;
    seen.own_background = model.index(2, 0).data(Qt::BackgroundRole);
    seen.other_background = model.index(0, 0).data(Qt::BackgroundRole);
    seen.gain_colour = model.index(3, last).data(Qt::ForegroundRole);
    seen.loss_colour = model.index(0, last).data(Qt::ForegroundRole);
    seen.own_row_header = model.headerData(2, Qt::Vertical).toString();
    seen.own_cell_description = model.index(2, 1).data(Qt::AccessibleDescriptionRole).toString();

    // Rows 0 and 3 selected, then Ctrl+C.
    compare.tabs()->setCurrentIndex(static_cast<int>(CompareAxis::children));
    children->setFocus();
    // Cleared first, so that only the two chosen rows are copied.
    children->clearSelection();
    children->selectionModel()->select(model.index(3, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    children->selectionModel()->select(model.index(0, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(children, Qt::Key_C, Qt::ControlModifier);
    seen.copied = QGuiApplication::clipboard()->text();

    // Reads the children table as a screen reader would: its name, whether its role is Table, and
    // the column headers reported for one cell.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(children);
    seen.table_name = table->text(QAccessible::Name);
    seen.table_role = table->role() == QAccessible::Table ? QStringLiteral("table") : QString();
    if (QAccessibleTableInterface* cells = table->tableInterface()) {
        if (QAccessibleInterface* cell = cells->cellAt(0, last)) {
            // Headers of the cell in row 0, last column; the test expects a single header, that of
            // the yearly difference.
            for (QAccessibleInterface* header : cell->tableCellInterface()->columnHeaderCells()) {
                seen.header_cells << header->text(QAccessible::Name);
                // Qt makes a new header cell for each call and keeps no hold of it; its cache
                // takes it, and deletes it with the others when the program ends.
                QAccessible::uniqueId(header);
            }
        }
    }
    // Tab names as a screen reader gets them from the tab bar's accessible children.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(compare.tabs()->tabBar());
    for (int i = 0; i < bar->childCount(); ++i) {
        // The bar's scroll buttons are children too.
        if (bar->child(i)->role() == QAccessible::PageTab) {
            seen.tab_names << bar->child(i)->text(QAccessible::Name);
        }
    }
    // Stays empty when the window has no such label, which the naming test reads as no scale left
    // out.
    if (auto* note = compare.findChild<QLabel*>(QStringLiteral("comparison_note_scale"))) {
        seen.scale_note = note->text();
    }
    for (QObject* child : compare.findChildren<QPushButton*>()) {
        seen.close_name = accessible_name(child);
    }
    return seen;
}

// What a test reads of the rule sets' tab while the window is open.
struct SeenRules {
    // Set true by inspect_rules, so a test can tell that the guard's callback ran.
    bool opened = false;
    QStringList tab_captions;
    QString note;
    QString first_tab_note;  // the label of the rules tab before any computation
    // Whether the label accepts focus from the Tab key.
    bool note_takes_focus = false;
    // How far in from the label's nearest edge its words' ink lies, in its own pixels; -1 when
    // it draws no ink.
    int note_ink_inset = -1;
    // The object name of the focused widget as the window opened.
    QString focused;
    bool has_table = false;
    // Column by column, row by row.
    QStringList titles;
    // One text per slip field, read from the in_effect, previous and difference columns.
    QStringList in_effect;
    QStringList previous;
    QStringList differences;
    QStringList header;
    QString table_name;
    QString table_description;
    bool table_role = false;
    QStringList tab_names;
    QString page_name;
    QStringList header_cells;
    // The focused widget's object name after the key presses at the end of inspect_rules.
    QString focused_after_keys;
};

// Each row's display text in one column of the rules table, from top to bottom.
QStringList column_texts(const QAbstractItemModel& model, ui::RulesComparisonModel::Column column) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        texts << model.index(row, static_cast<int>(column)).data().toString();
    }
    return texts;
}

// How far the dark pixels of `image` keep from its nearest edge, in device pixels over the ratio;
// -1 when it has none.
int ink_inset(const QImage& image) {
    // Over every pixel darker than grey 100, takes its distance to the nearest of the four edges
    // and keeps the least. For example, in a 100x20 image at ratio 2, a dark pixel at (30, 5) lies
    // 5 from the top edge; if no other is nearer, the result is 5 / 2, truncated to 2.
    int inset = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 100) {
                const int here = std::min({x, y, image.width() - 1 - x, image.height() - 1 - y});
                inset = inset < 0 ? here : std::min(inset, here);
            }
        }
    }
    return inset < 0 ? inset : static_cast<int>(inset / image.devicePixelRatio());
}

// Reads the rule sets' tab, returning early when it has no table yet. The Ctrl+Tab and Tab presses
// come last, so that focused and the other fields keep what the window showed as it opened.
SeenRules inspect_rules(QWidget& window) {
    using Column = ui::RulesComparisonModel::Column;
    SeenRules seen;
    seen.opened = true;
    auto& compare = dynamic_cast<ui::CompareWindow&>(window);
    for (int i = 0; i < compare.tabs()->count(); ++i) {
        seen.tab_captions << compare.tabs()->tabText(i);
    }
    if (auto* note = compare.findChild<QLabel*>(QStringLiteral("comparison_note"))) {
        seen.note = note->text();
    }
    seen.focused = compare.focusWidget() ? compare.focusWidget()->objectName() : QString();
    if (auto* label = compare.findChild<QLabel*>(QStringLiteral("comparison_note_rules"))) {
        seen.first_tab_note = label->text();
        // focusPolicy is a set of flags; TabFocus is part of both TabFocus and StrongFocus, so
        // either passes.
        seen.note_takes_focus = label->focusPolicy() & Qt::TabFocus;
        // The label's own drawing, measured against its edges, to be compared with the focus
        // frame's width.
        seen.note_ink_inset = ink_inset(label->grab().toImage());
    }
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(compare.tabs()->tabBar());
    for (int i = 0; i < bar->childCount(); ++i) {
        if (bar->child(i)->role() == QAccessible::PageTab) {
            seen.tab_names << bar->child(i)->text(QAccessible::Name);
        }
    }
    // Null when the window was given no previous rule set.
    if (compare.rules_page() != nullptr) {
        seen.page_name =
            QAccessible::queryAccessibleInterface(compare.rules_page())->text(QAccessible::Name);
    }
    // Null before any computation, when the rules tab shows its note label in place of the table.
    QTableView* table = compare.rules_table();
    seen.has_table = table != nullptr;
    if (table == nullptr) {
        return seen;
    }
    const QAbstractItemModel& model = *table->model();
    seen.titles = column_texts(model, Column::field);
    seen.in_effect = column_texts(model, Column::in_effect);
    seen.previous = column_texts(model, Column::previous);
    seen.differences = column_texts(model, Column::difference);
    for (int column = 0; column < model.columnCount(); ++column) {
        seen.header << model.headerData(column, Qt::Horizontal).toString();
    }
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(table);
    seen.table_name = readable->text(QAccessible::Name);
    seen.table_description = readable->text(QAccessible::Description);
    seen.table_role = readable->role() == QAccessible::Table;
    // Column headers reported for the first row's difference cell; the test expects exactly the
    // last header.
    if (QAccessibleTableInterface* cells = readable->tableInterface()) {
        if (QAccessibleInterface* cell = cells->cellAt(0, static_cast<int>(Column::difference))) {
            for (QAccessibleInterface* header : cell->tableCellInterface()->columnHeaderCells()) {
                seen.header_cells << header->text(QAccessible::Name);
                QAccessible::uniqueId(header);  // the cache deletes it, as above
            }
        }
    }
    // From the first tab's table, the keyboard reaches the rule sets' tab and its table.
    for (int i = 0;
         i < compare.tabs()->count() && compare.tabs()->currentWidget() != compare.rules_page();
         ++i) {
        // Ctrl+Tab brings up the next tab. count presses are enough to get from any tab to the
        // rules page, and the loop stops as soon as that page is current.
        QTest::keyClick(compare.focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    }
    if (compare.focusWidget() != table) {
        // Bringing up the page may leave the focus on a widget other than the table; one plain Tab
        // then moves it on.
        QTest::keyClick(compare.focusWidget(), Qt::Key_Tab);
    }
    seen.focused_after_keys =
        compare.focusWidget() ? compare.focusWidget()->objectName() : QString();
    return seen;
}

// Opens the comparison window with its keys and reads its rule-sets tab; `guard` has it open.
SeenRules open_and_inspect_rules(ShownWindow& shown, gui_test::ModalGuard& guard) {
    // The callback runs while the window is open, during press_compare_keys, so seen is already
    // filled when this returns.
    SeenRules seen;
    guard.expect([&](QWidget& window) { seen = inspect_rules(window); });
    press_compare_keys(shown);
    return seen;
}

// A session of `rules` that took the given presses, as a window would.
pay::PaySession session_after(const pay::PayRules& rules,
                              const std::vector<pay::PayInputs>& presses,
                              const QString& separator) {
    // Each press_ok is one OK press, in order. Later presses may carry state from earlier ones, as
    // in the window, so the whole list is needed, not only the last press.
    pay::PaySession session(separator.toStdString(), rules);
    for (const pay::PayInputs& inputs : presses) {
        session.press_ok(inputs);
    }
    return session;
}

// Each slip field's text, in pay::slip_fields order, which is the order of the rules table's rows.
QStringList shown_texts(const pay::PaySession& session) {
    QStringList texts;
    for (const pay::SlipFieldInfo& info : pay::slip_fields) {
        texts << qt_text(session.text(info.field));
    }
    return texts;
}

// In effect less previous, as the tab writes it; none for the rate label.
QStringList differences(const pay::PaySession& in_effect, const pay::PaySession& previous) {
    // field_difference is given the first character of the separator, for example '.' for ".".
    // That needs a non-empty separator, and every caller here passes one character.
    QStringList texts;
    for (const pay::SlipFieldInfo& info : pay::slip_fields) {
        texts << qt_text(pay::field_difference(info.field, in_effect.text(info.field),
                                               previous.text(info.field),
                                               in_effect.decimal_separator().front()));
    }
    return texts;
}

}  // namespace

// Each slot builds its own main window. Slots that open the modal comparison set a ModalGuard
// expectation first and then check that pending() is 0, meaning the expected window did open and
// was read.
class CompareWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // The first Ctrl+K and the refused OK press only set the scene; clearing messages keeps just
    // what the second Ctrl+K shows.
    void saysThereIsNothingToCompareBeforeAnyComputation() {
        gui_test::ModalGuard guard;
        ShownWindow shown(gui_test::arabic_catalogue());
        press_compare_keys(shown);
        shown.press_ok();  // refused: every list is empty
        shown.messages.clear();
        press_compare_keys(shown);
        QCOMPARE(shown.messages.size(), 1U);
        QCOMPARE(shown.messages[0].title, QStringLiteral("Velnaro"));
        QCOMPARE(shown.messages[0].text, qt_text(ui::nothing_to_compare_text));
        // No window opened that the guard had not been told to expect.
        QCOMPARE(guard.take_unexpected(), QStringList());
    }

    // A typed scale computes on the grid row carried from the press before; a comparison, which
    // computes every row afresh, has none.
    void saysWhenTheLastComputationCannotBeComparedAlone() {
        gui_test::ModalGuard guard;
        ShownWindow shown(gui_test::arabic_catalogue());
        pick_scale_9_rank_1(shown);
        shown.press_ok();
        // retype puts 9 into the scale box as typed text rather than a pick from the list. The
        // press that follows works without a message, yet its result cannot be compared alone.
        gui_test::retype(shown.list("Combo1"), QStringLiteral("9"));
        shown.press_ok();
        QCOMPARE(shown.messages.size(), 0U);
        press_compare_keys(shown);
        QCOMPARE(shown.messages.size(), 1U);
        QCOMPARE(shown.messages[0].text, qt_text(ui::cannot_compare_text));
        QCOMPARE(guard.take_unexpected(), QStringList());
    }

    void showsTheTablesOfTheLastOkPress() {
        gui_test::ModalGuard guard;
        // '#' as the decimal separator makes every amount below show which character the table
        // uses as its separator.
        ShownWindow shown(gui_test::arabic_catalogue(), QStringLiteral("#"));
        pick_scale_9_rank_1(shown);
        shown.press_ok();
        // Changed after the press: the comparison keeps the children of the press.
        gui_test::pick_with_keys(shown.list("Combo5"), 5);
        Seen seen;
        guard.expect([&](QWidget& window) { seen = inspect(window); });
        press_compare_keys(shown);
        QCOMPARE(guard.pending(), 0U);
        QCOMPARE(guard.take_unexpected(), QStringList());

        QVERIFY(seen.right_to_left);
        QCOMPARE(seen.tab_captions,
                 QStringList({QStringLiteral("حسب الرتبة"), QStringLiteral("حسب السلم"),
                              QStringLiteral("حسب المنطقة"), QStringLiteral("حسب عدد الأطفال"),
                              QStringLiteral("حسب الأشخاص المتكفل بهم")}));
        QCOMPARE(seen.focused_table, QStringLiteral("comparison_rank"));
        // Ten ranks of scale 9; every scale has a first rank; three zones; 0 to 6 twice.
        QCOMPARE(seen.rows, (std::vector<int>{10, 4, 3, 7, 7}));
        // The own row is row 2, the slip's 2 children.
        QCOMPARE(seen.current_row, std::optional<int>(2));
        // The keyboard starts on the own row, left unselected so that its highlight shows.
        QCOMPARE(seen.start_row, 2);
        QVERIFY(!seen.start_selected);

        // The family allowance enters neither the deductions nor the tax: each child adds 2400
        // (432 from the fourth) to the earnings and the pay, 200 (36) a month.
        QCOMPARE(seen.children_texts,
                 QStringList({
                     "0|48885#62|7998#20|0#00|40887#42|3407#29|-400#00|-4800#00",
                     "1|51285#62|7998#20|0#00|43287#42|3607#29|-200#00|-2400#00",
                     "2|53685#62|7998#20|0#00|45687#42|3807#29|0#00|0#00",
                     "3|56085#62|7998#20|0#00|48087#42|4007#29|+200#00|+2400#00",
                     "4|56517#62|7998#20|0#00|48519#42|4043#29|+236#00|+2832#00",
                     "5|56949#62|7998#20|0#00|48951#42|4079#29|+272#00|+3264#00",
                     "6|57381#62|7998#20|0#00|49383#42|4115#29|+308#00|+3696#00",
                 }));
        // Only the own row has a background; a gain and a loss each have a foreground, and the two
        // colours differ.
        QVERIFY(seen.own_background.isValid());
        QVERIFY(!seen.other_background.isValid());
        QVERIFY(seen.gain_colour.isValid());
        QVERIFY(seen.loss_colour.isValid());
        QVERIFY(seen.gain_colour != seen.loss_colour);
        // The own row is named in its vertical header and in its cells' accessible description, so
        // a screen reader tells which row is the slip's.
        QCOMPARE(seen.own_row_header, ui::CompareWords::of(gui_test::arabic_catalogue()).own_row);
        QCOMPARE(seen.own_cell_description,
                 ui::CompareWords::of(gui_test::arabic_catalogue()).own_row);

        const QString header = QStringLiteral(
            "عدد الأطفال\tمجموع الراتب الأساسي والتعويضات\tمجموع الاقتطاعات من الأجرة\t"
            "الضريبة العامة على الدخل\tالأجرة السنوية\tالأجرة الشهرية\tالفرق في الأجرة الشهرية\t"
            "الفرق في الأجرة السنوية\n");
        // A tab-separated header line, then rows 0 and 3 in the table's order. For example, row
        // 3's +2400#00 a year is 48087#42 less the own row's 45687#42.
        QCOMPARE(seen.copied,
                 header + "0\t48885#62\t7998#20\t0#00\t40887#42\t3407#29\t-400#00\t-4800#00\n" +
                     "3\t56085#62\t7998#20\t0#00\t48087#42\t4007#29\t+200#00\t+2400#00\n");
    }

    // Opening the window tells a screen reader of the focus in the shown tab alone: no table of
    // a hidden tab, nor any of its cells, is said to take it.
    void opensWithNoFocusInHiddenTabs_data() {
        QTest::addColumn<bool>("with_previous_rules");
        QTest::newRow("choices' tabs") << false;
        QTest::newRow("with the rule sets' tab") << true;
    }
    // Looks at each focus event seen while the window opens. An event for a widget inside the tab
    // widget but outside the page shown is recorded with its child index.
    void opensWithNoFocusInHiddenTabs() {
        QFETCH(bool, with_previous_rules);
        gui_test::ModalGuard guard;
        // Serves only as a second rule set, so that the second data row has a rules tab.
        const pay::PayRules previous = gui_test::raised_point_value_rules();
        ShownWindow shown(gui_test::arabic_catalogue(), QStringLiteral("."), pay::built_in_rules(),
                          with_previous_rules ? &previous : nullptr);
        pick_scale_9_rank_1(shown);
        shown.press_ok();
        // Made after the OK press, so that only events from opening the window are counted.
        gui_test::AccessibilitySpy spy;
        QStringList hidden;
        guard.expect([&](QWidget& window) {
            auto& compare = dynamic_cast<ui::CompareWindow&>(window);
            const QWidget* page = compare.tabs()->currentWidget();
            for (const auto& event : spy.of_type(QAccessible::Focus)) {
                const auto* widget = qobject_cast<QWidget*>(event.object.data());
                if (widget != nullptr && compare.tabs()->isAncestorOf(widget) &&
                    !page->isAncestorOf(widget)) {
                    hidden << widget->objectName() + QStringLiteral(" child ") +
                                  QString::number(event.child);
                }
            }
        });
        press_compare_keys(shown);
        QCOMPARE(guard.pending(), 0U);
        QCOMPARE(hidden, QStringList());
    }

    // Ctrl+Tab and Ctrl+Shift+Tab go round the tabs, the focus from table to table and never
    // through the close button on the way. The tab list is named by the tab brought up, and
    // tells a screen reader of its new name.
    void ctrlTabMovesFromTableToTable() {
        gui_test::ModalGuard guard;
        const pay::PayRules previous = gui_test::raised_point_value_rules();
        ShownWindow shown(gui_test::arabic_catalogue(), QStringLiteral("."), pay::built_in_rules(),
                          &previous);
        pick_scale_9_rank_1(shown);
        shown.press_ok();
        gui_test::AccessibilitySpy spy;
        QStringList wrong;
        int switches = 0;
        guard.expect([&](QWidget& window) {
            auto& compare = dynamic_cast<ui::CompareWindow&>(window);
            QTabWidget& tabs = *compare.tabs();
            const int count = tabs.count();
            // The keys go where a person's would: to the window's focused table. The offscreen
            // platform leaves a modal window to be activated by hand.
            QApplication::setActiveWindow(&window);
            if (!window.isActiveWindow() ||
                QApplication::focusWidget() != compare.table(CompareAxis::rank)) {
                wrong << QStringLiteral("the window's table has not the focus: ") +
                             (QApplication::focusWidget() != nullptr
                                  ? QApplication::focusWidget()->objectName()
                                  : QString());
                return;
            }
            // The first count presses go forward with Ctrl+Tab and the next count go back with
            // Ctrl+Shift+Tab, so each tab is brought up once in each direction.
            for (int press = 0; press < 2 * count; ++press) {
                const bool back = press >= count;
                // Forward adds 1 and back adds count - 1, which is -1 modulo count. For example,
                // with 6 tabs, going back from index 0 gives (0 + 5) % 6 = 5, the last tab.
                const int expected = (tabs.currentIndex() + (back ? count - 1 : 1)) % count;
                const QString caption = tabs.tabText(expected);
                // Cleared before each press, so that each switch is judged only on its own events.
                spy.clear();
                if (back) {
                    // Qt delivers Shift+Tab as Key_Backtab, so the test sends that key with Shift
                    // held.
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                                    Qt::ControlModifier | Qt::ShiftModifier);
                } else {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
                }
                ++switches;
                if (tabs.currentIndex() != expected) {
                    wrong << caption + QStringLiteral(": not brought up");
                    continue;
                }
                const QWidget* focused = QApplication::focusWidget();
                // The focus must land inside the page just brought up.
                if (focused == nullptr || !tabs.currentWidget()->isAncestorOf(focused)) {
                    wrong << caption + QStringLiteral(": the focus is on ") +
                                 (focused != nullptr ? focused->objectName() : QString());
                }
                // Any focus event outside the new page, such as one on the close button, counts as
                // the focus passing through it.
                for (const auto& event : spy.of_type(QAccessible::Focus)) {
                    const auto* widget = qobject_cast<QWidget*>(event.object.data());
                    if (widget == nullptr || !tabs.currentWidget()->isAncestorOf(widget)) {
                        wrong << caption + QStringLiteral(": the focus passed through ") +
                                     event.name;
                    }
                }
                if (accessible_name(tabs.tabBar()) != caption) {
                    wrong << caption + QStringLiteral(": the tab list is named ") +
                                 accessible_name(tabs.tabBar());
                }
                // A NameChanged event from the tab bar carrying the new caption tells a screen
                // reader of the switch.
                const auto renamed = spy.of_type(QAccessible::NameChanged);
                if (std::none_of(renamed.begin(), renamed.end(), [&](const auto& event) {
                        return event.object == tabs.tabBar() && event.name == caption;
                    })) {
                    wrong << caption + QStringLiteral(": no new name told");
                }
            }
        });
        press_compare_keys(shown);
        QCOMPARE(guard.pending(), 0U);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
        QCOMPARE(switches, 12);  // six tabs, forward and back
    }

    void isNamedForScreenReaders() {
        gui_test::ModalGuard guard;
        ShownWindow shown(gui_test::arabic_catalogue());
        pick_scale_9_rank_1(shown);
        shown.press_ok();
        Seen seen;
        guard.expect([&](QWidget& window) { seen = inspect(window); });
        // Opens the comparison by calling open_comparison directly rather than by the keys.
        shown.window().open_comparison();
        QCOMPARE(guard.pending(), 0U);

        // inspect reads the children table, hence the name of that table here.
        QCOMPARE(seen.table_name, QStringLiteral("جدول المقارنة حسب عدد الأطفال"));
        QCOMPARE(seen.table_role, QStringLiteral("table"));
        QCOMPARE(seen.header_cells, QStringList({QStringLiteral("الفرق في الأجرة السنوية")}));
        QCOMPARE(seen.tab_names,
                 QStringList({QStringLiteral("حسب الرتبة"), QStringLiteral("حسب السلم"),
                              QStringLiteral("حسب المنطقة"), QStringLiteral("حسب عدد الأطفال"),
                              QStringLiteral("حسب الأشخاص المتكفل بهم")}));
        QCOMPARE(seen.close_name, QStringLiteral("إغلاق"));
        QCOMPARE(seen.scale_note, QString());  // rank 1 stands in every scale's list
    }

    // Scale 11, rank 12: the thirteenth rank, in no other scale's list.
    void notesTheScalesLeftOut() {
        gui_test::ModalGuard guard;
        ShownWindow shown(gui_test::arabic_catalogue());
        pick_scale_9_rank_1(shown);
        gui_test::pick_with_keys(shown.list("Combo1"), 2);
        gui_test::pick_with_keys(shown.list("Combo9"), 12);
        shown.press_ok();
        Seen seen;
        guard.expect([&](QWidget& window) { seen = inspect(window); });
        press_compare_keys(shown);
        QCOMPARE(guard.pending(), 0U);
        // The scale tab has a single row, so the rank stands in the own scale alone.
        QCOMPARE(seen.rows[1], 1);
        // U+2068 and U+2069 are the first-strong isolate and the pop directional isolate; they
        // keep the text between them in its place inside right-to-left words.
        QVERIFY2(seen.scale_note.endsWith(QStringLiteral(": \u20683\u2069")),
                 qPrintable(seen.scale_note));
    }

    // The choices' tabs compute with the rules in effect: the own row's pay is the window's.
    void theChoicesTabsComputeWithTheRulesInEffect() {
        gui_test::ModalGuard guard;
        const pay::PayRules raised = gui_test::raised_point_value_rules();
        // Raised rules are in effect and there is no previous set. Columns 4 and 5 of the own row
        // are checked against the window's annual and monthly pay.
        ShownWindow shown(gui_test::arabic_catalogue(), QStringLiteral("."), raised);
        pick_scale_9_rank_1(shown);
        shown.press_ok();
        Seen seen;
        guard.expect([&](QWidget& window) { seen = inspect(window); });
        press_compare_keys(shown);
        QCOMPARE(guard.pending(), 0U);
        // With no previous rules there is no rules tab: one tab per axis and no more.
        QCOMPARE(seen.tab_captions.size(), static_cast<qsizetype>(pay::all_compare_axes.size()));
        const QStringList own = seen.children_texts.value(2).split(QLatin1Char('|'));
        QCOMPARE(own.value(4), shown.field("Text25").text());  // the annual pay
        QCOMPARE(own.value(5), shown.field("Text20").text());  // the monthly pay
    }

    // A zone text that is no list item keeps the residence allowance the window showed before;
    // the own row of every tab keeps it too, and shows the window's amounts to the cent.
    void theOwnRowShowsWhatTheWindowShowsWithATypedZone() {
        using Column = ui::ComparisonModel::Column;
        gui_test::ModalGuard guard;
        ShownWindow shown(gui_test::arabic_catalogue());
        pick_scale_9_rank_1(shown);
        shown.press_ok();
        const QString allowance = shown.field("Text3").text();
        // X is no zone of the list, so the press keeps the residence allowance shown before.
        gui_test::retype(shown.list("Combo3"), QStringLiteral("X"));
        shown.press_ok();
        QCOMPARE(shown.messages.size(), 0U);
        QCOMPARE(shown.field("Text3").text(), allowance);
        QVERIFY(allowance != QStringLiteral("0"));
        const std::vector<std::pair<Column, pay::SlipField>> shown_in{
            {Column::gross_total, pay::SlipField::gross_total},
            {Column::total_deductions, pay::SlipField::total_deductions},
            {Column::income_tax, pay::SlipField::income_tax},
            {Column::annual_pay, pay::SlipField::annual_pay},
            {Column::monthly_pay, pay::SlipField::monthly_pay}};
        QStringList mismatches;
        int own_rows = 0;
        guard.expect([&](QWidget& window) {
            auto& compare = dynamic_cast<ui::CompareWindow&>(window);
            for (const CompareAxis axis : pay::all_compare_axes) {
                const ui::ComparisonModel& model = compare.model(axis);
                if (!model.comparison().current) {
                    continue;  // the zone: the typed text is no row of its own
                }
                ++own_rows;
                const int row = static_cast<int>(*model.comparison().current);
                for (int column = 0; column < model.columnCount(); ++column) {
                    for (const auto& [kind, field] : shown_in) {
                        // The name of the window control that shows this slip field, used to look
                        // up the same amount in the window.
                        const std::string control(pay::field_info(field).control);
                        const QString window_text = shown.field(control.c_str()).text();
                        const QString cell = model.index(row, column).data().toString();
                        // Checks a cell only when its column is of this kind, so each amount
                        // column is compared with the window control that shows the same value.
                        if (model.column_kind(column) == kind && cell != window_text) {
                            mismatches << QStringLiteral("%1 %2: %3 against %4")
                                              .arg(qt_text(pay::axis_name(axis)), qt_text(control),
                                                   cell, window_text);
                        }
                    }
                }
            }
        });
        press_compare_keys(shown);
        QCOMPARE(guard.pending(), 0U);
        // Every axis but the zone has an own row, as the skipped case above shows.
        QCOMPARE(own_rows, static_cast<int>(pay::all_compare_axes.size()) - 1);
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QLatin1Char('\n'))));
    }

    // Each row gives the wanted size, the main window's centre, the available area and the
    // expected rectangle. In the first row, a 900 wide rectangle at x 191 ends at 1090, and
    // QRect's centre (191 + 1090) / 2 is 640, so 191 centres it; 271 works the same way for 460
    // around 500.
    void fitsTheAvailableAreaCentredWhereItFits_data() {
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        const QRect screen(0, 0, 1280, 994);  // 1280x1024 less a 30 px panel
        QTest::newRow("fits, centred")
            << QSize(900, 460) << QPoint(640, 500) << screen << QRect(191, 271, 900, 460);
        QTest::newRow("twice the screen's width")
            << QSize(2560, 460) << QPoint(640, 500) << screen << QRect(0, 271, 1280, 460);
        // A centre of 1100 would run to x 1550, past 1279, so the rectangle moves left until it
        // ends on the area's edge: 380 + 899 = 1279.
        QTest::newRow("main window near the right edge")
            << QSize(900, 460) << QPoint(1100, 500) << screen << QRect(380, 271, 900, 460);
        // Centring on (100, 50) would start at a negative x and y; both are clamped to the area's
        // top-left corner.
        QTest::newRow("main window near the top left")
            << QSize(900, 460) << QPoint(100, 50) << screen << QRect(0, 0, 900, 460);
        // The height shrinks to the area's 1050 and the rectangle is centred across on x 2000:
        // (1651 + 2350) / 2 = 2000.
        QTest::newRow("taller than the area, on a second screen")
            << QSize(700, 2000) << QPoint(2000, 300) << QRect(1280, 0, 1920, 1050)
            << QRect(1651, 0, 700, 1050);
    }

    void fitsTheAvailableAreaCentredWhereItFits() {
        QFETCH(QSize, wanted);
        QFETCH(QPoint, centre);
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        QCOMPARE(ui::fitted_rect(wanted, centre, available), expected);
    }

    // The window as opened: on the screen, over the main window where it fits, each table's
    // columns as wide as their contents within 1280 px, amounts right-aligned in fixed-width
    // figures, no row numbers.
    void opensWithinTheScreenWithTablesSizedToTheirContents() {
        gui_test::ModalGuard guard;
        ShownWindow shown(gui_test::arabic_catalogue());
        pick_scale_9_rank_1(shown);
        shown.press_ok();
        QRect frame;
        QRect available;
        QStringList too_wide;
        QStringList numbered;
        QStringList misset;
        guard.expect([&](QWidget& window) {
            auto& compare = dynamic_cast<ui::CompareWindow&>(window);
            frame = compare.frameGeometry();
            available = compare.screen()->availableGeometry();
            for (const CompareAxis axis : pay::all_compare_axes) {
                QTableView* table = compare.table(axis);
                const ui::ComparisonModel& model = compare.model(axis);
                // The tab's table is laid out once shown: what the window takes around it.
                compare.tabs()->setCurrentWidget(table->parentWidget());
                QCoreApplication::processEvents();
                // chrome is the width the window takes around the viewport: frame, margins and
                // scroll bar. Added to the header's total length, it gives the window width the
                // table would need without scrolling sideways.
                const int chrome = compare.width() - table->viewport()->width();
                const int needed = table->horizontalHeader()->length() + chrome;
                if (needed > 1280) {
                    too_wide
                        << QStringLiteral("%1: %2").arg(model.comparison().rows.size()).arg(needed);
                }
                if (!table->verticalHeader()->isHidden()) {
                    numbered << table->objectName();
                }
                for (int column = 0; column < model.columnCount(); ++column) {
                    const QModelIndex cell = model.index(0, column);
                    const auto alignment = cell.data(Qt::TextAlignmentRole).value<Qt::Alignment>();
                    const bool fixed =
                        QFontInfo(cell.data(Qt::FontRole).value<QFont>()).fixedPitch();
                    // AlignRight together with AlignAbsolute means right on screen. AlignRight
                    // alone would be mirrored in this right-to-left window.
                    const bool right =
                        (alignment & Qt::AlignRight) && (alignment & Qt::AlignAbsolute);
                    // An amount column must be both right-aligned and fixed-pitch; any other
                    // column must be neither.
                    if (model.is_amount(column) != right || model.is_amount(column) != fixed) {
                        misset
                            << QStringLiteral("%1 column %2").arg(table->objectName()).arg(column);
                    }
                }
            }
        });
        press_compare_keys(shown);
        QCOMPARE(guard.pending(), 0U);
        QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                           .arg(frame.x())
                                                           .arg(frame.y())
                                                           .arg(frame.width())
                                                           .arg(frame.height())));
        // Centred on the main window, unless that would push it past an edge of the area.
        const QPoint main_centre = shown.window().frameGeometry().center();
        // Counts as centred when within one pixel of the main window's centre across; otherwise
        // the window must lie flush against a side of the area.
        const bool centred_across = std::abs(frame.center().x() - main_centre.x()) <= 1;
        const bool at_side = frame.left() == available.left() || frame.right() == available.right();
        QVERIFY(centred_across || at_side);
        QVERIFY2(too_wide.isEmpty(), qPrintable(too_wide.join(QLatin1Char(' '))));
        QVERIFY2(numbered.isEmpty(), qPrintable(numbered.join(QLatin1Char(' '))));
        QVERIFY2(misset.isEmpty(), qPrintable(misset.join(QLatin1Char(' '))));
    }

    // A click on a column header sorts by that column's amounts, a second the other way; the own
    // row keeps its highlight and its bold wherever it goes.
    void aClickOnAColumnHeaderSorts() {
        using Column = ui::ComparisonModel::Column;
        gui_test::ModalGuard guard;
        ShownWindow shown(gui_test::arabic_catalogue());
        pick_scale_9_rank_1(shown);
        shown.press_ok();
        QList<double> ascending;
        QList<double> descending;
        QStringList own_rank_before;
        QStringList own_rank_after;
        guard.expect([&](QWidget& window) {
            auto& compare = dynamic_cast<ui::CompareWindow&>(window);
            QTableView* table = compare.table(CompareAxis::rank);
            const ui::ComparisonModel& source = compare.model(CompareAxis::rank);
            int monthly = -1;
            // Finds the monthly pay column by its kind rather than by its position.
            for (int column = 0; column < source.columnCount(); ++column) {
                if (source.column_kind(column) == Column::monthly_pay) {
                    monthly = column;
                }
            }
            QHeaderView* header = table->horizontalHeader();
            const auto click_header = [&] {
                // The middle of the monthly section, in viewport coordinates, which is where a
                // click on that header lands.
                const QPoint middle(
                    header->sectionViewportPosition(monthly) + header->sectionSize(monthly) / 2,
                    header->height() / 2);
                QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
            };
            const QAbstractItemModel& shown_rows = *table->model();
            // The own row is the one whose first cell has a background and whose monthly cell is
            // bold; both must survive the sort.
            const auto own_ranks = [&] {
                QStringList ranks;
                for (int row = 0; row < shown_rows.rowCount(); ++row) {
                    const QModelIndex first = shown_rows.index(row, 0);
                    if (first.data(Qt::BackgroundRole).isValid() &&
                        shown_rows.index(row, monthly).data(Qt::FontRole).value<QFont>().bold()) {
                        ranks << first.data().toString();
                    }
                }
                return ranks;
            };
            const auto monthly_column = [&] {
                QList<double> amounts;
                for (int row = 0; row < shown_rows.rowCount(); ++row) {
                    amounts << shown_rows.index(row, monthly).data().toString().toDouble();
                }
                return amounts;
            };
            // Read before the first click and again after it, so the test can compare where the
            // own row went.
            own_rank_before = own_ranks();
            click_header();
            ascending = monthly_column();
            own_rank_after = own_ranks();
            click_header();
            descending = monthly_column();
        });
        press_compare_keys(shown);
        QCOMPARE(guard.pending(), 0U);
        // More than two rows, so that an ascending list and its reverse cannot match by chance.
        QVERIFY(ascending.size() > 2);
        QVERIFY2(std::is_sorted(ascending.begin(), ascending.end()), "ascending");
        QVERIFY2(std::is_sorted(descending.rbegin(), descending.rend()), "descending");
        QVERIFY(ascending != descending);
        QCOMPARE(own_rank_before.size(), 1);
        // Still exactly one own row after sorting, and it is the same rank.
        QCOMPARE(own_rank_after, own_rank_before);
    }

    void theRuleSetsTabSaysPressOkFirstBeforeAnyComputation() {
        gui_test::ModalGuard guard;
        const pay::PayRules previous = gui_test::raised_point_value_rules();
        ShownWindow shown(gui_test::arabic_catalogue(), QStringLiteral("."), pay::built_in_rules(),
                          &previous);
        // A previous rule set is given, but nothing has been computed yet.
        const SeenRules seen = open_and_inspect_rules(shown, guard);
        QCOMPARE(guard.pending(), 0U);
        QCOMPARE(guard.take_unexpected(), QStringList());
        QCOMPARE(shown.messages.size(), 0U);
        QCOMPARE(seen.tab_captions,
                 QStringList{ui::CompareWords::of(gui_test::arabic_catalogue()).rules_tab});
        QVERIFY(!seen.has_table);
        QCOMPARE(seen.first_tab_note, qt_text(wording::nothing_computed_text()));
        // The note label takes the focus, so a keyboard or screen reader user lands on it and
        // hears it.
        QVERIFY(seen.note_takes_focus);
        QCOMPARE(seen.focused, QStringLiteral("comparison_note_rules"));
        // The focus frame lies inside the focused label's edge: its words keep clear of it.
        QVERIFY2(seen.note_ink_inset > ui::focus_frame_width,
                 qPrintable(QString::number(seen.note_ink_inset)));
        // The comparison_note label is absent or empty here; the words sit in the rules tab's own
        // label.
        QCOMPARE(seen.note, QString());
    }

    // The same rules on both sides: every amount the same, every difference zero.
    void theRuleSetsTabShowsNoDifferenceBetweenEqualRules() {
        gui_test::ModalGuard guard;
        // A set of its own that holds the same rules.
        const pay::PayRules same =  // NOLINT(performance-unnecessary-copy-initialization)
            pay::built_in_rules();
        // ',' as the separator, hence the zeros written "0,00" below.
        ShownWindow shown(gui_test::arabic_catalogue(), QStringLiteral(","), pay::built_in_rules(),
                          &same);
        pick_scale_9_rank_1(shown);
        shown.press_ok();
        const SeenRules seen = open_and_inspect_rules(shown, guard);
        QCOMPARE(guard.pending(), 0U);
        // One tab per axis plus the rules tab, which comes last.
        QCOMPARE(seen.tab_captions.size(),
                 static_cast<qsizetype>(pay::all_compare_axes.size() + 1));
        QCOMPARE(seen.tab_captions.back(),
                 ui::CompareWords::of(gui_test::arabic_catalogue()).rules_tab);

        QStringList titles;
        QStringList window_texts;
        QStringList zeros;
        for (const pay::SlipFieldInfo& info : pay::slip_fields) {
            titles << qt_text(pay::field_title(info.field));
            // The window's own result field for each slip field, taken by the field's index in
            // result_fields.
            window_texts << shown.window()
                                .controls()
                                .result_fields[static_cast<std::size_t>(info.field)]
                                ->text();
            // No difference for the rate label; a whole number's is "0", an amount's "0,00".
            zeros << (info.field == pay::SlipField::tax_rate_label ? QString()
                      : pay::field_info(info.field).display == pay::FieldDisplay::whole_number
                          ? QStringLiteral("0")
                          : QStringLiteral("0,00"));
        }
        QCOMPARE(seen.titles, titles);
        QCOMPARE(seen.in_effect, window_texts);
        QCOMPARE(seen.previous, window_texts);
        QCOMPARE(seen.differences, zeros);
    }

    // Each column is what a window of those rules alone shows after the same presses: here a
    // computation, then another with more children.
    void theRuleSetsTabSetsTheSlipUnderBothRuleSets_data() {
        QTest::addColumn<bool>("raised_in_effect");
        QTest::newRow("raised rules in effect, the built-in ones before") << true;
        QTest::newRow("the built-in rules in effect, raised ones before") << false;
    }
    void theRuleSetsTabSetsTheSlipUnderBothRuleSets() {
        QFETCH(bool, raised_in_effect);
        gui_test::ModalGuard guard;
        const pay::PayRules raised = gui_test::raised_point_value_rules();
        const pay::PayRules& built_in = pay::built_in_rules();
        const pay::PayRules& in_effect = raised_in_effect ? raised : built_in;
        const pay::PayRules& previous = raised_in_effect ? built_in : raised;
        ShownWindow shown(gui_test::arabic_catalogue(), QStringLiteral("."), in_effect, &previous);
        pick_scale_9_rank_1(shown);
        shown.press_ok();
        gui_test::pick_with_keys(shown.list("Combo5"), 5);
        shown.press_ok();
        // The same two presses as inputs for bare sessions, one per rule set, to work out what
        // each column should show.
        pay::PayInputs more_children = gui_test::worked_slip_inputs();
        // Entry 5 of count_items, matching the pick of 5 made with the keys above.
        more_children.children = std::string(pay::count_items[5]);
        const std::vector<pay::PayInputs> presses{gui_test::worked_slip_inputs(), more_children};
        const pay::PaySession now = session_after(in_effect, presses, QStringLiteral("."));
        const pay::PaySession before = session_after(previous, presses, QStringLiteral("."));

        const SeenRules seen = open_and_inspect_rules(shown, guard);
        QCOMPARE(guard.pending(), 0U);
        QCOMPARE(seen.in_effect, shown_texts(now));
        QCOMPARE(seen.previous, shown_texts(before));
        QCOMPARE(seen.differences, differences(now, before));
        QVERIFY(seen.in_effect != seen.previous);
        for (const QString& difference : seen.differences) {
            // A difference that rounds to zero must not be shown as -0.00.
            QVERIFY2(!difference.startsWith(QStringLiteral("-0.00")), qPrintable(difference));
        }
        // The base salary rises with the value of a point.
        const auto base = static_cast<qsizetype>(pay::SlipField::annual_base_salary);
        // The annual base salary's row, found through the field's index. Its difference is
        // positive when the raised rules are in effect and negative when they came before.
        QVERIFY(seen.differences[base].startsWith(raised_in_effect ? QLatin1Char('+')
                                                                   : QLatin1Char('-')));
    }

    // A typed scale computes on the grid row carried from the press before: the choices' tabs
    // cannot be computed alone, the rule sets' tab still can, each side carrying its own row.
    void aCarriedComputationShowsTheRuleSetsTabAlone() {
        gui_test::ModalGuard guard;
        const pay::PayRules raised = gui_test::raised_point_value_rules();
        // Raised rules are in effect, and the built-in ones serve as the previous set.
        ShownWindow shown(gui_test::arabic_catalogue(), QStringLiteral("."), raised,
                          &pay::built_in_rules());
        pick_scale_9_rank_1(shown);
        shown.press_ok();
        gui_test::retype(shown.list("Combo1"), QStringLiteral("9"));
        shown.press_ok();
        // The typed scale names no list, so no rank is read.
        pay::PayInputs typed = gui_test::worked_slip_inputs();
        // The typed scale with an empty rank rebuilds the second press as the window reads it.
        typed.scale = QStringLiteral("9").toStdString();
        typed.rank = std::string();
        const std::vector<pay::PayInputs> presses{gui_test::worked_slip_inputs(), typed};

        const SeenRules seen = open_and_inspect_rules(shown, guard);
        QCOMPARE(guard.pending(), 0U);
        QCOMPARE(shown.messages.size(), 0U);
        // The choices' tabs are left out and only the rules tab remains.
        QCOMPARE(seen.tab_captions,
                 QStringList{ui::CompareWords::of(gui_test::arabic_catalogue()).rules_tab});
        // The comparison_note label carries the message that this computation cannot be compared
        // alone.
        QCOMPARE(seen.note, qt_text(ui::cannot_compare_text));
        // The rules table takes the focus at once, since it is the only tab.
        QCOMPARE(seen.focused, QStringLiteral("comparison_rules"));
        QCOMPARE(seen.in_effect, shown_texts(session_after(raised, presses, QStringLiteral("."))));
        QCOMPARE(seen.previous,
                 shown_texts(session_after(pay::built_in_rules(), presses, QStringLiteral("."))));
    }

    void theRuleSetsTabIsNamedAndReachedByKeyboard() {
        gui_test::ModalGuard guard;
        const pay::PayRules previous = gui_test::raised_point_value_rules();
        ShownWindow shown(gui_test::arabic_catalogue(), QStringLiteral("."), pay::built_in_rules(),
                          &previous);
        pick_scale_9_rank_1(shown);
        shown.press_ok();
        const SeenRules seen = open_and_inspect_rules(shown, guard);
        QCOMPARE(guard.pending(), 0U);

        // The rules tab's caption names the tab in the bar, the page and, after its prefix, the
        // table.
        const QString caption = qt_text(print::rules_caption);
        QCOMPARE(seen.tab_names.back(), caption);
        QCOMPARE(seen.page_name, caption);
        QCOMPARE(seen.table_name, QStringLiteral("جدول المقارنة ") + caption);
        QVERIFY(seen.table_role);
        QVERIFY(
            seen.table_description.contains(print::isolated_rule_set_title(pay::built_in_rules())));
        QVERIFY(seen.table_description.contains(print::isolated_rule_set_title(previous)));
        // A cell in the difference column has exactly one column header: the last one.
        QCOMPARE(seen.header_cells, QStringList{seen.header.back()});
        // The window opens on the rank table, and the key presses in inspect_rules then reach the
        // rules table.
        QCOMPARE(seen.focused, QStringLiteral("comparison_rank"));
        QCOMPARE(seen.focused_after_keys, QStringLiteral("comparison_rules"));
        // The two rule sets' columns say which set they show.
        QVERIFY(seen.header[1].contains(print::isolated_rule_set_title(pay::built_in_rules())));
        QVERIFY(seen.header[2].contains(print::isolated_rule_set_title(previous)));
    }

    // The rule sets' tab shows its 21 rows, the income tax, the totals and the pay at the
    // bottom included, without scrolling, unless the window already takes the screen's height.
    void theRuleSetsTabShowsEveryRowWhereTheScreenAllows() {
        gui_test::ModalGuard guard;
        const pay::PayRules previous = gui_test::raised_point_value_rules();
        ShownWindow shown(gui_test::arabic_catalogue(), QStringLiteral("."), pay::built_in_rules(),
                          &previous);
        pick_scale_9_rank_1(shown);
        shown.press_ok();
        int rows = 0;
        int hidden_rows = -1;
        int frame_height = 0;
        int available_height = 0;
        guard.expect([&](QWidget& window) {
            auto& compare = dynamic_cast<ui::CompareWindow&>(window);
            compare.tabs()->setCurrentWidget(compare.rules_page());
            QCoreApplication::processEvents();
            QTableView* table = compare.rules_table();
            rows = table->model()->rowCount();
            hidden_rows = 0;
            for (int row = 0; row < rows; ++row) {
                // A row counts as hidden unless its first cell lies wholly inside the viewport.
                const QRect cell = table->visualRect(table->model()->index(row, 0));
                if (!table->viewport()->rect().contains(cell)) {
                    ++hidden_rows;
                }
            }
            frame_height = compare.frameGeometry().height();
            available_height = compare.screen()->availableGeometry().height();
        });
        press_compare_keys(shown);
        QCOMPARE(guard.pending(), 0U);
        // One row per slip field.
        QCOMPARE(rows, static_cast<int>(pay::slip_field_count));
        // Rows cut off are allowed only when the window already stands within one pixel of the
        // available height.
        QVERIFY2(hidden_rows == 0 || frame_height >= available_height - 1,
                 qPrintable(QStringLiteral("%1 rows cut, %2 of %3 px high")
                                .arg(hidden_rows)
                                .arg(frame_height)
                                .arg(available_height)));
    }

    void isInThePanelsContextMenu() {
        ShownWindow shown(gui_test::arabic_catalogue());
        for (const char* name : {"Label31", "Label28"}) {
            auto* panel = shown.window().findChild<QLabel*>(QLatin1String(name));
            QVERIFY(panel != nullptr);
            // A menu of the panel's actions, made right to left by the window.
            QCOMPARE(panel->contextMenuPolicy(), Qt::CustomContextMenu);
            QStringList captions;
            for (const QAction* action : panel->actions()) {
                captions << action->text();
            }
            // Checked for both panels, and the failure message names the panel at fault.
            QVERIFY2(captions.contains(QStringLiteral("مقارنة")), name);
        }
    }
};

VELNARO_GUI_TEST_MAIN(CompareWindowTest)
#include "compare_window_test.moc"
