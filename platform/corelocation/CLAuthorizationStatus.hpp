#pragma once

namespace vyn {

// This app's permission to use location services.
enum class CLAuthorizationStatus {
    notDetermined = 0,
    restricted = 1,
    denied = 2,
    authorizedAlways = 3,
    authorizedWhenInUse = 4,
};

inline bool isAuthorized(CLAuthorizationStatus status) {
    return status == CLAuthorizationStatus::authorizedAlways ||
           status == CLAuthorizationStatus::authorizedWhenInUse;
}

}  // namespace vyn
