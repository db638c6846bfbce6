#pragma once

namespace vyn {

// The platform's floating-point unit of geometry: a double on 64-bit devices.
using CGFloat = double;

}  // namespace vyn
