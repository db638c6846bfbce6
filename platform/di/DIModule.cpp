/*
 * Stores a module's description unchanged; the recipe runs when a DIBuilder imports the module.
 */
#include "di/DIModule.hpp"

#include <utility>

namespace vyn {

DIModule::DIModule(std::string name, Recipe recipe, Overriding allowSilentOverride, std::string prefix)
    : name_(std::move(name)),
      recipe_(std::move(recipe)),
      allowSilentOverride_(allowSilentOverride),
      prefix_(std::move(prefix)) {}

}  // namespace vyn
