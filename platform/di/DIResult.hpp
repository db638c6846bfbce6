#pragma once

#include "di/DIError.hpp"
#include "result/Result.hpp"

namespace vyn {

// An instance from the container, or the DIError that prevented it.
template <class T>
using DIResult = Result<T, DIError>;

}  // namespace vyn
