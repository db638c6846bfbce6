#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>

#include "di/DIBinding.hpp"
#include "di/DIBuilder.hpp"
#include "di/DIError.hpp"
#include "di/DIResult.hpp"

namespace vyn {

// The dependency container: bindings looked up by type and tag. It is lazy: making it only keeps its
// recipe, which runs (importing modules, declaring bindings) at the first lookup. Lookups are thread-safe;
// a singleton is made once even when several threads ask for it together.
//
// Failures are values: a lookup that finds no binding gives DIError::Kind::notFound; a container whose
// recipes failed gives their error on every lookup.
class DI {
public:
    using Recipe = std::function<void(DIBuilder&)>;

    explicit DI(Recipe recipe);
    static std::shared_ptr<DI> lazy(Recipe recipe) { return std::make_shared<DI>(std::move(recipe)); }

    DI(const DI&) = delete;
    DI& operator=(const DI&) = delete;

    // The instance bound to T with `tag` (empty: the untagged binding).
    template <class T>
    DIResult<std::shared_ptr<T>> instance(const std::string& tag = {}) {
        auto found = instanceOf(DIKey{typeid(T), tag});
        if (!found) {
            return found.error();
        }
        return std::static_pointer_cast<T>(std::move(found).value());
    }

private:
    DIResult<std::shared_ptr<void>> instanceOf(const DIKey& key);
    void build();

    Recipe recipe_;
    std::once_flag built_;
    std::optional<DIError> buildFailure_;
    std::map<DIKey, std::shared_ptr<DIBinding>> bindings_;
};

}  // namespace vyn
