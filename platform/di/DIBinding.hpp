#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <utility>

#include "di/DIResult.hpp"

namespace vyn {

class DI;

// A binding's identity: the bound type and its tag (empty for none).
using DIKey = std::pair<std::type_index, std::string>;

// How the container makes the instances of one binding: a provider makes a new one on every lookup; a
// singleton makes one on its first lookup (one thread at a time) and hands out that one afterwards.
class DIBinding {
public:
    enum class Scope { provider, singleton };
    using Factory = std::function<DIResult<std::shared_ptr<void>>(DI&)>;

    DIBinding(DIKey key, Scope scope, Factory factory);

    DIResult<std::shared_ptr<void>> instance(DI& container);

private:
    DIResult<std::shared_ptr<void>> make(DI& container);

    const DIKey key_;
    const Scope scope_;
    const Factory factory_;
    std::mutex singletonMutex_;
    std::shared_ptr<void> singleton_;
};

// A readable form of a key for messages: the type's name and, when present, its tag.
std::string describe(const DIKey& key);

}  // namespace vyn
