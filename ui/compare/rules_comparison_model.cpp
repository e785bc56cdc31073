/*
 * Builds a read-only table that compares the last computed slip under two rule sets. The
 * constructor does all the work once. It views both sessions with their amounts, words the two
 * column captions and the screen-reader description from the isolated rule-set titles, then stores
 * one row of four texts for each entry of `pay::slip_fields`. `rowCount`, `data` and `headerData`
 * only read those stored rows and captions, so the table does not follow later computations.
 */
#include "ui/compare/rules_comparison_model.h"

#include <optional>

#include "pay/pay_session.h"
#include "pay/shown_units.h"
#include "pay/slip_fields.h"
#include "pay/slip_view.h"
#include "print/bidi_text.h"
#include "print/qt_text.h"
#include "print/rule_set_text.h"
#include "ui/compare/amount_cells.h"

namespace ui {

using print::isolated_rule_set_title;
using print::qt_text;

namespace {

using Column = RulesComparisonModel::Column;

// Derived from the last enumerator, so `difference` must stay last in `Column`: with four kinds
// this gives 4.
constexpr int column_count = static_cast<int>(Column::difference) + 1;

}  // namespace

RulesComparisonModel::RulesComparisonModel(const pay::PaySession& in_effect,
                                           const pay::PaySession& previous,
                                           const CompareWords& words, QObject* parent)
    : QAbstractTableModel(parent), words_(&words) {
    const pay::SlipView now = pay::view_slip(in_effect, pay::ViewDetail::amounts);
    const pay::SlipView before = pay::view_slip(previous, pay::ViewDetail::amounts);
    // Each title isolated, so that its digits and brackets leave the words around it in place.
    const QString now_title = isolated_rule_set_title(*now.rules);
    const QString before_title = isolated_rule_set_title(*before.rules);
    in_effect_caption_ = words.in_effect.arg(now_title);
    previous_caption_ = words.previous.arg(before_title);
    description_ = words.rules_description.arg(now_title, before_title);
    // With no choices in either view there has been no computation yet. The captions and the
    // description are already set, so the headers still read correctly, but `rows_` stays empty
    // and the table shows no rows.
    if (!now.choices || !before.choices) {
        return;
    }
    // The first character of the in-effect view's separator is used to read the amounts of both
    // sides' texts.
    const char separator = now.decimal_separator.front();
    rows_.reserve(pay::slip_field_count);
    for (const pay::SlipFieldInfo& info : pay::slip_fields) {
        const std::string& shown = now.field(info.field).text;
        const std::string& shown_before = before.field(info.field).text;
        // The difference is taken from the two shown texts, not from raw amounts, so it agrees to
        // the cent with what the two columns display.
        rows_.push_back({.title = words.pay_text(pay::field_title(info.field)),
                         .in_effect = qt_text(shown),
                         .previous = qt_text(shown_before),
                         .difference = qt_text(
                             pay::field_difference(info.field, shown, shown_before, separator))});
    }
}

int RulesComparisonModel::rowCount(const QModelIndex& parent) const {
    // A flat table: an index with a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RulesComparisonModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : column_count;
}

QString RulesComparisonModel::cell_text(const Row& row, Column column) const {
    switch (column) {
        case Column::field:
            return row.title;
        case Column::in_effect:
            return row.in_effect;
        case Column::previous:
            return row.previous;
        case Column::difference:
            return row.difference;
    }
    // Reached only by a value outside the enumerators.
    return {};
}

QString RulesComparisonModel::column_caption(Column column) const {
    switch (column) {
        case Column::field:
            return words_->amount;
        case Column::in_effect:
            return in_effect_caption_;
        case Column::previous:
            return previous_caption_;
        case Column::difference:
            return words_->difference;
    }
    return {};
}

QVariant RulesComparisonModel::data(const QModelIndex& index, int role) const {
    // Bounds are checked before the column is cast to `Column` and the row is read with `at`,
    // which would throw on a row past the end.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const auto column = static_cast<Column>(index.column());
    switch (role) {
        case Qt::DisplayRole:
            return cell_text(rows_.at(static_cast<std::size_t>(index.row())), column);
        case Qt::TextAlignmentRole:
            // Amount columns share the alignment of the other comparison tables; the field titles
            // are centred.
            return QVariant::fromValue(is_amount(index.column()) ? amount_alignment
                                                                 : Qt::Alignment(Qt::AlignCenter));
        case Qt::FontRole:
            return is_amount(index.column()) ? QVariant(amount_font(false)) : QVariant();
        default:
            return {};
    }
}

QVariant RulesComparisonModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    // Only the text roles are worded here; every other role falls back to the base class.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (orientation == Qt::Horizontal) {
        return section >= 0 && section < column_count ? column_caption(static_cast<Column>(section))
                                                      : QVariant();
    }
    // Row headers number from one: section 0 shows "1".
    return QString::number(section + 1);
}

}  // namespace ui
