#pragma once

#include <memory>

#include "home/vo/VYNScoreCategoryType.hpp"
#include "trip/TripRemovalReason.hpp"
#include "vyncore/VynCoreTripRemovalReason.hpp"
#include "vyncore/VynCoreVYNScoreCategoryType.hpp"

namespace vyn {

// Crossings between the exported enumerations of the home data and the layer's own: entries correspond by
// position.
inline std::shared_ptr<VynCoreVYNScoreCategoryType> faceOf(VYNScoreCategoryType category) {
    return VynCoreVYNScoreCategoryType::values()[static_cast<std::size_t>(ordinal(category))];
}

inline VYNScoreCategoryType internalOf(const VynCoreVYNScoreCategoryType& category) {
    return static_cast<VYNScoreCategoryType>(category.ordinal());
}

inline std::shared_ptr<VynCoreTripRemovalReason> faceOf(TripRemovalReason reason) {
    return VynCoreTripRemovalReason::values()[static_cast<std::size_t>(ordinal(reason))];
}

inline TripRemovalReason internalOf(const VynCoreTripRemovalReason& reason) {
    return static_cast<TripRemovalReason>(reason.ordinal());
}

}  // namespace vyn
