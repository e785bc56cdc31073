/*
 * Turns amounts, rates and the pictures' Arabic words into the text the pictures show. The free
 * functions format numbers through the pay formatting helpers. PictureWords wraps a Catalogue and
 * looks each Arabic source up in the pictures context, among the pay list items, or in the print
 * context.
 */
#include "ui/pictures/picture_words.h"

#include <array>
#include <cmath>

#include "language/pay_texts.h"
#include "pay/amount_format.h"
#include "pay/rules.h"

namespace ui::pictures {

QString amount_text(double amount) {
    // An amount with no fractional part, such as 1500.0, takes the whole-number format; 1500.25
    // takes the two-decimal one.
    const bool whole = std::trunc(amount) == amount;
    return QString::fromStdString(whole ? pay::format_whole(amount) : pay::format_amount(amount));
}

QString percent_text(double rate) {
    // The rate as the rules and the explanations write it ("12.5"), the sign drawn against it.
    return QString::fromStdString(pay::rule_number_text(rate)) + QLatin1Char('%');
}

QString PictureWords::text(std::string_view arabic) const {
    return catalogue_.text(pictures_context, arabic);
}

QString PictureWords::item(std::string_view arabic) const {
    return language::pay_text(catalogue_, arabic);
}

QString PictureWords::slip_text(std::string_view arabic) const {
    return catalogue_.text("print", arabic);
}

QString PictureWords::ordinal(int position) const {
    static constexpr std::array<std::string_view, ordinal_limit - 1> ordinals{
        "الأول",  "الثاني", "الثالث", "الرابع", "الخامس",
        "السادس", "السابع", "الثامن", "التاسع", "العاشر"};
    // The array holds ordinal_limit - 1 = 10 entries, so position 1 reads index 0 and 10 reads
    // index 9; at() still throws on other positions when asserts are off.
    Q_ASSERT(position >= 1 && position < ordinal_limit);
    return text(ordinals.at(static_cast<std::size_t>(position - 1)));
}

}  // namespace ui::pictures
