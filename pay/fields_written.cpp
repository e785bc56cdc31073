/*
 * Works out from the choices alone, without computing anything, which slip fields a computation
 * writes, as flags indexed by the SlipField value. Eleven fields are marked whatever the choices.
 * The grid fields, residence allowance, special charges allowance, family allowance and the two
 * mutual fields are marked only when their choice tests true. The five grid fields are the same
 * five that apply_grid writes when an entry is chosen.
 */
#include "pay/fields_written.h"

namespace pay {

std::array<bool, slip_field_count> fields_written(const Choices& choices) {
    // Value-initialized, so every flag starts false and a field that no branch names reads as not
    // written.
    std::array<bool, slip_field_count> written{};
    // The enum value is the index, so each SlipField must lie below slip_field_count.
    const auto write = [&written](SlipField field) {
        written[static_cast<std::size_t>(field)] = true;
    };
    // Each step writes these whatever the choices.
    for (const SlipField field :
         {SlipField::annual_base_salary, SlipField::gross_total, SlipField::retirement,
          SlipField::health_insurance, SlipField::taxable_amount, SlipField::tax_rate_label,
          SlipField::family_exemption, SlipField::income_tax, SlipField::total_deductions,
          SlipField::annual_pay, SlipField::monthly_pay}) {
        write(field);
    }
    // A choice that is no list item leaves the fields it sets as they were.
    if (choices.grid_entry) {
        for (const SlipField field :
             {SlipField::index_points, SlipField::hierarchy_allowance, SlipField::charges_allowance,
              SlipField::supervision_allowance, SlipField::foundation_contribution}) {
            write(field);
        }
    }
    if (choices.zone) {
        write(SlipField::residence_allowance);
    }
    if (choices.special_charges) {
        write(SlipField::special_charges_allowance);
    }
    if (choices.children) {
        write(SlipField::family_allowance);
    }
    if (choices.mutual_member) {
        write(SlipField::general_mutual);
        write(SlipField::mutual_fund);
    }
    return written;
}

}  // namespace pay
