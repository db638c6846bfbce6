#pragma once

#include <optional>
#include <string_view>

#include "coremotion/CMMotionActivity.hpp"

namespace vyn {

// The single activity a simulated sample reports, named as in drive traces.
enum class ActivityKind { stationary, walking, running, automotive, cycling, unknown };

// "stationary", "walking", "running", "automotive", "cycling", "unknown".
std::string_view name(ActivityKind kind);
std::optional<ActivityKind> activityKindNamed(std::string_view text);

// A sample of `kind` with high confidence, starting at `startDate`.
CMMotionActivity makeActivity(ActivityKind kind, Date startDate = Date());

}  // namespace vyn
