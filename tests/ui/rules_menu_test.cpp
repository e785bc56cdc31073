// The panels' submenu of the known rule sets: it lists them by day and name with the one in use
// checked, and a pick computes the last press again under the set picked and names it in the
// title. With one set known the menu is as it was.
#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <array>
#include <string_view>
#include <variant>
#include <vector>

#include "added_items_rules.h"
#include "gui_test_support.h"
#include "language/catalogue.h"
#include "pay/choices.h"
#include "pay/pay_session.h"
#include "pay/rules.h"
#include "pay/rules_file.h"
#include "print/rule_set_text.h"
#include "ui/application.h"
#include "ui/compare/compare_window.h"
#include "ui/compare/rules_comparison_model.h"
#include "ui/rules_menu.h"

using gui_test::qt_text;
using gui_test::ShownWindow;

namespace {

// The rules submenu among a panel's actions, or null.
QMenu* rules_menu_of(ShownWindow& shown) {
    // The submenu hangs off the actions of the panel named Label31, so a missing panel stops the
    // test here rather than reading as "no menu".
    auto* panel = shown.window().findChild<QLabel*>(QStringLiteral("Label31"));
    QTEST_ASSERT(panel != nullptr);
    for (QAction* action : panel->actions()) {
        // The action must both carry a submenu and have the rules caption, so a plain action with
        // the same caption is skipped.
        if (action->menu() != nullptr && action->text() == qt_text(ui::rules_menu_caption)) {
            return action->menu();
        }
    }
    // Null means no action of the panel has a submenu with the rules caption; the one-set test
    // expects exactly this.
    return nullptr;
}

// Gives the worked slip's monthly pay under the given rules, computed by a PaySession of its own
// and not by the window, so the tests have an expected text to set against what the window shows
// after a pick.
QString worked_monthly_pay(const pay::PayRules& rules) {
    pay::PaySession session(".", rules);
    // A true result from press_ok is taken as a refusal and ends the whole run, so the worked
    // inputs must be accepted under every rule set passed here.
    if (session.press_ok(gui_test::worked_slip_inputs())) {
        qFatal("the worked slip was refused");
    }
    return qt_text(session.text(pay::SlipField::monthly_pay));
}

// What the comparison window's rule sets' tab shows: its header and the monthly pay row.
struct SeenRulesTab {
    // Stays false when the comparison window has no rules table; the header and both monthly texts
    // are then left empty.
    bool has_tab = false;
    QStringList header;
    QString monthly_in_effect;
    QString monthly_previous;
};

SeenRulesTab read_rules_tab(QWidget& window) {
    using Column = ui::RulesComparisonModel::Column;
    SeenRulesTab seen;
    // A reference dynamic_cast throws std::bad_cast if the modal window handed over is not a
    // CompareWindow.
    auto& compare = dynamic_cast<ui::CompareWindow&>(window);
    QTableView* table = compare.rules_table();
    seen.has_tab = table != nullptr;
    if (table == nullptr) {
        return seen;
    }
    const QAbstractItemModel& model = *table->model();
    // Every column's horizontal header is read; callers read entries 1 and 2 of it, so the tab
    // needs at least three columns.
    for (int column = 0; column < model.columnCount(); ++column) {
        seen.header << model.headerData(column, Qt::Horizontal).toString();
    }
    // The row is the pay::SlipField value itself, so the model's rows are taken to follow that
    // enum's order.
    const auto row = static_cast<int>(pay::SlipField::monthly_pay);
    seen.monthly_in_effect =
        model.index(row, static_cast<int>(Column::in_effect)).data().toString();
    seen.monthly_previous = model.index(row, static_cast<int>(Column::previous)).data().toString();
    return seen;
}

// Item texts in index order, for a direct QCOMPARE against an expected QStringList.
QStringList items_of(const QComboBox& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i) {
        items << list.itemText(i);
    }
    return items;
}

// Each view goes through qt_text, in order, so the expected list has the same form as the one read
// from a combo box.
QStringList qt_items(const std::vector<std::string_view>& items) {
    QStringList texts;
    for (const std::string_view item : items) {
        texts << qt_text(item);
    }
    return texts;
}

// The set is named "Added items" and takes effect on 2027-01-01. It is read from the support text
// under the file name added.toml, and any read error ends the run with its description.
pay::PayRules added_items_rules() {
    pay::RulesReading reading = pay::read_rules(
        test_support::added_items_rules_text("Added items", "2027-01-01"), "added.toml");
    if (!std::holds_alternative<pay::PayRules>(reading)) {
        qFatal("%s", pay::describe(std::get<pay::RulesFileError>(reading)).c_str());
    }
    // Taking std::get on the moved variant moves the PayRules out instead of copying it.
    return std::get<pay::PayRules>(std::move(reading));
}

// The names of the rank lists, in the order of pay::all_scales.
constexpr std::array<const char*, 4> rank_list_names{"Combo2", "Combo8", "Combo9", "Combo10"};

}  // namespace

class RulesMenuTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs after each test function; any modal window the guard did not expect fails the function
    // that opened it.
    void cleanup() {
        QVERIFY2(guard_.take_unexpected().isEmpty(), "an unexpected modal window opened");
        // Dropped, so that a window a failed test waited for fails that test alone.
        QCOMPARE(guard_.drop_pending(), std::size_t{0});
    }

    void with_one_set_the_panels_have_no_rules_menu() {
        // The only known set is the one in use, so no rules submenu is added.
        ShownWindow shown(gui_test::arabic_catalogue(), QStringLiteral("."), pay::built_in_rules(),
                          nullptr, {&pay::built_in_rules()}, 0);
        QCOMPARE(rules_menu_of(shown), nullptr);
    }

    void the_menu_lists_the_sets_with_the_one_in_use_checked() {
        ShownWindow shown(gui_test::arabic_catalogue(), QStringLiteral("."), pay::built_in_rules(),
                          nullptr, {&pay::built_in_rules(), &raised_}, 0);
        QMenu* menu = rules_menu_of(shown);
        QVERIFY(menu != nullptr);
        const QList<QAction*> entries = menu->actions();
        QCOMPARE(entries.size(), 2);
        // Each entry reads date, two spaces, name, wrapped in U+2066 and U+2069 (left-to-right
        // isolate and pop isolate), so the Latin text keeps its order in the right-to-left menu.
        // The built-in set's name here is "2010".
        QCOMPARE(entries[0]->text(), QStringLiteral("\u2066") + QStringLiteral("2010-01-01  2010") +
                                         QStringLiteral("\u2069"));
        QCOMPARE(entries[1]->text(), QStringLiteral("\u2066") +
                                         QStringLiteral("2027-01-01  Raised point value") +
                                         QStringLiteral("\u2069"));
        // The window starts under the built-in set, which is the first known set, so that entry is
        // checked.
        QVERIFY(entries[0]->isChecked());
        QVERIFY(!entries[1]->isChecked());
    }

    void a_pick_computes_the_last_press_again_under_the_set_picked() {
        ShownWindow shown(gui_test::arabic_catalogue(), QStringLiteral("."), pay::built_in_rules(),
                          nullptr, {&pay::built_in_rules(), &raised_}, 0);
        // Taken before any pick, so the last step can show that picking the first set again
        // restores it.
        const QString plain_title = shown.window().windowTitle();
        // A pick only recomputes the last press, so one is made first and checked against the
        // built-in result.
        shown.pick_worked_slip();
        shown.press_ok();
        QCOMPARE(shown.field("Text20").text(), worked_monthly_pay(pay::built_in_rules()));
        QMenu* menu = rules_menu_of(shown);
        QVERIFY(menu != nullptr);

        // The second entry is raised_; triggering it must move the check mark and recompute
        // Text20.
        menu->actions()[1]->trigger();
        QVERIFY(menu->actions()[1]->isChecked());
        QVERIFY(!menu->actions()[0]->isChecked());
        QCOMPARE(shown.field("Text20").text(), worked_monthly_pay(raised_));
        // Without this, the check on Text20 above would also pass if picking did nothing.
        QVERIFY(worked_monthly_pay(raised_) != worked_monthly_pay(pay::built_in_rules()));
        QCOMPARE(shown.window().windowTitle(), ui::window_title(raised_));
        QVERIFY(shown.window().windowTitle().contains(qt_text(pay::rule_set_title(raised_))));

        menu->actions()[0]->trigger();
        QCOMPARE(shown.field("Text20").text(), worked_monthly_pay(pay::built_in_rules()));
        QCOMPARE(shown.window().windowTitle(), plain_title);
        // No pick, forward or back, brings up a message.
        QCOMPARE(shown.messages.size(), std::size_t{0});
    }

    // After a pick, the comparison's rule sets' tab sets the set picked against the one before it
    // in date order, not against the set the window started with; the first set has none before.
    void the_comparison_after_a_pick_sets_the_set_picked_against_the_one_before() {
        // latest is a copy of raised_ with a new name, a 2028-01-01 date and a point value raised
        // by a tenth, making a third set that sorts after raised_ by date.
        pay::PayRules latest = raised_;
        latest.name = "Raised again";
        latest.effective = {.year = 2028, .month = 1, .day = 1};
        latest.base_salary.index_point_value *= 1.1;
        ShownWindow shown(gui_test::arabic_catalogue(), QStringLiteral("."), pay::built_in_rules(),
                          nullptr, {&pay::built_in_rules(), &raised_, &latest}, 0);
        shown.pick_worked_slip();
        shown.press_ok();
        QMenu* menu = rules_menu_of(shown);
        QVERIFY(menu != nullptr);

        struct Pick {
            int place;
            const pay::PayRules* in_effect;
            const pay::PayRules* previous;
        };
        // The picks run from the latest set to the first: 2028 against 2027, then 2027 against the
        // built-in set, then the built-in set, which has no set before it and so no tab.
        for (const Pick& pick :
             {Pick{2, &latest, &raised_}, Pick{1, &raised_, &pay::built_in_rules()},
              Pick{0, &pay::built_in_rules(), nullptr}}) {
            menu->actions()[pick.place]->trigger();
            SeenRulesTab seen;
            // The handler runs on the next modal window and copies what its rules tab shows while
            // the window is still open.
            guard_.expect([&](QWidget& window) { seen = read_rules_tab(window); });
            // The comparison closed last time leaves no window active until the main one is.
            shown.window().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&shown.window()));
            // Ctrl+K opens the comparison window; pending() at zero means the expected window did
            // open and was handled.
            QTest::keyClick(&shown.window(), Qt::Key_K, Qt::ControlModifier);
            QCOMPARE(guard_.pending(), std::size_t{0});
            QCOMPARE(seen.has_tab, pick.previous != nullptr);
            if (pick.previous == nullptr) {
                continue;
            }
            // Column 1 names the set picked and column 2 the set before it, each by its isolated
            // title.
            QVERIFY(seen.header[1].contains(print::isolated_rule_set_title(*pick.in_effect)));
            QVERIFY(seen.header[2].contains(print::isolated_rule_set_title(*pick.previous)));
            QCOMPARE(seen.monthly_in_effect, worked_monthly_pay(*pick.in_effect));
            QCOMPARE(seen.monthly_previous, worked_monthly_pay(*pick.previous));
        }
        QCOMPARE(shown.messages.size(), std::size_t{0});
    }

    // A set that adds a rank and a zone: the window's lists hold them after their own items, and
    // a pick of them computes with their row and rate.
    void a_set_that_adds_a_rank_and_a_zone_adds_them_to_the_lists() {
        // added_ is the only known set, so the lists are built from it alone.
        ShownWindow shown(gui_test::arabic_catalogue(), QStringLiteral("."), added_, nullptr,
                          {&added_}, 0);
        for (const pay::Scale scale : pay::all_scales) {
            QCOMPARE(items_of(shown.list(rank_list_names[static_cast<std::size_t>(scale)])),
                     qt_items(pay::rank_list(added_, scale)));
        }
        // The rank list of Combo9 has 15 items; the added rank is the last one, at index 14, and
        // is picked below.
        QCOMPARE(items_of(shown.list("Combo9")).size(), 15);
        QCOMPARE(items_of(shown.list("Combo3")),
                 qt_items({added_.zones.begin(), added_.zones.end()}));
        // Four visible items fit the four zones, so the list shows all of them without scrolling.
        QCOMPARE(shown.list("Combo3").maxVisibleItems(), 4);

        gui_test::pick_with_keys(shown.list("Combo1"), 2);
        // Index 14 on Combo9 and index 3 on Combo3 pick the added rank and the added zone.
        gui_test::pick_with_keys(shown.list("Combo9"), 14);
        gui_test::pick_with_keys(shown.list("Combo3"), 3);
        gui_test::pick_with_keys(shown.list("Combo4"), 1);
        gui_test::pick_with_keys(shown.list("Combo5"), 2);
        gui_test::pick_with_keys(shown.list("Combo6"), 3);
        gui_test::pick_with_keys(shown.list("Combo7"), 0);
        shown.press_ok();
        QCOMPARE(shown.messages.size(), std::size_t{0});
        const auto& fields = shown.window().controls().result_fields;
        // The expected amounts hang together: 42890.40 is 720 × 59.57, and 2144.52 is 5 % of
        // 42890.40.
        QCOMPARE(fields[static_cast<std::size_t>(pay::SlipField::index_points)]->text(),
                 QStringLiteral("720.00"));
        QCOMPARE(fields[static_cast<std::size_t>(pay::SlipField::annual_base_salary)]->text(),
                 QStringLiteral("42890.40"));
        QCOMPARE(fields[static_cast<std::size_t>(pay::SlipField::residence_allowance)]->text(),
                 QStringLiteral("2144.52"));
    }

    // A French window shows the added items as the set writes them, and reads them back.
    void a_translated_window_takes_the_added_items() {
        // The French catalogue translates the lists' own items, but the added zone keeps the text
        // the set writes.
        ShownWindow shown(language::Catalogue::of(language::Language::fr), QStringLiteral("."),
                          added_, nullptr, {&added_}, 0);
        QComboBox& zones = shown.list("Combo3");
        QCOMPARE(zones.count(), 4);
        QCOMPARE(zones.itemText(3), qt_text(test_support::added_zone));
        // The list's own first zone is translated, so it differs from the zone as it is written in
        // pay::zone_items.
        QVERIFY(zones.itemText(0) != qt_text(pay::zone_items[0]));
        gui_test::pick_with_keys(shown.list("Combo1"), 2);
        gui_test::pick_with_keys(shown.list("Combo9"), 14);
        // These are the same picks as in the Arabic test, and the same residence allowance
        // follows, so the French window reads the added zone back to the same zone.
        gui_test::pick_with_keys(zones, 3);
        gui_test::pick_with_keys(shown.list("Combo4"), 1);
        gui_test::pick_with_keys(shown.list("Combo5"), 2);
        gui_test::pick_with_keys(shown.list("Combo6"), 3);
        gui_test::pick_with_keys(shown.list("Combo7"), 0);
        shown.press_ok();
        QCOMPARE(shown.messages.size(), std::size_t{0});
        const auto& fields = shown.window().controls().result_fields;
        QCOMPARE(fields[static_cast<std::size_t>(pay::SlipField::residence_allowance)]->text(),
                 QStringLiteral("2144.52"));
    }

    // The lists follow the set picked in the menu: its added items come and go, the lists' own
    // stay, and each list keeps the text it shows.
    void the_lists_follow_the_set_picked() {
        ShownWindow shown(gui_test::arabic_catalogue(), QStringLiteral("."), pay::built_in_rules(),
                          nullptr, {&pay::built_in_rules(), &added_}, 0);
        QMenu* menu = rules_menu_of(shown);
        QVERIFY(menu != nullptr);
        QComboBox& ranks = shown.list("Combo9");
        QComboBox& zones = shown.list("Combo3");
        const QStringList own_ranks = items_of(ranks);
        const QStringList own_zones = items_of(zones);
        // The zone list has three items of its own before any set adds to it.
        QCOMPARE(own_zones.size(), 3);
        // The zone is picked before the switch, to show the pick survives the added items being
        // appended.
        gui_test::pick_with_keys(zones, 1);

        // Picking added_ appends its rank "14" and its zone after the lists' own items.
        menu->actions()[1]->trigger();
        QCOMPARE(items_of(ranks), own_ranks + QStringList{QStringLiteral("14")});
        QCOMPARE(items_of(zones), own_zones + QStringList{qt_text(test_support::added_zone)});
        // The added items go after the existing ones, so the picked index 1 is unchanged.
        QCOMPARE(zones.currentIndex(), 1);
        gui_test::pick_with_keys(ranks, 14);
        gui_test::pick_with_keys(zones, 3);

        menu->actions()[0]->trigger();
        QCOMPARE(items_of(ranks), own_ranks);
        QCOMPARE(items_of(zones), own_zones);
        // The added items a list showed stay as its text, as if typed: a press refuses them.
        QCOMPARE(ranks.currentText(), QStringLiteral("14"));
        QCOMPARE(zones.currentText(), qt_text(test_support::added_zone));
        // "14" matches no item once the added rank is gone, so the rank list has no current index,
        // only its text.
        QCOMPARE(ranks.currentIndex(), -1);
    }

    void a_pick_before_any_press_shows_nothing_new() {
        ShownWindow shown(gui_test::arabic_catalogue(), QStringLiteral("."), pay::built_in_rules(),
                          nullptr, {&pay::built_in_rules(), &raised_}, 0);
        const QStringList before = shown.result_texts();
        // Two sets are known, so the menu exists and is not checked for null; with no press yet,
        // there is nothing to recompute.
        rules_menu_of(shown)->actions()[1]->trigger();
        QCOMPARE(shown.result_texts(), before);
    }

  private:
    // Built once, when the test object is constructed, and shared by every test function; they are
    // initialised in declaration order, raised_ before added_.
    const pay::PayRules raised_ = gui_test::raised_point_value_rules();
    const pay::PayRules added_ = added_items_rules();
    gui_test::ModalGuard guard_;
};

// Defines main so that it runs this test object.
VELNARO_GUI_TEST_MAIN(RulesMenuTest)
#include "rules_menu_test.moc"
