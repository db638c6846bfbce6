/*
 * Presents a TripPoint as an object whose getters and text read one shared const value. The value
 * is either assembled from separate fields or taken over from a row that was already read. Both
 * constructors leave value_ non-null, so the getters dereference it unchecked.
 */
#include "vyncore/VynCoreTripPoint.hpp"

#include "database/TripPoint.hpp"
#include "face/ValueFace.hpp"

namespace vyn {

// The fields are filled by position and must follow the declaration order of TripPoint; swapping
// lat and lon would still compile.
VynCoreTripPoint::VynCoreTripPoint(std::int64_t id, std::string trip_id, double lat, double lon,
                                   std::optional<double> timestamp, std::optional<std::int64_t> processed,
                                   std::string eventType)
    : value_(std::make_shared<const TripPoint>(
          TripPoint{id, std::move(trip_id), lat, lon, timestamp, processed, std::move(eventType)})) {}

// A null value is replaced by a default TripPoint: id 0, empty trip_id, zero coordinates, no
// timestamp or processed, and eventType "LOCATION".
VynCoreTripPoint::VynCoreTripPoint(std::shared_ptr<const TripPoint> value)
    : value_(value ? std::move(value) : std::make_shared<const TripPoint>()) {}

std::int64_t VynCoreTripPoint::id() const {
    return value_->id;
}

// The reference points into the shared value and is valid only while that value has an owner.
const std::string& VynCoreTripPoint::trip_id() const {
    return value_->trip_id;
}

double VynCoreTripPoint::lat() const {
    return value_->lat;
}

double VynCoreTripPoint::lon() const {
    return value_->lon;
}

std::optional<double> VynCoreTripPoint::timestamp() const {
    return value_->timestamp;
}

std::optional<std::int64_t> VynCoreTripPoint::processed() const {
    return value_->processed;
}

const std::string& VynCoreTripPoint::eventType() const {
    return value_->eventType;
}

// Takes all seven fields from the arguments and none from this object, which stays as it was.
std::shared_ptr<VynCoreTripPoint> VynCoreTripPoint::doCopyId(std::int64_t id, std::string trip_id, double lat,
                                                             double lon, std::optional<double> timestamp,
                                                             std::optional<std::int64_t> processed,
                                                             std::string eventType) const {
    return std::make_shared<VynCoreTripPoint>(id, std::move(trip_id), lat, lon, timestamp, processed,
                                              std::move(eventType));
}

bool VynCoreTripPoint::isEqual(const std::shared_ptr<const VynCoreBase>& other) const {
    return isEqualValue(*this, other);
}

std::size_t VynCoreTripPoint::hash() const {
    return hashOfValue(*this);
}

std::string VynCoreTripPoint::description() const {
    return value_->description();
}

}  // namespace vyn
