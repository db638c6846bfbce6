#pragma once

namespace vyn {

// This app's permission to read motion activity.
enum class CMAuthorizationStatus {
    notDetermined = 0,
    restricted = 1,
    denied = 2,
    authorized = 3,
};

}  // namespace vyn
