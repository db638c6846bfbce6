#pragma once

#include <optional>
#include <string>

#include "foundation/DeviceInfo.hpp"

namespace vyn {

// The device: its facts (from DeviceInfo) and its battery. The battery level reads -1 while monitoring is
// off, as on the platform; otherwise the simulated level a test or the host sets (1.0, full, by default).
// Main thread only.
class UIDevice {
public:
    enum class BatteryState { unknown, unplugged, charging, full };

    static UIDevice& current();

    std::string systemName() const { return DeviceInfo::current().systemName; }
    std::string systemVersion() const { return DeviceInfo::current().systemVersion; }
    std::string model() const { return DeviceInfo::current().model; }
    std::optional<UUID> identifierForVendor() const { return DeviceInfo::current().identifierForVendor; }

    bool isBatteryMonitoringEnabled() const { return batteryMonitoring_; }
    void setBatteryMonitoringEnabled(bool enabled) { batteryMonitoring_ = enabled; }
    // 0 to 1; -1 while monitoring is off.
    float batteryLevel() const { return batteryMonitoring_ ? level_ : -1.0f; }
    BatteryState batteryState() const { return batteryMonitoring_ ? state_ : BatteryState::unknown; }

    // What the simulated battery holds.
    void setSimulatedBattery(float level, BatteryState state = BatteryState::unplugged);
    void resetForTesting();

private:
    bool batteryMonitoring_ = false;
    float level_ = 1.0f;
    BatteryState state_ = BatteryState::full;
};

}  // namespace vyn
