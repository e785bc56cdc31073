#pragma once

#include <array>

#include "pay/choices.h"
#include "pay/slip_fields.h"

namespace pay {

/// Which shown fields `compute_pay` writes on these choices, indexed by `SlipField`; the others
/// keep what the slip held. Known from the choices alone, so that a plain press records nothing.
std::array<bool, slip_field_count> fields_written(const Choices& choices);

}  // namespace pay
