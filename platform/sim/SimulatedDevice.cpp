/*
 * Gathers the location, motion and notification services behind one object and connects a
 * simulated user to their prompts. Each setter installs a handler that passes the service's answer
 * callback on to a policy.
 */
#include "sim/SimulatedDevice.hpp"

namespace vyn {

SimulatedDevice& SimulatedDevice::shared() {
    static SimulatedDevice device;
    return device;
}

void SimulatedDevice::reset() {
    location().reset();
    motion().reset();
    notifications().reset();
}

void SimulatedDevice::setLocationPolicy(const LocationPermissionPolicy& policy) {
    // The handler holds its own copy, so the caller's policy may go away.
    location().setPromptHandler([policy](LocationDevice::Prompt prompt, LocationDevice::Answer answer) {
        policy.prompt(prompt, std::move(answer));
    });
}

void SimulatedDevice::setMotionPolicy(const PermissionPolicy& policy) {
    motion().setPromptHandler([policy](MotionDevice::Answer answer) { policy.prompt(std::move(answer)); });
}

void SimulatedDevice::setNotificationPolicy(const PermissionPolicy& policy) {
    notifications().setPromptHandler([policy](UNAuthorizationOptions, NotificationDevice::Answer answer) {
        policy.prompt(std::move(answer));
    });
}

}  // namespace vyn
