#pragma once

#include <functional>

#include "corelocation/CLAuthorizationStatus.hpp"
#include "corelocation/LocationDevice.hpp"

namespace vyn {

// How the simulated user answers the location prompts ("while using the app", "always").
class LocationPermissionPolicy {
public:
    using Reply = std::function<void(CLAuthorizationStatus status)>;
    using Asker = std::function<void(LocationDevice::Prompt prompt, Reply reply)>;

    // Each prompt granted as asked: when in use, or always. Answers come on the next turn of the main queue.
    static LocationPermissionPolicy grant();
    // When in use is granted; the always prompt keeps (or gives) when in use.
    static LocationPermissionPolicy grantWhenInUseOnly();
    static LocationPermissionPolicy deny();
    // Leaves every prompt open for ever.
    static LocationPermissionPolicy ignore();
    static LocationPermissionPolicy ask(Asker asker) { return LocationPermissionPolicy(std::move(asker)); }

    void prompt(LocationDevice::Prompt prompt, Reply reply) const {
        if (asker_) {
            asker_(prompt, std::move(reply));
        }
    }

private:
    explicit LocationPermissionPolicy(Asker asker) : asker_(std::move(asker)) {}

    Asker asker_;
};

}  // namespace vyn
