#pragma once

#include "corelocation/LocationDevice.hpp"
#include "coremotion/MotionDevice.hpp"
#include "sim/LocationPermissionPolicy.hpp"
#include "sim/PermissionPolicy.hpp"
#include "usernotifications/NotificationDevice.hpp"

namespace vyn {

// The phone the app runs on, as tests and the sample host drive it: its location, motion and notification
// services (each reachable for fixes, samples, switches and statuses) and the user who answers their
// permission prompts. Drive traces play through it with TraceReplay. Main thread only.
class SimulatedDevice {
public:
    static SimulatedDevice& shared();

    LocationDevice& location() { return LocationDevice::shared(); }
    MotionDevice& motion() { return MotionDevice::shared(); }
    NotificationDevice& notifications() { return NotificationDevice::shared(); }

    // A fresh phone: every permission not determined, services on, no fix or activity, nothing shown, and a
    // user who leaves every prompt unanswered.
    void reset();

    void setLocationPolicy(const LocationPermissionPolicy& policy);
    void setMotionPolicy(const PermissionPolicy& policy);
    void setNotificationPolicy(const PermissionPolicy& policy);
};

}  // namespace vyn
