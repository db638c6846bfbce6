#pragma once

#include <memory>
#include <string_view>

#include "di/DIModule.hpp"

namespace vyn {

// The container module "database": no prefix, silent overriding off. Its recipe runs only when the container
// is first built. It binds, in this order: the trip store's driver under the tag "vynDbDriver" as a provider
// (a new driver on every lookup), and the untagged VynDb as a singleton over a driver looked up by that tag.
std::shared_ptr<DIModule> makeDatabaseModule();

inline constexpr std::string_view kVynDbDriverTag = "vynDbDriver";

}  // namespace vyn
