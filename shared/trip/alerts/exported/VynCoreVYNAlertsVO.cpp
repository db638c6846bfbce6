/*
 * Holds one alert as a shared, immutable VYNAlertsVO and exposes it through read accessors.
 * Exported enum objects become internal enums on construction and are converted back when read;
 * strings, times and coordinates pass through unchanged as optionals. doCopyTitle builds a
 * separate object and leaves this one as it was.
 */
#include "vyncore/VynCoreVYNAlertsVO.hpp"

#include "ModuleValues.hpp"
#include "face/FaceEnums.hpp"
#include "face/FaceSerializer.hpp"
#include "face/ValueFace.hpp"
#include "trip/alerts/VYNAlertsVO.hpp"

namespace vyn {

// The struct is filled by position. startTime and endTime share a type, as do lat and lon, so
// swapping either pair would still compile and silently exchange the values: passing lat 12.5 and
// lon 77.5 in the wrong order gives an alert whose lat() is 77.5.
VynCoreVYNAlertsVO::VynCoreVYNAlertsVO(std::optional<std::string> title, std::optional<std::string> subTitle,
                                       std::shared_ptr<VynCoreVYNTripAlertSeverity> severity,
                                       std::shared_ptr<VynCoreVYNTripAlertType> type,
                                       std::optional<std::string> icon, std::optional<std::int64_t> startTime,
                                       std::optional<std::int64_t> endTime, std::optional<double> lat,
                                       std::optional<double> lon, std::optional<std::string> rangeRoute)
    : value_(std::make_shared<const VYNAlertsVO>(
          VYNAlertsVO{std::move(title), std::move(subTitle), enumValue<VYNTripAlertSeverity>(severity),
                      enumValue<VYNTripAlertType>(type), std::move(icon), startTime, endTime, lat, lon,
                      std::move(rangeRoute)})) {}

// Adopts the given value without copying it, so several wrappers can share one alert; null becomes
// a default-constructed alert, keeping value_ non-null for the accessors.
VynCoreVYNAlertsVO::VynCoreVYNAlertsVO(std::shared_ptr<const VYNAlertsVO> value)
    : value_(value ? std::move(value) : std::make_shared<const VYNAlertsVO>()) {}

std::optional<std::string> VynCoreVYNAlertsVO::title() const {
    return value_->title;
}

std::optional<std::string> VynCoreVYNAlertsVO::subTitle() const {
    return value_->subTitle;
}

// The enum is converted on each read instead of being stored as an exported object, so value_
// remains a plain internal struct.
std::shared_ptr<VynCoreVYNTripAlertSeverity> VynCoreVYNAlertsVO::severity() const {
    return enumFace<VynCoreVYNTripAlertSeverity>(value_->severity);
}

std::shared_ptr<VynCoreVYNTripAlertType> VynCoreVYNAlertsVO::type() const {
    return enumFace<VynCoreVYNTripAlertType>(value_->type);
}

std::optional<std::string> VynCoreVYNAlertsVO::icon() const {
    return value_->icon;
}

std::optional<std::int64_t> VynCoreVYNAlertsVO::startTime() const {
    return value_->startTime;
}

std::optional<std::int64_t> VynCoreVYNAlertsVO::endTime() const {
    return value_->endTime;
}

std::optional<double> VynCoreVYNAlertsVO::lat() const {
    return value_->lat;
}

std::optional<double> VynCoreVYNAlertsVO::lon() const {
    return value_->lon;
}

std::optional<std::string> VynCoreVYNAlertsVO::rangeRoute() const {
    return value_->rangeRoute;
}

// Takes a full set of fields, not a patch. To change only the title, the caller must pass the
// current values of the other nine; leaving endTime empty produces an alert with no end time.
std::shared_ptr<VynCoreVYNAlertsVO> VynCoreVYNAlertsVO::doCopyTitle(
    std::optional<std::string> title, std::optional<std::string> subTitle,
    std::shared_ptr<VynCoreVYNTripAlertSeverity> severity, std::shared_ptr<VynCoreVYNTripAlertType> type,
    std::optional<std::string> icon, std::optional<std::int64_t> startTime,
    std::optional<std::int64_t> endTime, std::optional<double> lat, std::optional<double> lon,
    std::optional<std::string> rangeRoute) const {
    return std::make_shared<VynCoreVYNAlertsVO>(std::move(title), std::move(subTitle), std::move(severity),
                                                std::move(type), std::move(icon), startTime, endTime, lat,
                                                lon, std::move(rangeRoute));
}

bool VynCoreVYNAlertsVO::isEqual(const std::shared_ptr<const VynCoreBase>& other) const {
    return isEqualValue(*this, other);
}

std::size_t VynCoreVYNAlertsVO::hash() const {
    return hashOfValue(*this);
}

std::string VynCoreVYNAlertsVO::description() const {
    return value_->description();
}

std::shared_ptr<VynCoreVYNAlertsVOCompanion> VynCoreVYNAlertsVO::companion() {
    return VynCoreVYNAlertsVOCompanion::companion();
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNAlertsVO>> VynCoreVYNAlertsVOCompanion::serializer() const {
    return makeValueSerializer<VynCoreVYNAlertsVO, VYNAlertsVO>(json);
}

}  // namespace vyn
