#pragma once

#include <vector>

#include "cassowary/Constraint.hpp"

namespace vyn {

// Whether some assignment of the variables satisfies every constraint, decided exactly: coefficients and
// constants are read as the binary fractions doubles are, and a phase-one simplex with Bland's rule runs on
// rationals. Independent of the solver, so that tests can hold its acceptances and refusals to the truth.
// Meant for small systems; throws std::overflow_error where a fraction outgrows 62 bits.
bool isFeasibleExactly(const std::vector<Constraint>& constraints);

}  // namespace vyn
