/*
 * Exports the trip-alerts value with its two nested lists. Construction converts the exported list
 * elements to internal values, so value_ holds internal types throughout; reading a list converts
 * in the other direction. The stored value is const and shared, so adding to or removing from a
 * list returned to a caller does not reach it.
 */
#include "vyncore/VynCoreVYNTripAlertVO.hpp"

#include "ModuleValues.hpp"
#include "face/FaceEnums.hpp"
#include "face/FaceSerializer.hpp"
#include "face/ValueFace.hpp"
#include "trip/alerts/VYNTripAlertVO.hpp"

namespace vyn {

// The braces fill the struct by position, and navHeader and navSubHeader share a type, so
// exchanging them would compile and swap the two texts.
VynCoreVYNTripAlertVO::VynCoreVYNTripAlertVO(std::optional<std::string> navHeader,
                                             std::optional<std::string> navSubHeader,
                                             std::optional<AlertTypeList> alertTypes,
                                             std::optional<AlertList> alerts,
                                             std::optional<std::string> route)
    : value_(std::make_shared<const VYNTripAlertVO>(
          VYNTripAlertVO{std::move(navHeader), std::move(navSubHeader), valueList<VYNAlertTypeVO>(alertTypes),
                         valueList<VYNAlertsVO>(alerts), std::move(route)})) {}

// The fetch callback in VynCoreVYNTripAlertApiVM builds its result through this constructor, which
// adopts the reply without another copy. Null turns into a default value with every field empty.
VynCoreVYNTripAlertVO::VynCoreVYNTripAlertVO(std::shared_ptr<const VYNTripAlertVO> value)
    : value_(value ? std::move(value) : std::make_shared<const VYNTripAlertVO>()) {}

std::optional<std::string> VynCoreVYNTripAlertVO::navHeader() const {
    return value_->navHeader;
}

std::optional<std::string> VynCoreVYNTripAlertVO::navSubHeader() const {
    return value_->navSubHeader;
}

// The conversion runs on each read, so keep the result when looping instead of calling again for
// each index.
std::optional<VynCoreVYNTripAlertVO::AlertTypeList> VynCoreVYNTripAlertVO::alertTypes() const {
    return faceList<VynCoreVYNAlertTypeVO>(value_->alertTypes);
}

std::optional<VynCoreVYNTripAlertVO::AlertList> VynCoreVYNTripAlertVO::alerts() const {
    return faceList<VynCoreVYNAlertsVO>(value_->alerts);
}

std::optional<std::string> VynCoreVYNTripAlertVO::route() const {
    return value_->route;
}

// Fields left empty are empty in the copy; the current object's values aren't used as defaults.
std::shared_ptr<VynCoreVYNTripAlertVO> VynCoreVYNTripAlertVO::doCopyNavHeader(
    std::optional<std::string> navHeader, std::optional<std::string> navSubHeader,
    std::optional<AlertTypeList> alertTypes, std::optional<AlertList> alerts,
    std::optional<std::string> route) const {
    return std::make_shared<VynCoreVYNTripAlertVO>(std::move(navHeader), std::move(navSubHeader),
                                                   std::move(alertTypes), std::move(alerts),
                                                   std::move(route));
}

bool VynCoreVYNTripAlertVO::isEqual(const std::shared_ptr<const VynCoreBase>& other) const {
    return isEqualValue(*this, other);
}

std::size_t VynCoreVYNTripAlertVO::hash() const {
    return hashOfValue(*this);
}

std::string VynCoreVYNTripAlertVO::description() const {
    return value_->description();
}

std::shared_ptr<VynCoreVYNTripAlertVOCompanion> VynCoreVYNTripAlertVO::companion() {
    return VynCoreVYNTripAlertVOCompanion::companion();
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNTripAlertVO>> VynCoreVYNTripAlertVOCompanion::serializer()
    const {
    return makeValueSerializer<VynCoreVYNTripAlertVO, VYNTripAlertVO>(json);
}

}  // namespace vyn
