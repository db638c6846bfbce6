/*
 * Presents a Trip as an object whose getters and text read one shared const value. Both
 * constructors leave value_ non-null, which is why the getters dereference it unchecked.
 */
#include "vyncore/VynCoreTrip.hpp"

#include "database/Trip.hpp"
#include "face/ValueFace.hpp"

namespace vyn {

VynCoreTrip::VynCoreTrip(std::string id, std::optional<std::string> started_at)
    : value_(std::make_shared<const Trip>(Trip{std::move(id), std::move(started_at)})) {}

// A null value is replaced by a default Trip, with an empty id and no started_at.
VynCoreTrip::VynCoreTrip(std::shared_ptr<const Trip> value)
    : value_(value ? std::move(value) : std::make_shared<const Trip>()) {}

const std::string& VynCoreTrip::id() const {
    return value_->id;
}

const std::optional<std::string>& VynCoreTrip::started_at() const {
    return value_->started_at;
}

// Takes both fields from the arguments and nothing from this object, so a caller must pass the
// unchanged ones too.
std::shared_ptr<VynCoreTrip> VynCoreTrip::doCopyId(std::string id,
                                                   std::optional<std::string> started_at) const {
    return std::make_shared<VynCoreTrip>(std::move(id), std::move(started_at));
}

bool VynCoreTrip::isEqual(const std::shared_ptr<const VynCoreBase>& other) const {
    return isEqualValue(*this, other);
}

std::size_t VynCoreTrip::hash() const {
    return hashOfValue(*this);
}

std::string VynCoreTrip::description() const {
    return value_->description();
}

}  // namespace vyn
