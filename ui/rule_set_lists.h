#pragma once

#include "language/catalogue.h"
#include "pay/rules.h"
#include "ui/window_layout.h"

namespace ui {

/// Makes the rank lists and the zone list hold the items of `rules`: the lists' own, then those
/// the rules add, each shown in the language of `catalogue`. Each list keeps the text it shows;
/// a list that already holds those items is left untouched.
void show_rule_set_items(const ChoiceLists& lists, const pay::PayRules& rules,
                         const language::Catalogue& catalogue);

}  // namespace ui
