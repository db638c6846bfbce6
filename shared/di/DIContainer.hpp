#pragma once

#include <memory>

#include "di/DI.hpp"

namespace vyn {

// The layer's container: lazy, its recipe imports the "database" module (overriding not allowed) at the
// first lookup.
std::shared_ptr<DI> makeDIContainer();

}  // namespace vyn
