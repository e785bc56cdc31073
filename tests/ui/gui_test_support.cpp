/*
 * Drives the main window in GUI tests: a global event filter answers modal windows, keyboard and
 * mouse helpers move through lists or go through the platform window layer, name lookups find
 * controls, and ShownWindow builds the window with its callbacks replaced by recorders. ModalGuard
 * pairs each modal window that is shown with the oldest inspector queued by expect, or records its
 * title when the queue is empty, and closes it on the next turn of that window's event loop.
 * ShownWindow's callbacks write into its public fields, which a test reads after acting on the
 * window. The callbacks capture the ShownWindow itself, so they stay valid only while it owns the
 * window.
 */
#include "gui_test_support.h"

#include <qpa/qwindowsysteminterface.h>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <array>
#include <utility>

namespace gui_test {

ModalGuard::ModalGuard() {
    // Installed on the application object, the filter sees events for every object, so it also
    // catches dialogs created anywhere during a test; the destructor removes it so that no event
    // reaches the filter once the guard is gone.
    qApp->installEventFilter(this);
}

ModalGuard::~ModalGuard() {
    qApp->removeEventFilter(this);
}

void ModalGuard::expect(std::function<void(QWidget&)> inspect) {
    expected_.push_back(std::move(inspect));
}

QStringList ModalGuard::take_unexpected() {
    // Hands back the recorded titles and leaves the list empty, so each check reports only the
    // windows seen since the previous call.
    return std::exchange(unexpected_, {});
}

bool ModalGuard::eventFilter(QObject* watched, QEvent* event) {
    // Only the Show event of a top-level modal widget counts; every other event goes straight to
    // the base filter untouched.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && window->isModal()) {
            std::function<void(QWidget&)> inspect;
            // With no inspector queued, the title is recorded and inspect stays empty, so the
            // window is still closed below but nothing looks at it. Inspectors are used in the
            // order expect was called: the first expect serves the first modal window.
            if (expected_.empty()) {
                unexpected_ << window->windowTitle();
            } else {
                inspect = std::move(expected_.front());
                expected_.pop_front();
            }
            // Runs inside the modal window's own event loop, once it is shown.
            QTimer::singleShot(0, window, [window, inspect = std::move(inspect)] {
                if (inspect) {
                    inspect(*window);
                }
                // Closing ends the modal window's event loop, so the call that showed it returns
                // and the test goes on.
                window->close();
            });
        }
    }
    // The event is never consumed: the window still receives its own Show event.
    return QObject::eventFilter(watched, event);
}

void type_text(QWidget& target, const QString& text) {
    // Each character is sent as a click with an unknown key code and the character as its text, so
    // characters that no key code covers, such as Arabic letters, still reach the widget as typed
    // text.
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Click, &target, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}

void retype(QComboBox& list, const QString& text) {
    // Focus comes first, then all text is selected and deleted, so the typed text replaces the old
    // text rather than being added to it; an empty text leaves the list's field empty.
    list.setFocus(Qt::OtherFocusReason);
    list.lineEdit()->selectAll();
    QTest::keyClick(list.lineEdit(), Qt::Key_Delete);
    type_text(*list.lineEdit(), text);
}

void pick_with_keys(QComboBox& list, int index) {
    list.setFocus(Qt::OtherFocusReason);
    // Each Down or Up press moves currentIndex by one, so from -1 an index of 2 takes three Down
    // presses (0, 1, 2). index must name an existing entry; otherwise the presses stop changing
    // currentIndex and the loop does not end.
    while (list.currentIndex() < index) {
        QTest::keyClick(&list, Qt::Key_Down);
    }
    while (list.currentIndex() > index) {
        QTest::keyClick(&list, Qt::Key_Up);
    }
}

void pick_with_mouse(QComboBox& list, int index) {
    // The popup is shown first so that the view has laid out its rows; visualRect then gives the
    // entry's place in the viewport, in the list's model column, and the click lands on its
    // centre.
    list.showPopup();
    QAbstractItemView* view = list.view();
    const QRect item = view->visualRect(list.model()->index(index, list.modelColumn()));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
}

void close_as_window_manager(QWidget& window) {
    // Synchronous delivery means the close event has been handled by the time this returns. The
    // widget must already have been shown so that windowHandle gives its platform window.
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window.windowHandle());
}

namespace {

// A widget together with the platform window that carries it. It starts as the top-level window
// and is replaced by deeper native children that cover the point.
struct PlatformWindow {
    QWidget* widget = nullptr;
    QWindow* window = nullptr;
};

// Native windows lie over whatever their parent draws, alien widgets included, and stack among
// themselves in their widgets' order; a window transparent for input lets the click through.
void find_window_under(QWidget& parent, QPoint global, PlatformWindow& found) {
    // Children are walked in list order, which is their stacking order from bottom to top, and
    // each match overwrites found. The last native child under the point therefore wins, and the
    // recursion lets a native grandchild inside it win in turn.
    for (QObject* child : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isWindow() || !widget->isVisible() ||
            !QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).contains(global)) {
            continue;
        }
        // Alien widgets have no windowHandle, so they are only searched into. A native child that
        // is transparent for input is also passed over as a target, but its children are still
        // searched.
        QWindow* own = widget->windowHandle();
        if (own != nullptr && !own->flags().testFlag(Qt::WindowTransparentForInput)) {
            found = {widget, own};
        }
        find_window_under(*widget, global, found);
    }
}

}  // namespace

void double_click_through_window_system(QWidget& target) {
    QWidget& top = *target.window();
    const QPoint global = target.mapToGlobal(target.rect().center());
    // found starts as the top-level window and its handle, which are used when no native child
    // covers the point.
    PlatformWindow found{&top, top.windowHandle()};
    find_window_under(top, global, found);
    // The double click goes to the QWindow that was found, at the point relative to that widget,
    // so Qt routes it as the platform would: possibly to a control lying over target rather than
    // to target itself.
    QTest::mouseDClick(found.window, Qt::LeftButton, Qt::NoModifier,
                       found.widget->mapFromGlobal(global));
}

QString control_name(const QWidget* widget, const QWidget& window) {
    // Climbs from widget until its parent is window, which gives the window's direct child; a
    // list's inner line edit thus yields the list's name. A widget outside window, or window
    // itself, climbs to null and yields an empty name.
    while (widget != nullptr && widget->parentWidget() != &window) {
        widget = widget->parentWidget();
    }
    return widget != nullptr ? widget->objectName() : QString();
}

QString focused_control(const QWidget& window) {
    // focusWidget is null when no widget in window has or is due to get focus, and then the name
    // is empty.
    return control_name(window.focusWidget(), window);
}

pay::PayRules raised_point_value_rules() {
    // Starts from a copy of the built-in rules and changes only the name, the effective day and
    // the index point value, which is multiplied by 1.25; a value of 40 would become 50.
    pay::PayRules rules = pay::built_in_rules();
    rules.name = "Raised point value";
    rules.effective = {.year = 2027, .month = 1, .day = 1};
    rules.base_salary.index_point_value *= 1.25;
    return rules;
}

// One fixed clock shared by every ShownWindow, so anything the window derives from the date is the
// same on each run.
const QDateTime ShownWindow::now(QDate(2026, 3, 14), QTime(9, 26));

language::Catalogue arabic_catalogue() {
    return language::Catalogue::of(language::Language::ar);
}

ShownWindow::ShownWindow(const language::Catalogue& catalogue, const QString& decimal_separator,
                         const pay::PayRules& rules, const pay::PayRules* previous_rules,
                         std::vector<const pay::PayRules*> rule_sets, std::size_t set_in_use) {
    ui::WindowOptions options{.rules = rules, .catalogue = catalogue};
    options.previous_rules = previous_rules;
    // Comparison with the set before is turned on only when rule sets are given and no previous
    // rules are; previous rules, when given, take precedence.
    options.compare_with_set_before = !rule_sets.empty() && previous_rules == nullptr;
    options.rule_sets = std::move(rule_sets);
    options.set_in_use = set_in_use;
    options.decimal_separator = decimal_separator;
    // window_ is the last member, so it is destroyed first, before the vectors and fields that
    // these callbacks write into.
    options.present_message = [this](QWidget&, const ui::Message& message) {
        messages.push_back(message);
    };
    options.open_picture = [this](ui::PictureWindow which, const pay::PayRules& drawn_with,
                                  const language::Catalogue& words, QWidget* parent) {
        // The picture is recorded whether or not it also opens. drawn_with is kept by address, so
        // picture_rules stays usable only while those rules live.
        pictures.push_back(which);
        picture_rules.push_back(&drawn_with);
        picture_languages.push_back(words.language());
        if (open_pictures) {
            ui::open_picture_window(which, drawn_with, words, parent);
        }
    };
    options.ask_pdf_path = [this](QWidget&, const QString& suggested, const language::Catalogue&) {
        suggested_pdf_paths << suggested;
        // Each call records the suggested path and returns whatever pdf_path_answer holds at that
        // moment, so a test may change the answer between actions.
        return pdf_path_answer;
    };
    options.ask_printer = [this](QWidget&, QPrinter& printer, const language::Catalogue&) {
        ++print_dialogs;
        // Every call is counted as a dialog. With no file set, the dialog is cancelled; otherwise
        // the printer is pointed at a PDF file and the dialog is accepted.
        if (print_to_file.isEmpty()) {
            return false;
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(print_to_file);
        return true;
    };
    // The lambda captures nothing because now is a static member.
    options.now = [] { return now; };
    window_ = std::make_unique<ui::MainWindow>(std::move(options));
    window_->show();
    window_->activateWindow();
    // A window that fails to become active only logs a warning; tests that depend on focus then
    // fail in their own checks.
    if (!QTest::qWaitForWindowActive(window_.get())) {
        qWarning("the main window did not become active");
    }
}

QComboBox& ShownWindow::list(const char* name) {
    // findChild searches all descendants here, unlike field, which looks only at direct children.
    auto* list = window_->findChild<QComboBox*>(QLatin1String(name));
    // QTEST_ASSERT stays in release builds: a missing control stops the test with its name.
    QTEST_ASSERT_X(list != nullptr, "ShownWindow::list", name);
    return *list;
}

QLineEdit& ShownWindow::field(const char* name) {
    // Direct children only, so the line edits inside the lists are not searched.
    auto* field = window_->findChild<QLineEdit*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    QTEST_ASSERT_X(field != nullptr, "ShownWindow::field", name);
    return *field;
}

void ShownWindow::pick_worked_slip() {
    // The entries are given by index, not by text, and are picked in this order, from Combo1
    // through Combo7.
    const std::array<std::pair<const char*, int>, 7> positions{{{"Combo1", 0},
                                                                {"Combo2", 0},
                                                                {"Combo3", 2},
                                                                {"Combo4", 1},
                                                                {"Combo5", 2},
                                                                {"Combo6", 3},
                                                                {"Combo7", 0}}};
    for (const auto& [name, position] : positions) {
        pick_with_keys(list(name), position);
    }
}

void ShownWindow::press_ok() {
    // Found among all descendants by name and clicked with the left button at its centre.
    auto* ok = window_->findChild<QWidget*>(QStringLiteral("Command1"));
    QTEST_ASSERT_X(ok != nullptr, "ShownWindow::press_ok", "Command1");
    QTest::mouseClick(ok, Qt::LeftButton);
}

QStringList ShownWindow::result_texts() {
    QStringList texts;
    // The order and the set of fields come from the window's result_fields. An empty field gives
    // its name with "=" and nothing after it, for example Text1=.
    for (const QLineEdit* field : window_->controls().result_fields) {
        texts << field->objectName() + QLatin1Char('=') + field->text();
    }
    return texts;
}

}  // namespace gui_test
