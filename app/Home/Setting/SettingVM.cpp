/*
 * Holds the values behind the settings form and exchanges them with the server through vm_. On a
 * successful fetch, updateGeofences() unpacks the reply before the caller is told, so the getters
 * are current when the completion runs. updateVehicleData() goes the other way with the selected
 * type, the brand and both places. The offered types and the index belong together: a new list
 * recomputes the index, and lookups through it check the range first. Row records may fall back on
 * the key-value store, whereas the places sent come only from this object.
 */
#include "Home/Setting/SettingVM.hpp"

#include <algorithm>

#include "UIKit/ErrorView/ZError.hpp"
#include "VYNApp.hpp"
#include "ZLocalizable.hpp"
#include "vyncore/VynCoreVYNStorage.hpp"

namespace vyn {
namespace {

// A row's record: the place's own fields, else the stored ones.
SettingAddressSelectorData addressRecord(ZLocalizable header, ZIcon icon,
                                         const std::shared_ptr<VynCoreVYNSettingGeofenceData>& place,
                                         const std::string& storedAddress, double storedLat,
                                         double storedLng) {
    // Each field falls back on its own: a place with an address but no latitude gives its address
    // together with the stored latitude. A null place takes all three from the store.
    const auto address = place ? place->address() : std::nullopt;
    const auto lat = place ? place->lat() : std::nullopt;
    const auto lng = place ? place->lng() : std::nullopt;
    return {zLocalized(header),
            icon,
            address.value_or(storedAddress),
            lat.value_or(storedLat),
            lng.value_or(storedLng),
            zLocalizedCapitalized(ZLocalizable::edit)};
}

// The first place of the reply with `label`, as a place to send.
std::shared_ptr<VynCoreVYNSettingGeofenceData> placeLabelled(
    const std::vector<std::shared_ptr<VynCoreVYNGeoFence>>& places,
    const std::shared_ptr<VynCoreZAddressType>& label) {
    // Null entries are skipped, and labels are matched as shared pointers, so the same type object
    // is required.
    const auto found = std::find_if(places.begin(), places.end(),
                                    [&](const auto& place) { return place && place->label() == label; });
    if (found == places.end()) {
        // Null tells updateGeofences to keep the place it already has.
        return nullptr;
    }
    return std::make_shared<VynCoreVYNSettingGeofenceData>((*found)->lat(), (*found)->lng(),
                                                           (*found)->address(), label);
}

std::shared_ptr<ZError> errorOf(const std::shared_ptr<VynCoreVYNError>& error) {
    // Null stands for success on both sides, so it has to stay null.
    return error ? std::make_shared<ZError>(*error) : nullptr;
}

}  // namespace

std::string SettingVM::navHeaderText() const {
    return zLocalized(ZLocalizable::settings);
}
std::string SettingVM::vehicleDetailsText() const {
    return zLocalized(ZLocalizable::vehicleDetails);
}
std::string SettingVM::addressessText() const {
    return zLocalized(ZLocalizable::addresses);
}
std::string SettingVM::submitButtonText() const {
    return zLocalized(ZLocalizable::saveAndExit);
}
std::string SettingVM::textFieldPlaceHolder() const {
    return zLocalized(ZLocalizable::vehicleBrandAndMake);
}

std::shared_ptr<ZError> SettingVM::missingPlaceError() const {
    return std::make_shared<ZError>(
        "Pick both addresses", "Choose your home and office on the map before saving.", RUKErrorCode::none);
}

std::vector<std::string> SettingVM::segmentData() const {
    std::vector<std::string> titles;
    for (const auto& type : vehicleTypes_) {
        // The title can be dereferenced because updateGeofences admits only types that have one.
        // Dropping entries here instead would shift the segments away from vehicleTypes_.
        titles.push_back(*type->title());
    }
    return titles;
}

std::optional<std::string> SettingVM::selectedTitle() const {
    const auto titles = segmentData();
    // With three titles, index 3 fails because 3 >= 3; with none, even the initial index 0 fails.
    if (segmentDefaultIndex_ < 0 || segmentDefaultIndex_ >= static_cast<int>(titles.size())) {
        return std::nullopt;
    }
    return titles[static_cast<std::size_t>(segmentDefaultIndex_)];
}

SettingAddressSelectorData SettingVM::homeAddress() const {
    return addressRecord(ZLocalizable::home, ZIcon::home, homeGeofence_,
                         VynCoreVYNStorage().userHomeAddress(), VynCoreVYNStorage().userHomeLat(),
                         VynCoreVYNStorage().userHomeLng());
}

SettingAddressSelectorData SettingVM::officeAddress() const {
    return addressRecord(ZLocalizable::office, ZIcon::office, officeGeofence_,
                         VynCoreVYNStorage().userWorkAddress(), VynCoreVYNStorage().userWorkLat(),
                         VynCoreVYNStorage().userWorkLng());
}

void SettingVM::fetchData(Completion completion) {
    std::weak_ptr<SettingVM> weakSelf = weak_from_this();
    vm_->fetchSettingsCarEnvironment(
        *VYNApp::baseEnv(), false,
        [weakSelf, completion = std::move(completion)](std::shared_ptr<VynCoreVYNError> error) {
            const auto self = weakSelf.lock();
            if (!self) {
                // The caller still gets its report when the view model is gone, so a loader
                // waiting for it can be taken down.
                completion(ZError::default_());
                return;
            }
            if (error) {
                // Returns before anything is unpacked, so the brand, the index and the places also
                // survive a failed call.
                completion(errorOf(error));
                return;
            }
            self->updateGeofences();
            completion(nullptr);
        });
}

void SettingVM::updateVehicleData(const std::string& brandMake, Completion completion) {
    // These cases are reported before the function returns, so callers must be ready for an
    // immediate answer. The range test also guards the element access below.
    if (segmentDefaultIndex_ < 0 || segmentDefaultIndex_ >= static_cast<int>(vehicleTypes_.size()) ||
        !homeGeofence_ || !officeGeofence_) {
        completion(ZError::default_());
        return;
    }
    const auto vehicleType = vehicleTypes_[static_cast<std::size_t>(segmentDefaultIndex_)]->vehicleType();
    vm_->updateSettingsVehicleType(
        vehicleType, brandMake, VynCoreVYNSettingsVM::GeofenceList{homeGeofence_, officeGeofence_},
        *VYNApp::baseEnv(), false,
        [completion = std::move(completion)](std::shared_ptr<VynCoreVYNError> error) {
            // Uses nothing of the view model, so the report arrives even if that has been released
            // meanwhile.
            completion(errorOf(error));
        });
}

void SettingVM::updateGeofences() {
    // Unlike the types and the places, the brand is overwritten even when the reply has none; it
    // then becomes empty.
    carBrand_ = vm_->userVehicleBrandAndMake().value_or("");
    // A reply without a list leaves both the offered types and the index alone.
    if (const auto types = vm_->vehicleTypes()) {
        vehicleTypes_.clear();
        // Filtering comes before the index is computed because segments count only titled types.
        // From A, an untitled B and C, the offered list is A and C, so a user type equal to C's
        // gives index 1, not 2.
        std::copy_if(types->begin(), types->end(), std::back_inserter(vehicleTypes_),
                     [](const auto& type) { return type && type->title(); });
        const auto userType = vm_->userVehicleType();
        const auto match = std::find_if(vehicleTypes_.begin(), vehicleTypes_.end(),
                                        [&](const auto& type) { return type->vehicleType() == userType; });
        // An unmatched user type selects the first segment. An empty list also gives 0, which the
        // range checks then reject.
        segmentDefaultIndex_ =
            match == vehicleTypes_.end() ? 0 : static_cast<int>(match - vehicleTypes_.begin());
    }
    const auto places = vm_->geoFences();
    if (!places) {
        return;
    }
    // Replaced only when the reply has this label, so a reply lacking it does not wipe a place
    // picked earlier.
    if (auto home = placeLabelled(*places, VynCoreZAddressType::home())) {
        homeGeofence_ = std::move(home);
    }
    if (auto office = placeLabelled(*places, VynCoreZAddressType::work())) {
        officeGeofence_ = std::move(office);
    }
}

}  // namespace vyn
