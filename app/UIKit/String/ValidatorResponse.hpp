#pragma once

namespace vyn {

// The answer of a check: underflow and overflow are fewer or more characters than the bounds allow.
enum class ValidatorResponse { valid, invalid, underflow, overflow };

// How a set of validators is combined.
enum class PredicateOperation { and_, or_ };

}  // namespace vyn
