#pragma once

#include <QFont>

namespace print {

/// The family every window text asks for; Linux has no such font, so it is substituted.
inline constexpr const char* window_family = "Arabic Transparent";

/// The substitutes are wider than the window family: drawn at this stretch (percent), the
/// captions fit the boxes the form was drawn for, at the form's point sizes.
inline constexpr int substitute_stretch = 85;

/// Maps the window family to the installed Arabic sans fonts. Call once after the application
/// object exists.
void register_font_substitutions();

/// The window font at a size in points.
QFont window_font(qreal point_size, bool bold = false);

/// The family the French and English windows draw with: the window family holds no Latin
/// letters, so each of its texts would load two font engines a size, its own and a fallback's.
inline constexpr const char* latin_family = "Noto Sans";

/// The window font for Latin texts: the Latin family first, the window family where that one is
/// not installed; drawn at the window font's stretch.
QFont latin_window_font(qreal point_size, bool bold = false);

}  // namespace print
