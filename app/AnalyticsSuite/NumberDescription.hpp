#pragma once

#include <string>

namespace vyn {

// A number as the platform's default text form writes it: the shortest decimal that reads back to the same
// value, a whole number keeping one decimal place ("12.0"), and an exponent for magnitudes below 0.0001 or
// beyond the exactly representable integers ("5e-05", "1e+16"). Diagnostic events and notification bodies
// write coordinates and percentages this way.
std::string numberDescription(double value);
std::string numberDescription(float value);

}  // namespace vyn
