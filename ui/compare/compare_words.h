#pragma once

#include <QString>
#include <Qt>
#include <array>
#include <string_view>
#include <vector>

#include "language/catalogue.h"
#include "pay/comparison.h"

namespace ui {

/// The context of the comparison window's own words in the catalogues.
inline constexpr const char* compare_context = "compare";

/// The comparison window's words, as written: the catalogues key them by these texts.
namespace compare_arabic {
inline constexpr std::string_view close = "إغلاق";
/// %1: a tab's caption.
inline constexpr std::string_view table_name = "جدول المقارنة %1";
/// %1: how many scales.
inline constexpr std::string_view left_out_note =
    "عدد السلالم غير المدرجة لأنها لا تضم رتبة في موضع رتبتك: %1";
inline constexpr std::string_view not_an_item_note =
    "اختيارك ليس من عناصر القائمة، فالفرق محسوب عن أجرتك كما هي.";
/// In the order of `pay::all_compare_axes`.
inline constexpr std::array<std::string_view, pay::all_compare_axes.size()> axis_captions{
    "حسب الرتبة", "حسب السلم", "حسب المنطقة", "حسب عدد الأطفال", "حسب الأشخاص المتكفل بهم"};
inline constexpr std::string_view children = "عدد الأطفال";
inline constexpr std::string_view dependents = "الأشخاص المتكفل بهم";
inline constexpr std::string_view monthly_difference = "الفرق في الأجرة الشهرية";
inline constexpr std::string_view annual_difference = "الفرق في الأجرة السنوية";
inline constexpr std::string_view own_row = "وضعك الحالي";
inline constexpr std::string_view amount = "المبلغ";
inline constexpr std::string_view difference = "الفرق";
/// %1: a rule set's title.
inline constexpr std::string_view in_effect = "السارية %1";
inline constexpr std::string_view previous = "السابقة %1";
/// %1 and %2: the titles of the rule sets in effect and previous.
inline constexpr std::string_view rules_description = "القواعد السارية: %1؛ القواعد السابقة: %2";
}  // namespace compare_arabic

/// The comparison window's words in one language, looked up once as the window opens, with the
/// catalogue that also words the texts of pay/ it shows (captions, field titles, list items).
struct CompareWords {
    language::Catalogue catalogue;
    /// The window's caption and messages, worded as the main window words its own.
    QString caption;
    QString close;
    QString table_name;
    QString left_out_note;
    QString not_an_item_note;
    QString cannot_compare;
    QString nothing_to_compare;
    std::array<QString, pay::all_compare_axes.size()> axis_captions;
    QString children;
    QString dependents;
    QString monthly_difference;
    QString annual_difference;
    QString own_row;
    QString amount;
    QString difference;
    QString in_effect;
    QString previous;
    QString rules_description;
    QString rules_tab;
    /// The direction the window reads in.
    Qt::LayoutDirection direction = Qt::RightToLeft;

    static CompareWords of(const language::Catalogue& catalogue);

    QString axis_caption(pay::CompareAxis axis) const {
        return axis_captions.at(static_cast<std::size_t>(axis));
    }
    /// A text of pay/ (a caption, a field title, a list item) in the window's language.
    QString pay_text(std::string_view arabic) const;
};

/// Every text of the comparison window that the catalogues hold in the compare context.
std::vector<std::string_view> compare_source_texts();

}  // namespace ui
