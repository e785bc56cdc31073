#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <optional>
#include <span>
#include <string_view>

#include "language/catalogue.h"
#include "pay/slip_fields.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPixmap;
class QToolButton;
class QWidget;

namespace ui {

/// How a label of the form looks.
struct LabelStyle {
    QRgb ground;
    qreal points;
    bool bold;
    Qt::Alignment alignment;
};

/// The form's font for texts in `language`, at a size in points.
QFont form_font(language::Language language, qreal points, bool bold = false);

/// A label (or a panel, with no caption): a coloured box with black text that reads from the
/// right. Its caption is shown in the language of `catalogue`, in that language's font, and
/// waits to be fitted (`fit_caption`); its name for screen readers keeps the Arabic words.
QLabel* add_label(QWidget& form, std::string_view name, const QRect& place,
                  std::string_view caption, const LabelStyle& style,
                  const language::Catalogue& catalogue);

/// Fits a label's caption once: smaller until it is no wider than `width` pixels when a width is
/// given, then placed by its real ink (`place_caption_by_ink`).
void fit_caption(QLabel& label, std::optional<int> width, int room);

/// Places a label's caption by its real ink, centred in the top `room` pixels of the label, at
/// a smaller size when its ink is taller than that room.
void place_caption_by_ink(QLabel& label, int room);

/// The read-only result field of a slip field, its text centred; empty until the window writes
/// it from the slip's view.
QLineEdit* add_result_field(QWidget& form, pay::SlipField field, const QRect& place, qreal points);

/// A choice list that reads from the right, named for screen readers by its label's caption.
QComboBox* add_list(QWidget& form, std::string_view name, const QRect& place,
                    std::span<const std::string_view> items, const QString& label);

/// A button with its picture above its caption, in the focus order like any button.
QToolButton* add_picture_button(QWidget& form, std::string_view name, const QRect& place,
                                std::string_view caption, const QPixmap& picture);

/// Draws a button flat in its ground colour.
void set_flat_ground(QToolButton& button, const QColor& ground);

/// Makes Enter press `button` while it has the focus, as Space does.
void press_on_enter(QAbstractButton& button);

}  // namespace ui
