#pragma once

#include <functional>
#include <optional>

#include "network/error/VYNError.hpp"

namespace vyn {

// What every server call reports through, exactly once: a value or nothing, and a VYNError or nothing.
template <typename T>
using VYNCompletion = std::function<void(std::optional<T>, std::optional<VYNError>)>;

}  // namespace vyn
