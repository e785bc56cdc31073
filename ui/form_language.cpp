/*
 * Carries forms built with Arabic texts into another catalogue language. shown_text does the
 * translating: it cuts a text at each ": " and looks each part up by its caption title, first
 * among the pay texts and then among the window's. show_form_in mirrors each direct child of the
 * form across the client width and translates its names. Each kind of widget then gets its own
 * direction, font and texts. A list item keeps its Arabic original under source_role, and
 * choice_list_text reads that original back, so the computation always receives Arabic words. Each
 * function that takes a catalogue leaves Arabic unchanged.
 */
#include "ui/form_language.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QWidget>

#include "language/pay_texts.h"
#include "pay/slip_fields.h"
#include "print/fonts.h"
#include "ui/window_layout.h"

namespace ui {
namespace {

constexpr const char* window_context = "window";
// Splitting at every ": " means "A: B" is looked up as A and B, then joined again as "X: Y".
const QString joint = QStringLiteral(": ");

QString one_text(const language::Catalogue& catalogue, const QString& arabic) {
    const std::string title = pay::caption_title(arabic.toStdString());
    // A pay text wins over a window text with the same title.
    if (catalogue.has(language::pay_context, title)) {
        return catalogue.text(language::pay_context, title);
    }
    return catalogue.text(window_context, title);
}

// A Latin text in a font that holds its letters, at the size and weight the form gave it.
void use_latin_font(QWidget& widget) {
    const QFont font = widget.font();
    // Keeps the size and weight the form gave, and changes only the family.
    widget.setFont(print::latin_window_font(font.pointSizeF(), font.bold()));
}

void translate_names(QWidget& widget, const language::Catalogue& catalogue) {
    if (!widget.accessibleName().isEmpty()) {
        widget.setAccessibleName(shown_text(catalogue, widget.accessibleName()));
    }
    if (!widget.accessibleDescription().isEmpty()) {
        widget.setAccessibleDescription(shown_text(catalogue, widget.accessibleDescription()));
    }
}

Qt::Alignment mirrored(Qt::Alignment alignment) {
    // Only right alignment flips; for example, AlignRight|AlignVCenter becomes
    // AlignLeft|AlignVCenter, and centred or left-aligned labels stay as they are.
    if (alignment.testFlag(Qt::AlignRight)) {
        return (alignment & ~Qt::AlignRight) | Qt::AlignLeft;
    }
    return alignment;
}

}  // namespace

int caption_room(const QLabel& label) {
    // For example, a 200-pixel label with no margins and one 60-pixel field overlapping it fully
    // leaves 200 - 4 - 64 = 132. The label must have a parent, whose direct line-edit children are
    // the candidates.
    int room = label.contentsRect().width() - 2 * label.margin() - 4;
    for (const QLineEdit* field :
         label.parentWidget()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
        // A field as wide as most of its label lies under the caption, not beside it.
        const bool beside = field->width() < label.width() / 2;
        if (beside && field->geometry().intersects(label.geometry())) {
            room -= field->geometry().intersected(label.geometry()).width() + 4;
        }
    }
    return room;
}

QString shown_text(const language::Catalogue& catalogue, const QString& arabic) {
    // Empty text is returned before lookup, so nothing is ever looked up under an empty title.
    if (catalogue.language() == language::Language::ar || arabic.isEmpty()) {
        return arabic;
    }
    QStringList parts = arabic.split(joint);
    for (QString& part : parts) {
        part = one_text(catalogue, part);
    }
    return parts.join(joint);
}

void show_form_in(QWidget& form, const language::Catalogue& catalogue) {
    if (catalogue.language() == language::Language::ar) {
        return;
    }
    // The mirror uses client_size rather than the form's current width. With a width of 800, a
    // child at x 50 and 100 wide moves to x 650, keeping its y.
    const int width = client_size.width();
    for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect place = child->geometry();
        child->move(width - place.x() - place.width(), place.y());
        translate_names(*child, catalogue);
        if (auto* label = qobject_cast<QLabel*>(child)) {
            label->setLayoutDirection(Qt::LeftToRight);
            label->setAlignment(mirrored(label->alignment()));
        } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            button->setText(shown_text(catalogue, button->text()));
            // The explanation buttons keep the toolkit's font.
            if (qobject_cast<QToolButton*>(button) != nullptr) {
                use_latin_font(*button);
            }
        } else if (auto* list = qobject_cast<QComboBox*>(child)) {
            use_latin_font(*list);
            list->setLayoutDirection(Qt::LeftToRight);
            list->lineEdit()->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
            const QString current = list->currentText();
            for (int i = 0; i < list->count(); ++i) {
                const QString item = list->itemText(i);
                // The Arabic item is saved before its text is replaced, so choice_list_text can
                // map a shown item back to what the computation reads.
                list->setItemData(i, item, source_role);
                list->setItemText(i, shown_text(catalogue, item));
            }
            // The current text is read before the loop and translated separately, because the edit
            // text is not one of the items.
            list->setEditText(shown_text(catalogue, current));
        }
    }
}

void show_actions_in(QWidget& window, const language::Catalogue& catalogue) {
    if (catalogue.language() == language::Language::ar) {
        return;
    }
    for (QAction* action : window.findChildren<QAction*>()) {
        // Only actions without a submenu are renamed; findChildren also reaches the actions inside
        // submenus.
        if (action->menu() == nullptr) {
            action->setText(shown_text(catalogue, action->text()));
        }
    }
}

MessagePresenter in_language(MessagePresenter present, const language::Catalogue& catalogue) {
    if (catalogue.language() == language::Language::ar) {
        return present;
    }
    // The wrapper owns the presenter and its own copy of the catalogue, so it can outlive the
    // caller's objects.
    return [present = std::move(present), catalogue](QWidget& parent, const Message& message) {
        present(parent,
                {shown_text(catalogue, message.title), shown_text(catalogue, message.text)});
    };
}

std::string choice_list_text(const QComboBox& list) {
    const QString text = list.currentText();
    // Arabic lists hold their items as the computation reads them.
    if (list.count() == 0 || !list.itemData(0, source_role).isValid()) {
        return text.toStdString();
    }
    const int index = list.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Typed text that matches no shown item exactly, case included, goes to the computation as
    // typed.
    return index < 0 ? text.toStdString()
                     : list.itemData(index, source_role).toString().toStdString();
}

}  // namespace ui
