#pragma once

#include <functional>
#include <string>

#include "di/Overriding.hpp"

namespace vyn {

class DIBuilder;

// A named set of bindings. Its recipe only describes them: it runs when a container that imports the
// module is built. The prefix is put before the tag of each tagged binding the recipe makes.
class DIModule {
public:
    using Recipe = std::function<void(DIBuilder&)>;

    DIModule(std::string name, Recipe recipe, Overriding allowSilentOverride = Overriding::forbidden,
             std::string prefix = {});

    const std::string& name() const { return name_; }
    const std::string& prefix() const { return prefix_; }
    // Whether the module's bindings may replace bindings already made, without the import allowing it.
    Overriding allowSilentOverride() const { return allowSilentOverride_; }
    const Recipe& recipe() const { return recipe_; }

private:
    std::string name_;
    Recipe recipe_;
    Overriding allowSilentOverride_;
    std::string prefix_;
};

}  // namespace vyn
