#pragma once

#include "pay/rules.h"
#include "ui/pictures/picture_description.h"
#include "ui/pictures/picture_words.h"

namespace ui::pictures {

/// The about panel: title, edition and version, the rule set in effect, credit, contact and
/// state of development, in the language of `words`.
PictureDescription about_picture(const pay::PayRules& rules, const PictureWords& words);

}  // namespace ui::pictures
