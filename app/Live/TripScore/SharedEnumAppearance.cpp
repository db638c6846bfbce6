/*
 * Maps shared enumeration entries to the app's colours, images and icons. Score categories and
 * alert types go through two templates that compare object addresses, while removal reasons are
 * matched by their name text. Each mapping has a fallback, so an entry that is not listed still
 * gets a look.
 */
#include "Live/TripScore/SharedEnumAppearance.hpp"

#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Helper/ImageConfig.hpp"

namespace vyn {

namespace {

// Picks by the entry: bad, average, good, anything else.
template <class T>
T byCategory(const VynCoreVYNScoreCategoryType& category, T bad, T average, T good, T other) {
    // Entries are compared by address, so the caller must pass the very object that bad() hands
    // out; an equal copy would end up at other.
    if (&category == VynCoreVYNScoreCategoryType::bad().get()) {
        return bad;
    }
    if (&category == VynCoreVYNScoreCategoryType::average().get()) {
        return average;
    }
    if (&category == VynCoreVYNScoreCategoryType::good().get()) {
        return good;
    }
    return other;
}

// Picks by the entry: hard braking, over-speeding, rapid acceleration, anything else.
template <class T>
T byAlertType(const VynCoreVYNTripAlertType& type, T braking, T speeding, T acceleration, T other) {
    // The same identity rule holds here: a type matches by being the shared entry, not by having
    // equal contents.
    if (&type == VynCoreVYNTripAlertType::hardbraking().get()) {
        return braking;
    }
    if (&type == VynCoreVYNTripAlertType::overspeeding().get()) {
        return speeding;
    }
    if (&type == VynCoreVYNTripAlertType::rapidacc().get()) {
        return acceleration;
    }
    return other;
}

}  // namespace

UIColor categoryColor(const VynCoreVYNScoreCategoryType& category) {
    // The four candidates are evaluated before one is picked, and they must share one type for T
    // to be deduced. The order is bad, average, good, other; swapping two would still compile but
    // show the wrong colour.
    return byCategory(category, ZLabelColor::error(), ZLabelColor::sunriseYellow(), ZLabelColor::accent(),
                      ZLabelColor::primary());
}

UIColor startColor(const VynCoreVYNScoreCategoryType& category) {
    return byCategory(category, ZColor::firered08(), ZColor::sunriseyellow09(), ZColor::evergreen07(),
                      ZColor::phantomgrey06());
}

UIColor endColor(const VynCoreVYNScoreCategoryType& category) {
    return byCategory(category, ZColor::firered06(), ZColor::sunriseyellow04(), ZColor::evergreen06(),
                      ZColor::phantomgrey09());
}

std::shared_ptr<UIImage> image(const VynCoreVYNScoreCategoryType& category) {
    // Average and the fallback use the same image, so the two cannot be told apart by it.
    return byCategory(category, ImageConfig::dislike(), ImageConfig::yo(), ImageConfig::like(),
                      ImageConfig::yo());
}

std::shared_ptr<UIImage> tripScoreAlertImage(const VynCoreVYNTripAlertType& type) {
    return byAlertType(type, ImageConfig::brakeInverse(), ImageConfig::speedLimitInverse(),
                       ImageConfig::rapidAccInverse(), ImageConfig::yo());
}

std::shared_ptr<UIImage> lifetimeAlertImage(const VynCoreVYNTripAlertType& type) {
    // Unlike tripScoreAlertImage, the fallback here is the safe-driving image rather than yo.
    return byAlertType(type, ImageConfig::brakesPrimary(), ImageConfig::speedLimitPrimary(),
                       ImageConfig::rapidAccPrimary(), ImageConfig::driveSafelyPrimary());
}

ZIcon icon(const VynCoreTripRemovalReason& reason) {
    // The names are compared exactly, including upper case and underscores, so a renamed entry
    // would fall through to the car.
    const auto& name = reason.name();
    if (name == "BUS") {
        return ZIcon::busStand;
    }
    if (name == "TRAIN" || name == "METRO") {
        return ZIcon::trainStation;
    }
    if (name == "TWO_WHEELER") {
        return ZIcon::boot;
    }
    if (name == "WALK_RUN") {
        return ZIcon::walk;
    }
    if (name == "SOMEONE_ELSE_DRIVING") {
        return ZIcon::carCancel;
    }
    return ZIcon::car;
}

}  // namespace vyn
