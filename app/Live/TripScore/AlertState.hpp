#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vyn {

// Display names of the alert kinds, as the alerts overview names its entries.
enum class AlertState { hardAcceleration, hardBraking, overSpeeding };

// Only an exact match of "Hard Acceleration", "Hard Braking" or "Over Speeding".
std::optional<AlertState> alertStateFromRaw(std::string_view raw);
const std::string& rawValue(AlertState state);

}  // namespace vyn
