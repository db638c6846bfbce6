/*
 * Makes instances by running factories, and turns exceptions and null results into DIError values.
 * A per-thread stack of running bindings exposes loops, while a mutex in each binding guards its
 * singleton.
 */
#include "di/DIBinding.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <vector>

namespace vyn {
namespace {

// The bindings whose factory runs on this thread, innermost last: meeting one again is a loop.
thread_local std::vector<const DIBinding*> bindingsInProgress;

// Pops its binding on every way out of make(), exceptions included; scopes nest, so the last entry
// is its own.
class InProgress {
public:
    explicit InProgress(const DIBinding* binding) { bindingsInProgress.push_back(binding); }
    ~InProgress() { bindingsInProgress.pop_back(); }
    InProgress(const InProgress&) = delete;
    InProgress& operator=(const InProgress&) = delete;
};

std::string typeName(const std::type_index& type) {
    int status = 0;
    // The demangler allocates with malloc, hence free as the deleter. If it fails, the raw type
    // name is used.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace

std::string describe(const DIKey& key) {
    std::string text = typeName(key.first);
    if (!key.second.empty()) {
        text += " tagged \"" + key.second + "\"";
    }
    return text;
}

DIBinding::DIBinding(DIKey key, Scope scope, Factory factory)
    : key_(std::move(key)), scope_(scope), factory_(std::move(factory)) {}

DIResult<std::shared_ptr<void>> DIBinding::instance(DI& container) {
    // Checked before locking: a singleton that needs itself would otherwise block on the mutex its
    // own thread holds. If A needs B and B needs A, the stack is A, B when A is met again.
    if (std::find(bindingsInProgress.begin(), bindingsInProgress.end(), this) != bindingsInProgress.end()) {
        return DIError{DIError::Kind::dependencyLoop, describe(key_) + " depends on itself"};
    }
    if (scope_ == Scope::provider) {
        return make(container);
    }
    std::lock_guard lock(singletonMutex_);
    if (singleton_) {
        return singleton_;
    }
    auto made = make(container);
    // A failure is not stored, so the next lookup runs the factory again.
    if (made) {
        singleton_ = *made;
    }
    return made;
}

DIResult<std::shared_ptr<void>> DIBinding::make(DI& container) {
    InProgress inProgress(this);
    try {
        auto made = factory_(container);
        // Success with a null pointer becomes an error, which lets an empty singleton_ mean "not
        // made yet".
        if (made && !*made) {
            return DIError{DIError::Kind::creationFailed,
                           "the factory of " + describe(key_) + " gave nothing"};
        }
        return made;
    } catch (const std::exception& exception) {
        return DIError{DIError::Kind::creationFailed,
                       "the factory of " + describe(key_) + " threw: " + exception.what()};
    } catch (...) {
        return DIError{DIError::Kind::creationFailed, "the factory of " + describe(key_) + " threw"};
    }
}

}  // namespace vyn
