#pragma once

#include <optional>

#include "network/params/ParamMap.hpp"

namespace vyn {

// The entries of `map` whose value is present, in order; an absent map gives an empty one.
ParamMap filterNotNull(const std::optional<ParamMap>& map);

}  // namespace vyn
