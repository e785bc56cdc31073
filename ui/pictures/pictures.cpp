/*
 * Builds the description of any of the seven pictures, and paints or names it. describe is the
 * single entry point: the two button pictures come back as fixed descriptions, while worded hands
 * each of the other five to its own builder, which lays it out as Arabic reads. For a catalogue
 * language read left to right, that layout is then mirrored and its texts shrunk to fit.
 * picture_image paints whatever describe returns, and picture_file_name gives each picture its PNG
 * name.
 */
#include "ui/pictures/pictures.h"

#include "ui/pictures/about_picture.h"
#include "ui/pictures/button_pictures.h"
#include "ui/pictures/explanation_pictures.h"
#include "ui/pictures/picture_direction.h"
#include "ui/pictures/picture_painter.h"

namespace ui::pictures {

namespace {

// A picture with words, as the Arabic lays it out.
PictureDescription worded(Picture picture, const pay::PayRules& rules, const PictureWords& words) {
    // Only the five worded pictures reach here; describe returns the button pictures first, so
    // their cases fall through to Q_UNREACHABLE.
    switch (picture) {
        case Picture::residence_allowance:
            return residence_allowance_picture(rules, words);
        case Picture::saharan_provinces:
            return saharan_provinces_picture(rules, words);
        case Picture::family_allowances:
            return family_allowances_picture(rules, words);
        case Picture::tax_exemption:
            return tax_exemption_picture(rules, words);
        case Picture::about:
            return about_picture(rules, words);
        case Picture::ok_button:
        case Picture::about_button:
            break;
    }
    Q_UNREACHABLE();
}

}  // namespace

PictureDescription describe(Picture picture, const pay::PayRules& rules,
                            const language::Catalogue& catalogue) {
    // The buttons' pictures hold no words and have no reading side.
    if (picture == Picture::ok_button) {
        return ok_button_description();
    }
    if (picture == Picture::about_button) {
        return about_button_description();
    }
    const PictureWords words(catalogue);
    PictureDescription description = worded(picture, rules, words);
    // A right-to-left catalogue keeps the layout as built and is not fitted, since the places were
    // sized for the Arabic words.
    if (words.right_to_left()) {
        return description;
    }
    // Mirroring comes before fitting, so each text is measured in its new place, direction and
    // alignment.
    return fitted(read_from_the_left(std::move(description)));
}

QImage picture_image(Picture picture, const pay::PayRules& rules,
                     const language::Catalogue& catalogue) {
    return paint_picture(describe(picture, rules, catalogue));
}

QString picture_file_name(Picture picture) {
    switch (picture) {
        case Picture::residence_allowance:
            return QStringLiteral("residence_allowance.png");
        case Picture::saharan_provinces:
            return QStringLiteral("saharan_provinces.png");
        case Picture::family_allowances:
            return QStringLiteral("family_allowances.png");
        case Picture::tax_exemption:
            return QStringLiteral("tax_exemption.png");
        case Picture::about:
            return QStringLiteral("about.png");
        case Picture::ok_button:
            return QStringLiteral("ok_button.png");
        case Picture::about_button:
            return QStringLiteral("about_button.png");
    }
    Q_UNREACHABLE();
}

}  // namespace ui::pictures
