#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "uikit/UIImage.hpp"

namespace vyn {

// The removal reasons the sheet can show, named by the shared reasons' entry names. The shared eighth
// reason (the app's own false-trip mark) has no case.
enum class TripReasonRemovalList { train, bus, twoWheeler, cab, walk, metro, someoneElseDriving };

std::optional<TripReasonRemovalList> tripReasonRemovalListFromRaw(std::string_view raw);
const std::string& rawValue(TripReasonRemovalList reason);
std::string getDisplayText(TripReasonRemovalList reason);
// Train and metro share the train image.
std::shared_ptr<UIImage> image(TripReasonRemovalList reason);

}  // namespace vyn
