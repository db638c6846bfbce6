#pragma once

#include <memory>

#include "UIKit/Fonts/ZIcon.hpp"
#include "uikit/UIColor.hpp"
#include "uikit/UIImage.hpp"
#include "vyncore/VynCoreTripRemovalReason.hpp"
#include "vyncore/VynCoreVYNScoreCategoryType.hpp"
#include "vyncore/VynCoreVYNTripAlertType.hpp"

namespace vyn {

// The app-side looks of the shared enumerations. Score categories: bad red, average yellow, good green,
// anything else the primary text colour.
UIColor categoryColor(const VynCoreVYNScoreCategoryType& category);
UIColor startColor(const VynCoreVYNScoreCategoryType& category);
UIColor endColor(const VynCoreVYNScoreCategoryType& category);
// Thumbs down, "yo" or thumbs up; "yo" for anything else.
std::shared_ptr<UIImage> image(const VynCoreVYNScoreCategoryType& category);

// The inverse alert glyphs of the trip-score tab ("yo" for driving safely) and the primary ones of the
// performance tips.
std::shared_ptr<UIImage> tripScoreAlertImage(const VynCoreVYNTripAlertType& type);
std::shared_ptr<UIImage> lifetimeAlertImage(const VynCoreVYNTripAlertType& type);

ZIcon icon(const VynCoreTripRemovalReason& reason);

}  // namespace vyn
