/*
 * Gives each result field its explanation: the object filters the field's events and adds a
 * Shift+F1 action to it. Hovering shows a rich-text tooltip with a hint appended, focus sets the
 * accessible description, and a double-click or the action opens the modal window. Each of these
 * rebuilds the explanation from the session through `explanation_of`, so it always reflects the
 * latest computation. Once a tooltip shows, the object also filters the whole application's
 * events, so that Escape can hide the tooltip whichever control has the focus.
 */
#include "ui/field_explanations.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>
#include <QWindow>

#include "pay/explanation.h"
#include "pay/slip_view.h"
#include "print/bidi_text.h"
#include "print/qt_text.h"
#include "ui/accessible_names.h"
#include "ui/explanation_window.h"
#include "ui/form_language.h"
#include "wording/explanation_text.h"

namespace ui {

using print::qt_text;

namespace {

// A tooltip lies over other results: a click there is meant for them, not for the tooltip.
void let_clicks_through_tooltip() {
    // The tooltip is found among the top-level widgets by the class name Qt gives its tooltip
    // window.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel") && window->isVisible() &&
            window->windowHandle() != nullptr) {
            window->windowHandle()->setFlag(Qt::WindowTransparentForInput);
        }
    }
}

// The tooltip's last line: the ways to the explanation window.
QString how_to_open_hint(const language::Catalogue& catalogue, Qt::LayoutDirection direction) {
    // The shortcut and the menu entry are each isolated, so their own reading direction leaves the
    // sentence around them in place.
    const QString hint =
        catalogue.text(language::explanation_context, how_to_open_text)
            .arg(print::isolated(QStringLiteral("Shift+F1")),
                 print::isolated(shown_text(catalogue, qt_text(explain_amount_caption))));
    // The text is escaped because it goes into the tooltip's rich text; it is set in italics, in
    // the language's direction.
    return (direction == Qt::RightToLeft ? QStringLiteral("<p dir=\"rtl\"><i>")
                                         : QStringLiteral("<p><i>")) +
           hint.toHtmlEscaped() + QStringLiteral("</i></p>");
}

}  // namespace

// `how_to_open_hint_` is built from `direction_`. This works only because `direction_` is declared
// before it, and members initialise in declaration order.
FieldExplanations::FieldExplanations(const std::array<QLineEdit*, pay::slip_field_count>& fields,
                                     const pay::PaySession& session, QObject* parent,
                                     const language::Catalogue& catalogue)
    : QObject(parent),
      fields_(fields),
      session_(session),
      catalogue_(catalogue),
      words_(catalogue),
      direction_(language::is_right_to_left(catalogue.language()) ? Qt::RightToLeft
                                                                  : Qt::LeftToRight),
      how_to_open_hint_(how_to_open_hint(catalogue, direction_)) {
    // The index `i` doubles as the `pay::SlipField` value, so the order of `fields` must follow
    // that enumeration.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        QLineEdit* field = fields_[i];
        field->installEventFilter(this);
        auto* action = new QAction(qt_text(explain_amount_caption), field);
        action->setObjectName(QStringLiteral("explain_amount"));
        action->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
        // Each field's own: Shift+F1 explains the field that has the focus.
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setShortcutVisibleInContextMenu(true);
        field->addAction(action);
        // The lambda captures both the field's kind and its edit, so the action needs no lookup
        // when it fires.
        connect(action, &QAction::triggered, this,
                [this, field = static_cast<pay::SlipField>(i), field_edit = field] {
                    open_window(field, *field_edit);
                });
        // Kept so that `explain_action` can hand the action to the field's context menu.
        actions_[i] = action;
    }
}

wording::Explanation FieldExplanations::explanation_of(pay::SlipField field) const {
    // The slip is viewed with its explanations again on every call, so that cost is paid only when
    // a field is explained.
    const pay::SlipView view = pay::view_slip(session_, pay::ViewDetail::explained);
    return wording::explain_field(view, field, view.decimal_separator, words_.words());
}

std::optional<pay::SlipField> FieldExplanations::field_of(const QObject* watched) const {
    // Matched by pointer: the position found is the field's kind.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i] == watched) {
            return static_cast<pay::SlipField>(i);
        }
    }
    return std::nullopt;
}

void FieldExplanations::describe(pay::SlipField field, QLineEdit& edit) const {
    // A screen reader reads the focused field's name and value, then its description.
    edit.setAccessibleDescription(
        without_bidi_marks(explanation_description(explanation_of(field))));
}

void FieldExplanations::show_tooltip(pay::SlipField field, QLineEdit& edit, const QPoint& where) {
    const wording::Explanation explanation = explanation_of(field);
    // Hovering also refreshes the description, so it matches the tooltip's explanation.
    edit.setAccessibleDescription(without_bidi_marks(explanation_description(explanation)));
    // Shown while the pointer stays on the field.
    QToolTip::showText(where, explanation_tooltip(explanation, direction_) + how_to_open_hint_,
                       &edit, edit.rect());
    // Called after `showText`, once the tooltip window exists and is visible.
    let_clicks_through_tooltip();
    // Escape reaches the focused control, which may be any: watch the keys while it shows.
    qApp->installEventFilter(this);
}

bool FieldExplanations::dismissed_by_escape(QEvent* event) const {
    // Only an Escape without modifiers counts, and only while a tooltip is visible; every other
    // event goes on unchanged.
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape ||
        static_cast<QKeyEvent*>(event)->modifiers() != Qt::NoModifier || !QToolTip::isVisible()) {
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // The key comes as a key press, not as a shortcut of the window.
        event->accept();
        return true;
    }
    // Returning true consumes the key, so the focused control never sees this Escape.
    QToolTip::hideText();
    return true;
}

void FieldExplanations::open_window(pay::SlipField field, QLineEdit& edit) const {
    // The tooltip is hidden first so that it does not stay over the modal window.
    QToolTip::hideText();
    // The field's text gives the window its heading amount; `exec` blocks until the window closes.
    open_explanation_window(explanation_of(field), edit.text(), edit.window(), catalogue_);
}

bool FieldExplanations::eventFilter(QObject* watched, QEvent* event) {
    // Events sent to the application object itself are passed on.
    if (watched == qApp) {
        return QObject::eventFilter(watched, event);
    }
    // Checked before the field lookup, because the application-wide filter sees the events of
    // every control.
    if (dismissed_by_escape(event)) {
        return true;
    }
    const std::optional<pay::SlipField> field = field_of(watched);
    // Any other object seen through the application filter is left alone.
    if (!field) {
        return QObject::eventFilter(watched, event);
    }
    auto& edit = *static_cast<QLineEdit*>(watched);
    switch (event->type()) {
        case QEvent::ToolTip:
            show_tooltip(*field, edit, static_cast<QHelpEvent*>(event)->globalPos());
            // Consumed, so Qt's own tooltip handling does not replace this one.
            return true;
        case QEvent::FocusIn:
            // No tooltip, which would cover the results around the field.
            describe(*field, edit);
            break;
        case QEvent::Leave:
            QToolTip::hideText();
            break;
        case QEvent::MouseButtonDblClick:
            open_window(*field, edit);
            // Consumed, so the line edit does not also act on the double-click.
            return true;
        default:
            break;
    }
    // Focus and leave events still reach the line edit after the work above.
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
