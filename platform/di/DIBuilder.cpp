/*
 * Fills the container's binding map while recipes run, using a current scope that holds the module
 * name, tag prefix and override permission. Importing a module swaps that scope for the length of
 * its recipe. The first failure is kept and the recipes carry on.
 */
#include "di/DIBuilder.hpp"

#include <exception>

namespace vyn {

void DIBuilder::importModule(const DIModule& module, Overriding allowOverride) {
    Scope outer = scope_;
    scope_.moduleName = module.name();
    // Prefixes add up through nested imports: "a." around "b." turns tag "x" into "a.b.x".
    // Override permission is not inherited from the outer module.
    scope_.prefix = outer.prefix + module.prefix();
    scope_.overriding =
        allowOverride == Overriding::allowed || module.allowSilentOverride() == Overriding::allowed
            ? Overriding::allowed
            : Overriding::forbidden;
    try {
        if (module.recipe()) {
            module.recipe()(*this);
        }
    } catch (const std::exception& exception) {
        if (!failure_) {
            failure_ = DIError{DIError::Kind::creationFailed,
                               "the recipe of module \"" + module.name() + "\" threw: " + exception.what()};
        }
    } catch (...) {
        if (!failure_) {
            failure_ = DIError{DIError::Kind::creationFailed,
                               "the recipe of module \"" + module.name() + "\" threw"};
        }
    }
    // Reached after a throwing recipe too, since both handlers swallow the exception.
    scope_ = std::move(outer);
}

void DIBuilder::add(DIKey key, DIBinding::Scope scope, DIBinding::Factory factory) {
    // Untagged bindings get no prefix, so those of two modules for one type share a key.
    if (!key.second.empty()) {
        key.second = scope_.prefix + key.second;
    }
    auto existing = bindings_.find(key);
    if (existing != bindings_.end() && scope_.overriding == Overriding::forbidden) {
        if (!failure_) {
            std::string where = scope_.moduleName.empty() ? "" : " in module \"" + scope_.moduleName + "\"";
            failure_ = DIError{DIError::Kind::overriding,
                               "the binding of " + describe(key) + where + " would override another one"};
        }
        return;
    }
    auto binding = std::make_shared<DIBinding>(key, scope, std::move(factory));
    bindings_.insert_or_assign(std::move(key), std::move(binding));
}

}  // namespace vyn
