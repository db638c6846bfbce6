/*
 * Presents a place of the settings update to callers outside the module, holding one constant
 * VYNSettingGeofenceData in value_. Callers build these objects and pass them in a list to
 * VynCoreVYNSettingsVM, which turns them back into internal values. Its arguments run lat, lng,
 * address, label, while VynCoreVYNGeoFence takes the label first.
 */
#include "vyncore/VynCoreVYNSettingGeofenceData.hpp"

#include "ModuleValues.hpp"
#include "face/FaceEnums.hpp"
#include "face/FaceSerializer.hpp"
#include "face/ValueFace.hpp"
#include "settings/VYNSettingGeofenceData.hpp"

namespace vyn {

// The struct is filled by position, so this order has to follow its declaration; lat and lng share
// a type and a swap would go unnoticed by the compiler.
VynCoreVYNSettingGeofenceData::VynCoreVYNSettingGeofenceData(std::optional<double> lat,
                                                             std::optional<double> lng,
                                                             std::optional<std::string> address,
                                                             std::shared_ptr<VynCoreZAddressType> label)
    : value_(std::make_shared<const VYNSettingGeofenceData>(
          VYNSettingGeofenceData{lat, lng, std::move(address), enumValue<ZAddressType>(label)})) {}

// The test is made before the move, so a given value is taken over, while null is replaced by a
// place with nothing set. The getters rely on value_ never being null.
VynCoreVYNSettingGeofenceData::VynCoreVYNSettingGeofenceData(
    std::shared_ptr<const VYNSettingGeofenceData> value)
    : value_(value ? std::move(value) : std::make_shared<const VYNSettingGeofenceData>()) {}

std::optional<double> VynCoreVYNSettingGeofenceData::lat() const {
    return value_->lat;
}

std::optional<double> VynCoreVYNSettingGeofenceData::lng() const {
    return value_->lng;
}

std::optional<std::string> VynCoreVYNSettingGeofenceData::address() const {
    return value_->address;
}

std::shared_ptr<VynCoreZAddressType> VynCoreVYNSettingGeofenceData::label() const {
    return enumFace<VynCoreZAddressType>(value_->label);
}

// Builds a separate object from the arguments alone and leaves this one as it was. An absent
// argument means an absent value in the copy, not the present one: passing only lat drops lng,
// address and label.
std::shared_ptr<VynCoreVYNSettingGeofenceData> VynCoreVYNSettingGeofenceData::doCopyLat(
    std::optional<double> lat, std::optional<double> lng, std::optional<std::string> address,
    std::shared_ptr<VynCoreZAddressType> label) const {
    return std::make_shared<VynCoreVYNSettingGeofenceData>(lat, lng, std::move(address), std::move(label));
}

bool VynCoreVYNSettingGeofenceData::isEqual(const std::shared_ptr<const VynCoreBase>& other) const {
    return isEqualValue(*this, other);
}

std::size_t VynCoreVYNSettingGeofenceData::hash() const {
    return hashOfValue(*this);
}

std::string VynCoreVYNSettingGeofenceData::description() const {
    return value_->description();
}

std::shared_ptr<VynCoreVYNSettingGeofenceDataCompanion> VynCoreVYNSettingGeofenceData::companion() {
    return VynCoreVYNSettingGeofenceDataCompanion::companion();
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNSettingGeofenceData>>
VynCoreVYNSettingGeofenceDataCompanion::serializer() const {
    return makeValueSerializer<VynCoreVYNSettingGeofenceData, VYNSettingGeofenceData>(json);
}

}  // namespace vyn
