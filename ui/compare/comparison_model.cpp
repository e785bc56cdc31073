/*
 * Presents one pay::Comparison as a flat, read-only Qt table model. Each comparison row is a table
 * row. Its columns are the axis's choice columns followed by seven fixed amount and difference
 * columns. data answers display text, a numeric sort key under sort_role for a sorting proxy,
 * alignment, fonts, a background on the user's own row, and a gain or loss colour on the
 * differences. Captions and list items are translated through the CompareWords the model points
 * to, which must outlive the model.
 */
#include "ui/compare/comparison_model.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <optional>
#include <string>
#include <utility>

#include "pay/amount_format.h"
#include "pay/slip_fields.h"
#include "print/qt_text.h"
#include "ui/accessible_names.h"
#include "ui/captions.h"
#include "ui/compare/amount_cells.h"

namespace ui {

using print::qt_text;
namespace {

using Column = ComparisonModel::Column;

constexpr QRgb own_row_background = qRgb(255, 255, 128);
// Dark enough to read on white and on the highlight.
constexpr QRgb gain_colour = qRgb(0, 110, 0);
constexpr QRgb loss_colour = qRgb(180, 0, 0);

// The scale axis gets a scale and a rank column; each other axis gets one choice column. The
// amounts then follow in the same order for every axis.
std::vector<Column> columns_of(pay::CompareAxis axis) {
    std::vector<Column> columns;
    switch (axis) {
        case pay::CompareAxis::rank:
            columns.push_back(Column::rank);
            break;
        case pay::CompareAxis::scale:
            columns = {Column::scale, Column::rank};
            break;
        case pay::CompareAxis::zone:
            columns.push_back(Column::zone);
            break;
        case pay::CompareAxis::children:
            columns.push_back(Column::children);
            break;
        case pay::CompareAxis::dependents:
            columns.push_back(Column::dependents);
            break;
    }
    for (const Column amount :
         {Column::gross_total, Column::total_deductions, Column::income_tax, Column::annual_pay,
          Column::monthly_pay, Column::monthly_difference, Column::annual_difference}) {
        columns.push_back(amount);
    }
    return columns;
}

// A caption of three words or more on two lines, split at the space nearest its middle, so that
// a column is as narrow as its amounts rather than its caption.
QString on_two_lines(QString caption) {
    // Example: "a bb ccc dd" has 11 characters and a middle of 5. The nearest space before it is
    // at 4 and the next is at 8. Index 4 is closer, so the result is "a bb" and "ccc dd" on two
    // lines.
    const qsizetype middle = caption.size() / 2;
    const qsizetype before = caption.lastIndexOf(QLatin1Char(' '), middle);
    const qsizetype after = caption.indexOf(QLatin1Char(' '), middle);
    // A caption with fewer than two spaces is kept on one line.
    if (caption.count(QLatin1Char(' ')) < 2 || (before < 0 && after < 0)) {
        return caption;
    }
    // Picks the nearer space. With no space before the middle it takes the one after, and a tie
    // goes to the one before.
    const qsizetype split =
        before < 0 || (after >= 0 && after - middle < middle - before) ? after : before;
    caption[split] = QLatin1Char('\n');
    return caption;
}

}  // namespace

// columns_ reads comparison_.axis, not the moved-from parameter. This is correct only while
// comparison_ is declared before columns_, since members are initialised in declaration order.
ComparisonModel::ComparisonModel(pay::Comparison comparison, QString decimal_separator,
                                 const CompareWords& words, QObject* parent)
    : QAbstractTableModel(parent),
      comparison_(std::move(comparison)),
      separator_(std::move(decimal_separator)),
      words_(&words),
      columns_(columns_of(comparison_.axis)) {}

// The choice columns take the window's own choice captions in their spoken form, and the slip's
// amounts take the slip field titles. The final empty return covers values outside the enum.
QString ComparisonModel::column_caption(Column column) const {
    const auto field = [this](pay::SlipField shown) {
        return words_->pay_text(pay::field_title(shown));
    };
    switch (column) {
        // The window's captions of these choices, as a screen reader says them.
        case Column::scale:
            return spoken_text(words_->pay_text(choice_caption(pay::Choice::scale)));
        case Column::rank:
            return spoken_text(words_->pay_text(choice_caption(pay::Choice::rank)));
        case Column::zone:
            return spoken_text(words_->pay_text(choice_caption(pay::Choice::zone)));
        case Column::children:
            return words_->children;
        case Column::dependents:
            return words_->dependents;
        case Column::gross_total:
            return field(pay::SlipField::gross_total);
        case Column::total_deductions:
            return field(pay::SlipField::total_deductions);
        case Column::income_tax:
            return field(pay::SlipField::income_tax);
        case Column::annual_pay:
            return field(pay::SlipField::annual_pay);
        case Column::monthly_pay:
            return field(pay::SlipField::monthly_pay);
        case Column::monthly_difference:
            return words_->monthly_difference;
        case Column::annual_difference:
            return words_->annual_difference;
    }
    return {};
}

// A flat table: any valid parent has no rows.
int ComparisonModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(comparison_.rows.size());
}

int ComparisonModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

// Every column kind declared at or after gross_total counts as an amount, the two differences
// included. The enum must therefore keep the choice kinds before gross_total.
bool ComparisonModel::is_amount(int column) const {
    return column_kind(column) >= Column::gross_total;
}

namespace {

// The shown field a column of amounts lays out; none for the choices and the differences.
std::optional<pay::SlipField> field_of(Column column) {
    switch (column) {
        case Column::gross_total:
            return pay::SlipField::gross_total;
        case Column::total_deductions:
            return pay::SlipField::total_deductions;
        case Column::income_tax:
            return pay::SlipField::income_tax;
        case Column::annual_pay:
            return pay::SlipField::annual_pay;
        case Column::monthly_pay:
            return pay::SlipField::monthly_pay;
        default:
            return std::nullopt;
    }
}

}  // namespace

QString ComparisonModel::cell_text(int row, Column column) const {
    const auto at = static_cast<std::size_t>(row);
    const pay::ComparisonRow& each = comparison_.rows.at(at);
    // Slip amounts show the text the row's view already holds, so the table reads exactly as the
    // slip does.
    if (const auto field = field_of(column)) {
        return qt_text(each.view.field(*field).text);
    }
    // Converted on every call, choice columns included.
    const std::string separator = separator_.toStdString();
    switch (column) {
        // The list items, as the window's lists show them.
        case Column::scale:
            return words_->pay_text(each.inputs.scale);
        case Column::rank:
            return words_->pay_text(each.inputs.rank);
        case Column::zone:
            return words_->pay_text(each.inputs.zone);
        case Column::children:
            return qt_text(each.inputs.children);
        case Column::dependents:
            return qt_text(each.inputs.dependents);
        case Column::monthly_difference:
            return qt_text(pay::format_difference(each.monthly_difference, separator));
        case Column::annual_difference:
            return qt_text(pay::format_difference(each.annual_difference, separator));
        default:
            return {};
    }
}

QVariant ComparisonModel::sort_key(int row, Column column) const {
    const auto at = static_cast<std::size_t>(row);
    const pay::ComparisonRow& each = comparison_.rows.at(at);
    // A field with no amount sorts as 0.
    if (const auto field = field_of(column)) {
        return each.view.field(*field).amount.value_or(0);
    }
    switch (column) {
        case Column::monthly_difference:
            return each.monthly_difference;
        case Column::annual_difference:
            return each.annual_difference;
        // Sorting by a choice column falls back to the row index, which restores list order.
        default:
            // The rows come in list order.
            return row;
    }
}

QVariant ComparisonModel::data(const QModelIndex& index, int role) const {
    // Checks the index is in range before rows.at, which would otherwise throw.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const Column column = column_kind(index.column());
    // current is an optional index; when it is empty, no row compares equal and none is
    // highlighted.
    const bool own = comparison_.current == static_cast<std::size_t>(index.row());
    const pay::ComparisonRow& row = comparison_.rows.at(static_cast<std::size_t>(index.row()));
    switch (role) {
        case Qt::DisplayRole:
            return cell_text(index.row(), column);
        case sort_role:
            return sort_key(index.row(), column);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(is_amount(index.column()) ? amount_alignment
                                                                 : Qt::Alignment(Qt::AlignCenter));
        case Qt::BackgroundRole:
            return own ? QVariant(QBrush(QColor(own_row_background))) : QVariant();
        case Qt::FontRole:
            if (is_amount(index.column())) {
                return amount_font(own);
            }
            // Choice cells of the own row are bold, matching the stronger font amount_font gives
            // the own row's amounts.
            if (own) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        case Qt::ForegroundRole: {
            // Only the two difference columns are coloured.
            if (column != Column::monthly_difference && column != Column::annual_difference) {
                return {};
            }
            const double difference = column == Column::monthly_difference ? row.monthly_difference
                                                                           : row.annual_difference;
            // A zero difference keeps the default colour; a positive one is green, a negative one
            // red.
            if (difference == 0) {
                return {};
            }
            return QBrush(QColor(difference > 0 ? gain_colour : loss_colour));
        }
        case Qt::AccessibleDescriptionRole:
        case Qt::ToolTipRole:
            // The highlight is a colour; a screen reader and the pointer say it in words.
            return own ? words_->own_row : QVariant();
        default:
            return {};
    }
}

QVariant ComparisonModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Other roles, such as the font or alignment, keep the base class's answer.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= columnCount()) {
            return {};
        }
        const QString caption = column_caption(column_kind(section));
        // A screen reader reads the caption on one line.
        return role == Qt::DisplayRole ? on_two_lines(caption) : caption;
    }
    // Vertical header: the own row is named by the own_row word, and the others are numbered from
    // 1, so row 0 reads "1".
    if (comparison_.current == static_cast<std::size_t>(section)) {
        return words_->own_row;
    }
    return QString::number(section + 1);
}

}  // namespace ui
