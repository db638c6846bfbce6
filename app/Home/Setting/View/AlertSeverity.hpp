#pragma once

#include "uikit/UIColor.hpp"

namespace vyn {

// How bad an alert on the map is; colours its stretch and the disc of its marker.
enum class AlertSeverity { severe, moderate, low };

UIColor color(AlertSeverity severity);

}  // namespace vyn
