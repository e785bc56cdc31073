/*
 * Reads a description's `Text` items back in painting order, either as bare strings or as a
 * reading text. In the reading text, plain paragraphs are lines and table cells join into one
 * sentence per row. The reading text relies on painting order: headings come before their rows,
 * and column 0 starts each row.
 */
#include "ui/pictures/picture_description.h"

namespace ui::pictures {

std::vector<Text> text_items_of(const PictureDescription& description) {
    std::vector<Text> texts;
    for (const Item& item : description.items) {
        if (const auto* text = std::get_if<Text>(&item)) {
            texts.push_back(*text);
        }
    }
    return texts;
}

QStringList texts_of(const PictureDescription& description) {
    QStringList texts;
    for (const Text& text : text_items_of(description)) {
        texts.append(text.text);
    }
    return texts;
}

// With headings A and B, then cells "x" in column 0 and "y" in column 1, the row reads "A: x, B:
// y."; in a right-to-left picture the Arabic comma joins the cells.
QString reading_text(const PictureDescription& description) {
    QStringList lines;
    QStringList headings;
    QStringList row;
    // Consecutive headings gather into one set; the first heading after any other item clears the
    // old set.
    bool in_headings = false;
    const QString comma =
        description.direction == Qt::RightToLeft ? QStringLiteral("، ") : QStringLiteral(", ");
    const auto end_row = [&] {
        if (!row.isEmpty()) {
            lines.append(row.join(comma) + QLatin1Char('.'));
            row.clear();
        }
    };
    for (const Text& text : text_items_of(description)) {
        // `simplified` collapses line breaks and runs of spaces, so each item stays on one line.
        const QString words = text.text.simplified();
        if (!text.cell) {
            end_row();
            in_headings = false;
            lines.append(words);
            continue;
        }
        const auto column = static_cast<qsizetype>(text.cell->column);
        if (text.cell->heading) {
            end_row();
            if (!in_headings) {
                headings.clear();
                in_headings = true;
            }
            headings.append(words);
            continue;
        }
        in_headings = false;
        if (column == 0) {
            end_row();
        }
        // A cell in a column beyond the known headings is read without a heading.
        row.append(column < headings.size() ? headings[column] + QStringLiteral(": ") + words
                                            : words);
    }
    end_row();
    return lines.join(QLatin1Char('\n'));
}

}  // namespace ui::pictures
