#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "uikit/UIColor.hpp"

namespace vyn {

// The status chip of the score bar: a trip still under way or done, with its text and colours.
enum class TripStatus { ongoing, done };

// "ONGOING" or "DONE"; any other text is no status.
std::optional<TripStatus> tripStatusFromRaw(std::string_view raw);
const std::string& rawValue(TripStatus status);
std::string tripStatusText(TripStatus status);
UIColor textColor(TripStatus status);
// The text colour at alpha 0.1.
UIColor backgroundColor(TripStatus status);

}  // namespace vyn
