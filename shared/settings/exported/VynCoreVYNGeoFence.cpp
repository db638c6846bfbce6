/*
 * Presents a saved place to callers outside the module as an object around one shared, constant
 * VYNGeoFence. The constructors set value_, and the getters, text form and copy work from there or
 * from new arguments; the label is converted between its outer object and the internal enum on the
 * way in and out.
 */
#include "vyncore/VynCoreVYNGeoFence.hpp"

#include "ModuleValues.hpp"
#include "face/FaceEnums.hpp"
#include "face/FaceSerializer.hpp"
#include "face/ValueFace.hpp"
#include "settings/VYNGeoFence.hpp"

namespace vyn {

VynCoreVYNGeoFence::VynCoreVYNGeoFence(std::shared_ptr<VynCoreZAddressType> label, std::optional<double> lat,
                                       std::optional<double> lng, std::optional<std::string> address)
    : value_(std::make_shared<const VYNGeoFence>(
          VYNGeoFence{enumValue<ZAddressType>(label), lat, lng, std::move(address)})) {}

// A null value becomes a place with all four values absent, so value_ is never null and the
// getters can read through it unchecked.
VynCoreVYNGeoFence::VynCoreVYNGeoFence(std::shared_ptr<const VYNGeoFence> value)
    : value_(value ? std::move(value) : std::make_shared<const VYNGeoFence>()) {}

std::shared_ptr<VynCoreZAddressType> VynCoreVYNGeoFence::label() const {
    return enumFace<VynCoreZAddressType>(value_->label);
}

std::optional<double> VynCoreVYNGeoFence::lat() const {
    return value_->lat;
}

std::optional<double> VynCoreVYNGeoFence::lng() const {
    return value_->lng;
}

std::optional<std::string> VynCoreVYNGeoFence::address() const {
    return value_->address;
}

// Takes nothing from this object: all four values come from the arguments. To change only lat,
// pass the current label, lng and address as well, or they are lost.
std::shared_ptr<VynCoreVYNGeoFence> VynCoreVYNGeoFence::doCopyLabel(
    std::shared_ptr<VynCoreZAddressType> label, std::optional<double> lat, std::optional<double> lng,
    std::optional<std::string> address) const {
    return std::make_shared<VynCoreVYNGeoFence>(std::move(label), lat, lng, std::move(address));
}

bool VynCoreVYNGeoFence::isEqual(const std::shared_ptr<const VynCoreBase>& other) const {
    return isEqualValue(*this, other);
}

std::size_t VynCoreVYNGeoFence::hash() const {
    return hashOfValue(*this);
}

std::string VynCoreVYNGeoFence::description() const {
    return value_->description();
}

std::shared_ptr<VynCoreVYNGeoFenceCompanion> VynCoreVYNGeoFence::companion() {
    return VynCoreVYNGeoFenceCompanion::companion();
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNGeoFence>> VynCoreVYNGeoFenceCompanion::serializer() const {
    return makeValueSerializer<VynCoreVYNGeoFence, VYNGeoFence>(json);
}

}  // namespace vyn
