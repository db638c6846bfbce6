#pragma once

#include "result/Result.hpp"
#include "sql/SqlError.hpp"

namespace vyn {

// The outcome of an SQL operation: a value (or nothing, for SqlResult<void>), or the SqlError that prevented
// it.
template <class T>
using SqlResult = Result<T, SqlError>;

}  // namespace vyn
