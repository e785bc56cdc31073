/*
 * Turns a picture description laid out to read right to left into its left-to-right mirror, and
 * shrinks texts that overflow their places. read_from_the_left reflects every item across the
 * picture's width, switches right-to-left texts to left to right with right alignment turned to
 * left, and marks the picture left to right. fitted then lowers each text's pixel size until
 * text_extent fits its rectangle. describe in pictures.cpp runs them in that order, so texts are
 * measured in their mirrored places.
 */
#include "ui/pictures/picture_direction.h"

#include "ui/pictures/picture_painter.h"

namespace ui::pictures {

namespace {

// Reflects a rectangle across a picture `width` wide, keeping its size and vertical place: with
// width 100, a rect spanning x 10 to 40 moves to x 60 to 90.
QRectF mirrored(const QRectF& rect, qreal width) {
    QRectF place = rect;
    place.moveLeft(width - rect.right());
    return place;
}

}  // namespace

PictureDescription read_from_the_left(PictureDescription picture) {
    const auto width = static_cast<qreal>(picture.size.width());
    for (Item& item : picture.items) {
        if (auto* shape = std::get_if<Shape>(&item)) {
            // A line's rect holds its two end points, not a box, so mirrored() would shift it
            // without turning its slope: with width 100, a line from (10,0) to (40,20) must become
            // (90,0) to (60,20).
            if (shape->kind == Shape::Kind::line) {
                // From its first point to its second, each mirrored.
                shape->rect = QRectF(QPointF(width - shape->rect.left(), shape->rect.top()),
                                     QPointF(width - shape->rect.right(), shape->rect.bottom()));
            } else {
                shape->rect = mirrored(shape->rect, width);
            }
            continue;
        }
        // Anything that is not a Shape is taken as a Text; std::get throws std::bad_variant_access
        // for any other alternative.
        auto& text = std::get<Text>(item);
        text.rect = mirrored(text.rect, width);
        if (text.direction == Qt::RightToLeft) {
            text.direction = Qt::LeftToRight;
            // Only right alignment is swapped: centred texts stay centred, and texts already left
            // to right keep their alignment.
            if (text.alignment.testFlag(Qt::AlignRight)) {
                text.alignment = (text.alignment & ~Qt::AlignRight) | Qt::AlignLeft;
            }
        }
    }
    picture.direction = Qt::LeftToRight;
    return picture;
}

PictureDescription fitted(PictureDescription picture) {
    constexpr int smallest = 10;
    for (Item& item : picture.items) {
        if (auto* text = std::get_if<Text>(&item)) {
            // Half a pixel of slack on each side, so an extent that rounds a fraction past the
            // rect still counts as fitting.
            const QRectF room = text->rect.adjusted(-0.5, -0.5, 0.5, 0.5);
            // Shrinks one pixel at a time and stops at 10 even if the text still overflows; a text
            // already at 10 or below is left as it is.
            while (!room.contains(text_extent(*text)) && text->pixel_size > smallest) {
                --text->pixel_size;
            }
        }
    }
    return picture;
}

}  // namespace ui::pictures
