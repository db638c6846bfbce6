/*
 * Builds the bindings once, at the first lookup, then answers from a map that no longer changes,
 * so finding a binding needs no lock. A recorded build failure takes precedence over the map.
 */
#include "di/DI.hpp"

#include <exception>
#include <utility>

namespace vyn {

DI::DI(Recipe recipe) : recipe_(std::move(recipe)) {}

void DI::build() {
    DIBuilder builder(bindings_);
    try {
        if (recipe_) {
            recipe_(builder);
        }
    } catch (const std::exception& exception) {
        // Caught here because call_once would run the recipe again at the next lookup if an
        // exception escaped.
        buildFailure_ = DIError{DIError::Kind::creationFailed,
                                std::string("the container's recipe threw: ") + exception.what()};
        return;
    } catch (...) {
        buildFailure_ = DIError{DIError::Kind::creationFailed, "the container's recipe threw"};
        return;
    }
    if (builder.failure()) {
        buildFailure_ = builder.failure();
    }
}

DIResult<std::shared_ptr<void>> DI::instanceOf(const DIKey& key) {
    std::call_once(built_, [this] { build(); });
    if (buildFailure_) {
        return *buildFailure_;
    }
    auto found = bindings_.find(key);
    if (found == bindings_.end()) {
        return DIError{DIError::Kind::notFound, "no binding for " + describe(key)};
    }
    return found->second->instance(*this);
}

}  // namespace vyn
