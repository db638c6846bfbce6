#pragma once

namespace vyn {

// Whether a transaction may run inside one that is already open (it then joins it) or must be the
// outermost one.
enum class EnclosingTransaction { allowed, forbidden };

}  // namespace vyn
