/*
 * Builds four explanation pictures as `PictureDescription` data, each taking its amounts from the
 * given `PayRules` and its words from `PictureWords`. Paragraphs, tables and highlighted boxes are
 * placed at fixed pixel positions. Where a table comes first, the texts below it are placed from
 * the bottom that `add_table` returns. The functions share no state, so each can be built alone
 * and in any order.
 */
#include "ui/pictures/explanation_pictures.h"

#include <algorithm>
#include <cmath>

#include "pay/pay_inputs.h"
#include "pay/rule_facts.h"
#include "pay/rules.h"
#include "print/qt_text.h"
#include "ui/pictures/picture_style.h"
#include "ui/pictures/picture_table.h"
#include "ui/pictures/picture_words.h"

namespace ui::pictures {

namespace {

using pay::max_count;

// "6 أطفال": the plural that follows the numbers 3 to 10.
static_assert(max_count >= 3 && max_count <= 10);
// Together with the assert above, the build fails unless `max_count` lies between 3 and 10 and
// stays below `ordinal_limit`.
static_assert(max_count < ordinal_limit);

// A wrapped text with the `Text` defaults: right-aligned at the top, laid out right to left, in
// black, at the body size unless another size is given.
Text paragraph(QRectF rect, QString text, int pixel_size = style::body_size) {
    return Text{.rect = rect, .text = std::move(text), .pixel_size = pixel_size};
}

// Like a paragraph, but at the note size and in the note colour.
Text note(QRectF rect, QString text) {
    return Text{.rect = rect,
                .text = std::move(text),
                .pixel_size = style::note_size,
                .colour = style::note};
}

// A rounded box with a centred, bold text: the figure a picture is about.
void add_highlight(PictureDescription& description, QRectF rect, QString text, int pixel_size) {
    // The box is added before its text because items paint in order, so the text lands on top of
    // the fill.
    description.add(Shape{.kind = Shape::Kind::rounded_rectangle,
                          .rect = rect,
                          .fill = style::highlight_fill,
                          .outline = style::highlight_outline,
                          .outline_width = 1.5,
                          .radius = 8});
    // The text is inset 8 px on each side so it keeps clear of the rounded outline, and is centred
    // both ways.
    description.add(Text{.rect = rect.adjusted(8, 0, -8, 0),
                         .text = std::move(text),
                         .pixel_size = pixel_size,
                         .bold = true,
                         .colour = style::heading,
                         .alignment = Qt::AlignCenter});
}

// A band of one child gets the single form, so a band from 3 to 3 names only the third child. A
// band from 1 to 3 gets the "from … to …" form, with both ordinals.
QString children_range(const PictureWords& words, int first, int last) {
    if (first == last) {
        return words.text("الطفل %1").arg(words.ordinal(first));
    }
    return words.text("من الطفل %1 إلى الطفل %2").arg(words.ordinal(first), words.ordinal(last));
}

}  // namespace

PictureDescription residence_allowance_picture(const pay::PayRules& rules,
                                               const PictureWords& words) {
    // As large as its window's picture box shows it.
    PictureDescription picture{.size = {659, 471}};
    // 16 + 627 + 16 = 659, so the margins on the two sides are equal.
    constexpr qreal left = 16;
    constexpr qreal width = 627;

    picture.add(paragraph(
        {left, 14, width, 64},
        words.text("يتوقف التعويض عن الإقامة على المنطقة التي يقع فيها مقر عمل الموظف، "
                   "ويُصرف شهريًا. وهو نسبة مئوية من الراتب الأساسي تختلف من منطقة إلى أخرى:"),
        18));

    // A rule set's added zones share the height the list's own three rows take.
    const qreal shrink = std::min(
        1.0, static_cast<qreal>(pay::zone_items.size()) / static_cast<qreal>(rules.zones.size()));
    // Scales a pixel size by `shrink` and rounds it. With 3 list zones and a rule set of 4,
    // `shrink` is 0.75, so `size(26)` gives lround(19.5) = 20 and the rows are 52.5 high. With no
    // more zones than the list holds, or with none at all (3 / 0.0 is infinity), `min` keeps
    // `shrink` at 1.
    const auto size = [&](int pixels) { return static_cast<int>(std::lround(pixels * shrink)); };
    // The three column widths add up to 90 + 210 + 327 = 627, the full width; the header height is
    // not shrunk.
    Table table{.top_left = {left, 90},
                .column_widths = {90, 210, width - 90 - 210},
                .header_height = 46,
                .row_height = 70 * shrink,
                .header = {{words.text("المنطقة"), 16, true},
                           {words.text("النسبة من الراتب الأساسي"), 16, true},
                           {words.text("العمالات والأقاليم المعنية"), 16, true}}};
    // `zone_rates.at` throws `std::out_of_range` if the rule set has fewer rates than zones.
    for (std::size_t zone = 0; zone < rules.zones.size(); ++zone) {
        // The list's own zones in the window's language; those a rule set adds as it names them.
        const QString letter = zone < pay::zone_items.size() ? words.item(pay::zone_items[zone])
                                                             : print::qt_text(rules.zones[zone]);
        // The zone name and its rate are bold. The third column is a long wrapped sentence, so it
        // is right-aligned, vertically centred and not bold.
        table.rows.push_back(
            {{letter, size(26), true},
             {percent_text(rules.zone_rates.at(zone)), size(22), true},
             {words.text("العمالات والأقاليم المصنفة في المنطقة «%1» حسب التقسيم الجاري به العمل")
                  .arg(letter),
              size(16), false, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter}});
    }
    // The formula paragraph starts 16 px below the table's bottom. It is 60 high, so the note at
    // +86 leaves a further 10 px gap.
    const qreal table_bottom = add_table(picture, table);

    picture.add(paragraph({left, table_bottom + 16, width, 60},
                          words
                              .text("مبلغ التعويض في السنة = الراتب الأساسي السنوي × نسبة "
                                    "المنطقة ÷ 100، والمبلغ الشهري هو المبلغ السنوي مقسومًا على %1.")
                              .arg(amount_text(rules.months_per_year)),
                          17));
    picture.add(note({left, table_bottom + 86, width, 30},
                     words.text("تُحدَّد المنطقة حسب مقر العمل، ويمكن التأكد منها لدى المصلحة "
                                "المكلفة بشؤون الموظفين.")));
    return picture;
}

// The layout is fixed and does not depend on the rules beyond the rate text; 16 + 574 + 16 = 606.
PictureDescription saharan_provinces_picture(const pay::PayRules& rules,
                                             const PictureWords& words) {
    // As large as its window's picture box shows it.
    PictureDescription picture{.size = {606, 287}};
    constexpr qreal left = 16;
    constexpr qreal width = 574;
    // The rate is formatted once, so the paragraph and the highlighted formula show the same text.
    const QString rate = percent_text(rules.special_charges_rate);

    picture.add(paragraph(
        {left, 14, width, 100},
        words
            .text("يستفيد الموظفون العاملون في الأقاليم الصحراوية المسترجعة، زيادةً على "
                  "الراتب الأساسي والتعويضات النظامية، من تعويض عن الأعباء الخاصة يساوي %1 من "
                  "الراتب الأساسي المطابق لرتبتهم.")
            .arg(rate),
        18));
    add_highlight(picture, {left, 130, width, 60},
                  words.text("التعويض عن الأعباء الخاصة = %1 من الراتب الأساسي السنوي").arg(rate),
                  19);
    // The two list items are named through `words.item`, so the paragraph uses the same words as
    // the window's special-charges list.
    picture.add(paragraph({left, 210, width, 60},
                          words
                              .text("اختر «%1» في قائمة الأعباء الخاصة إن كان مقر عملك في "
                                    "هذه الأقاليم، وإلا فاختر «%2».")
                              .arg(words.item(pay::yes_text), words.item(pay::no_text))));
    return picture;
}

PictureDescription family_allowances_picture(const pay::PayRules& rules,
                                             const PictureWords& words) {
    // 15 + 600 + 15 = 630. The height is fixed, so the picture fits only as many bands as
    // `family_bands` yields within its 240 px.
    PictureDescription picture{.size = {630, 240}};
    constexpr qreal left = 15;
    constexpr qreal width = 600;
    const int months_per_year = rules.months_per_year;

    picture.add(paragraph({left, 10, width, 30},
                          words.text("يُصرف التعويض العائلي شهريًا عن كل طفل، في حدود %1 أطفال:")
                              .arg(amount_text(max_count)),
                          17));

    // 280 + 170 + 150 = 600, the full width.
    Table table{.top_left = {left, 48},
                .column_widths = {280, 170, width - 280 - 170},
                .header_height = 40,
                .row_height = 52,
                .header = {{words.text("ترتيب الطفل"), 16, true},
                           {words.text("المبلغ الشهري"), 16, true},
                           {words.text("المبلغ السنوي"), 16, true}}};
    // One row per band. The monthly amount per child, the figure being explained, is the larger
    // bold cell.
    for (const pay::FamilyBand& band : pay::family_bands(rules)) {
        table.rows.push_back({{children_range(words, band.first_child, band.last_child), 16},
                              {amount_text(band.per_child.monthly), 22, true},
                              {amount_text(band.per_child.yearly), 18}});
    }
    const qreal table_bottom = add_table(picture, table);

    picture.add(note({left, table_bottom + 10, width, 26},
                     words
                         .text("المبلغ الشهري = المبلغ السنوي ÷ %1. ولا يخضع التعويض العائلي "
                               "للضريبة العامة على الدخل.")
                         .arg(amount_text(months_per_year))));
    return picture;
}

// Two highlight boxes sit side by side under the paragraph. Each is (607 − 14) / 2 = 296.5 wide,
// with the right one starting at 14 + 296.5 + 14 = 324.5.
PictureDescription tax_exemption_picture(const pay::PayRules& rules, const PictureWords& words) {
    const pay::IncomeTaxRules& tax = rules.income_tax;
    PictureDescription picture{.size = {635, 139}};
    constexpr qreal left = 14;
    constexpr qreal width = 607;
    constexpr qreal gap = 14;
    constexpr qreal box_width = (width - gap) / 2;
    const QString per_person = amount_text(tax.exemption_per_dependent);
    // The ceiling comes from `largest_family_exemption`, not from a multiple computed here.
    const QString ceiling = amount_text(pay::largest_family_exemption(rules));

    picture.add(paragraph(
        {left, 8, width, 72},
        words
            .text("يُخصم من الضريبة العامة على الدخل مبلغ %1 في السنة عن كل شخص يتكفل به "
                  "الموظف: الزوجة والأطفال وغيرهم من الأطفال الذين في كفالته. ولا يتجاوز الخصم "
                  "مبلغ الضريبة.")
            .arg(per_person),
        15));
    // The per-person box goes on the right, so it reads first in right-to-left order; the ceiling
    // box follows on the left.
    add_highlight(picture, {left + box_width + gap, 90, box_width, 38},
                  words.text("عن كل شخص: %1 في السنة").arg(per_person), 16);
    add_highlight(picture, {left, 90, box_width, 38},
                  words.text("الحد الأقصى للخصم: %1 في السنة").arg(ceiling), 16);
    return picture;
}

}  // namespace ui::pictures
