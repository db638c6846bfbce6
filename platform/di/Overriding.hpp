#pragma once

namespace vyn {

// Whether a binding may replace an earlier one for the same type and tag.
enum class Overriding { forbidden, allowed };

}  // namespace vyn
