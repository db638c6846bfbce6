#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>

#include "di/DIBinding.hpp"
#include "di/DIError.hpp"
#include "di/DIModule.hpp"
#include "di/DIResult.hpp"
#include "di/Overriding.hpp"

namespace vyn {

class DI;

// What a container's or a module's recipe uses to declare bindings. A factory receives the container, to
// look up what the instance it makes depends on.
class DIBuilder {
public:
    template <class T>
    using Factory = std::function<DIResult<std::shared_ptr<T>>(DI&)>;

    explicit DIBuilder(std::map<DIKey, std::shared_ptr<DIBinding>>& bindings) : bindings_(bindings) {}

    // A new instance on every lookup of T with `tag`.
    template <class T>
    void bindProvider(const std::string& tag, Factory<T> factory) {
        add(DIKey{typeid(T), tag}, DIBinding::Scope::provider, erase(std::move(factory)));
    }
    // One instance, made at the first lookup of T with `tag`.
    template <class T>
    void bindSingleton(const std::string& tag, Factory<T> factory) {
        add(DIKey{typeid(T), tag}, DIBinding::Scope::singleton, erase(std::move(factory)));
    }

    template <class T>
    void bindProvider(Factory<T> factory) {
        bindProvider<T>(std::string(), std::move(factory));
    }
    template <class T>
    void bindSingleton(Factory<T> factory) {
        bindSingleton<T>(std::string(), std::move(factory));
    }

    // Runs the module's recipe here. Its bindings may replace earlier ones when `allowOverride` or the
    // module's own setting allows it; otherwise the container fails with DIError::Kind::overriding.
    void importModule(const DIModule& module, Overriding allowOverride = Overriding::forbidden);

    // The first failure of the recipes run so far.
    const std::optional<DIError>& failure() const { return failure_; }

private:
    struct Scope {
        std::string moduleName;
        std::string prefix;
        Overriding overriding = Overriding::forbidden;
    };

    template <class T>
    static DIBinding::Factory erase(Factory<T> factory) {
        return [factory = std::move(factory)](DI& container) -> DIResult<std::shared_ptr<void>> {
            auto made = factory(container);
            if (!made) {
                return made.error();
            }
            return std::shared_ptr<void>(std::move(made).value());
        };
    }

    void add(DIKey key, DIBinding::Scope scope, DIBinding::Factory factory);

    std::map<DIKey, std::shared_ptr<DIBinding>>& bindings_;
    Scope scope_;
    std::optional<DIError> failure_;
};

}  // namespace vyn
