#pragma once

#include <vector>

#include "corelocation/CLLocation.hpp"

namespace vyn {

class VYNLocationManager;

// Hears of every location update the framework's location manager receives (the map view adopts it). Held
// weakly.
class VYNLocationManagerDelegate {
public:
    virtual ~VYNLocationManagerDelegate() = default;

    virtual void locationManager(VYNLocationManager& manager, const std::vector<CLLocation>& locations) = 0;
    virtual void didEnterHome() = 0;
    virtual void didExitHome() = 0;
};

}  // namespace vyn
