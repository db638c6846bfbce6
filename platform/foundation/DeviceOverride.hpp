#pragma once

#include <mutex>
#include <optional>

namespace vyn {

// A value the host or a test sets in place of what the device reports (its locale, its time zone).
// Thread-safe.
template <class T>
class DeviceOverride {
public:
    std::optional<T> get() const {
        std::lock_guard lock(mutex_);
        return value_;
    }
    void set(std::optional<T> value) {
        std::lock_guard lock(mutex_);
        value_ = std::move(value);
    }

private:
    mutable std::mutex mutex_;
    std::optional<T> value_;
};

}  // namespace vyn
