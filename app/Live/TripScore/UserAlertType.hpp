#pragma once

namespace vyn {

// The missing permission the permission row asks for.
enum class UserAlertType { locationPermissionDenied, activityPermissionDenied, none };

}  // namespace vyn
