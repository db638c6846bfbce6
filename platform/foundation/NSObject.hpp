#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "foundation/AnyValue.hpp"

namespace vyn {

// Base of every reference type of the platform stand-ins and the layers above: held by std::shared_ptr,
// destroyed through the base.
//
// Associated objects: the runtime lets code attach values to any object under a key, as the platform's
// associated objects do; they live as long as the object. Thread-safe.
class NSObject : public std::enable_shared_from_this<NSObject> {
public:
    NSObject() = default;
    NSObject(const NSObject&) = delete;
    NSObject& operator=(const NSObject&) = delete;
    virtual ~NSObject() = default;

    // The value stored under `key` as T, or nullptr when none is stored or it is of another type. The pointer
    // stays valid until the key is set again or the object dies.
    template <class T>
    const T* associated(const std::string& key) const {
        std::lock_guard lock(associatedMutex_);
        auto found = associated_.find(key);
        return found == associated_.end() ? nullptr : found->second.get<T>();
    }
    // Stores `value` under `key`, replacing what was there; an empty value removes the key.
    void setAssociated(const std::string& key, AnyValue value);

private:
    mutable std::mutex associatedMutex_;
    std::map<std::string, AnyValue> associated_;
};

}  // namespace vyn
