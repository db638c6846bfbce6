#pragma once

#include <memory>

#include "di/DIModule.hpp"

namespace vyn {

// The container module "database": no prefix, silent overriding off. Its recipe runs only when the container
// is first built; it binds the trip store's driver and store object.
std::shared_ptr<DIModule> makeDatabaseModule();

}  // namespace vyn
