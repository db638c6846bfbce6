#pragma once

namespace vyn {

// The tag of each filter chip of the alerts screen.
enum class AlertButtonTag {
    overSpeedingButtonTag = 0,
    harshAccelerationButtonTag = 1,
    hardBrakingButtonTag = 2
};

}  // namespace vyn
