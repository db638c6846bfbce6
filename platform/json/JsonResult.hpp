#pragma once

#include "json/JsonError.hpp"
#include "result/Result.hpp"

namespace vyn {

// A value, or the JsonError that stood in its way.
template <class T>
using JsonResult = Result<T, JsonError>;

}  // namespace vyn
