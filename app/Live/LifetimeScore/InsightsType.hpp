#pragma once

namespace vyn {

// Which gauge of the lifetime tab a legend entry names.
enum class InsightsType { weekly, lifetime };

}  // namespace vyn
