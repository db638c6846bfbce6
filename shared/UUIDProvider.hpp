#pragma once

#include <string>

namespace vyn {

// A new random (version 4) identifier: 36 upper-case hex digits and hyphens, different on every call.
std::string getUUID();

}  // namespace vyn
