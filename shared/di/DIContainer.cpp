/*
 * Makes the container from a recipe that captures nothing, so it can safely run later.
 */
#include "di/DIContainer.hpp"

#include "ModuleValues.hpp"

namespace vyn {

std::shared_ptr<DI> makeDIContainer() {
    return DI::lazy(
        [](DIBuilder& builder) { builder.importModule(databaseModule(), Overriding::forbidden); });
}

}  // namespace vyn
