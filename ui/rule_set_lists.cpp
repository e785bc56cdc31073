#include "ui/rule_set_lists.h"

#include <QComboBox>
#include <QString>
#include <span>
#include <string_view>
#include <vector>

#include "pay/choices.h"
#include "print/qt_text.h"
#include "ui/form_language.h"

namespace ui {
namespace {

// The text an item stands for: its own in an Arabic list, the Arabic item in a translated one.
QString source_text(const QComboBox& list, int index) {
    const QVariant source = list.itemData(index, source_role);
    return source.isValid() ? source.toString() : list.itemText(index);
}

// Keeps the first `own` items of `list` and makes the ones after them `added`.
void set_added_items(QComboBox& list, std::size_t own, std::span<const std::string_view> added,
                     const language::Catalogue& catalogue) {
    const int first = static_cast<int>(own);
    bool same = list.count() == first + static_cast<int>(added.size());
    for (std::size_t i = 0; same && i < added.size(); ++i) {
        same = source_text(list, first + static_cast<int>(i)) == print::qt_text(added[i]);
    }
    if (same) {
        return;
    }
    const bool translated = list.count() > 0 && list.itemData(0, source_role).isValid();
    // Taking out the current item would put another's text in the list: the text stays.
    const QString text = list.currentText();
    const int current = list.currentIndex();
    while (list.count() > first) {
        list.removeItem(list.count() - 1);
    }
    for (const std::string_view item : added) {
        const QString arabic = print::qt_text(item);
        list.addItem(translated ? shown_text(catalogue, arabic) : arabic);
        if (translated) {
            list.setItemData(list.count() - 1, arabic, source_role);
        }
    }
    const int found = list.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (current >= 0 && found >= 0) {
        list.setCurrentIndex(found);
    } else {
        list.setCurrentIndex(-1);
        list.setEditText(text);
    }
    list.setMaxVisibleItems(list.count());
}

}  // namespace

void show_rule_set_items(const ChoiceLists& lists, const pay::PayRules& rules,
                         const language::Catalogue& catalogue) {
    for (const pay::Scale scale : pay::all_scales) {
        const std::vector<std::string_view> ranks = pay::rank_list(rules, scale);
        const std::size_t own = pay::rank_items(scale).size();
        set_added_items(*lists.rank_lists[static_cast<std::size_t>(scale)], own,
                        std::span(ranks).subspan(own), catalogue);
    }
    const std::vector<std::string_view> zones(rules.zones.begin(), rules.zones.end());
    set_added_items(*lists.zone, pay::zone_items.size(),
                    std::span(zones).subspan(pay::zone_items.size()), catalogue);
}

}  // namespace ui
