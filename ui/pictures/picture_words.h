#pragma once

#include <QString>
#include <string_view>

#include "language/catalogue.h"

namespace ui::pictures {

/// An amount in ASCII digits: whole amounts without decimals, others with two.
QString amount_text(double amount);

/// A rate in percent, its number as the rules write it: "25%", "12.5%".
QString percent_text(double rate);

/// The first ordinal that `PictureWords::ordinal` does not know.
inline constexpr int ordinal_limit = 11;

/// The context of the pictures' own words in the catalogues.
inline constexpr const char* pictures_context = "pictures";

/// The pictures' words in one language: each looked up by its Arabic, which is shown as written.
class PictureWords {
  public:
    explicit PictureWords(const language::Catalogue& catalogue) : catalogue_(catalogue) {}

    /// A text of the pictures; its placeholders (%1, %2) are left for the caller.
    QString text(std::string_view arabic) const;

    /// A list item of pay/ ("أ", "نعم"), as the window's lists show it.
    QString item(std::string_view arabic) const;

    /// A text of the printed slip ("قواعد الأجرة"), as the slip words it.
    QString slip_text(std::string_view arabic) const;

    /// The masculine ordinal with the article, "الأول" to "العاشر", for 1 to 10.
    QString ordinal(int position) const;

    bool right_to_left() const { return language::is_right_to_left(catalogue_.language()); }

  private:
    language::Catalogue catalogue_;
};

}  // namespace ui::pictures
