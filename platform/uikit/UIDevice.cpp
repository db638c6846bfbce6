/*
 * Holds the one shared device, whose simulated battery level is clamped to 0 to 1; a reset assigns
 * a fresh value to the same object, so references to it stay valid.
 */
#include "uikit/UIDevice.hpp"

#include <algorithm>

namespace vyn {

UIDevice& UIDevice::current() {
    static UIDevice device;
    return device;
}

void UIDevice::setSimulatedBattery(float level, BatteryState state) {
    level_ = std::clamp(level, 0.0f, 1.0f);
    state_ = state;
}

void UIDevice::resetForTesting() {
    *this = UIDevice();
}

}  // namespace vyn
