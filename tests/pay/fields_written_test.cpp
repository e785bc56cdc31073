/*
 * Checks that pay::fields_written, which predicts from the choices alone which slip fields a
 * computation writes, agrees with what a TermTrace records when compute_pay actually runs. The
 * test sweeps combinations of grid entry, zone, special charges, children, dependents and mutual
 * membership, with each optional choice also tried as none. It then compares prediction and trace
 * field by field over slip_fields.
 */
#include "pay/fields_written.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "pay/pay_slip.h"
#include "pay/rules.h"
#include "pay/trace.h"

namespace {

// Builds the list a choice is swept over: none first, then each given value, so {0, 1} becomes
// {none, 0, 1}.
template <typename T>
std::vector<std::optional<T>> none_and(std::vector<T> values) {
    std::vector<std::optional<T>> all{std::nullopt};
    all.insert(all.end(), values.begin(), values.end());
    return all;
}

// What the choices say is written is what a traced computation records writing, for every
// choice read as a list item or as none.
TEST(FieldsWritten, AreTheFieldsATracedComputationWrote) {
    const pay::PayRules& rules = pay::built_in_rules();
    const std::vector<int> counts{0, 1, 2, 3, 4, 5, 6};
    // Only the first and last grid entries are tried, as the two ends of the grid.
    for (const auto& grid_entry : none_and<std::size_t>({0, pay::grid_size - 1})) {
        for (const auto& zone : none_and<std::size_t>({0, 1, 2})) {
            for (const auto& special : none_and<bool>({false, true})) {
                for (const auto& children : none_and<int>(counts)) {
                    // Dependents is swept without none, since it is set here as a plain int rather
                    // than an optional.
                    for (const int dependents : counts) {
                        for (const auto& member : none_and<bool>({false, true})) {
                            // The scale is left none in every case, so grid_entry alone selects a
                            // row.
                            const pay::Choices choices{.scale = std::nullopt,
                                                       .grid_entry = grid_entry,
                                                       .zone = zone,
                                                       .special_charges = special,
                                                       .children = children,
                                                       .dependents = dependents,
                                                       .mutual_member = member};
                            // A fresh slip and trace for each combination, so a field written in
                            // one case cannot show as written in the next.
                            pay::PaySlip slip;
                            pay::TermTrace trace;
                            pay::compute_pay(choices, rules, slip, trace);
                            const auto written = pay::fields_written(choices);
                            for (const pay::SlipFieldInfo& info : pay::slip_fields) {
                                // written is indexed by the field's enum value. The field name is
                                // printed on failure to tell which field disagreed.
                                ASSERT_EQ(written[static_cast<std::size_t>(info.field)],
                                          trace.written(info.field))
                                    << info.name;
                            }
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
