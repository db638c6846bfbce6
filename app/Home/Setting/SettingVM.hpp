#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Home/Setting/View/SettingAddressSelectorData.hpp"
#include "vyncore/VynCoreVYNSettingGeofenceData.hpp"
#include "vyncore/VynCoreVYNSettingsVM.hpp"
#include "vyncore/VynCoreVYNVehicleTypeVO.hpp"

namespace vyn {

class ZError;

// The settings screen's values: the offered vehicle types, the chosen one, brand and make, and the home and
// office places to send. The offered types are the titled ones of the last reply that had a list; a failed
// call keeps them, so the screen can still save. Main thread only.
class SettingVM : public std::enable_shared_from_this<SettingVM> {
public:
    using Completion = std::function<void(std::shared_ptr<ZError>)>;
    using VehicleTypes = std::vector<std::shared_ptr<VynCoreVYNVehicleTypeVO>>;

    SettingVM() = default;
    virtual ~SettingVM() = default;

    virtual std::string navHeaderText() const;
    virtual std::string vehicleDetailsText() const;
    virtual std::string addressessText() const;
    virtual std::string submitButtonText() const;
    virtual std::string textFieldPlaceHolder() const;
    // What Save says when a place has not been picked yet.
    virtual std::shared_ptr<ZError> missingPlaceError() const;

    virtual double defaultLat() const { return defaultLat_; }
    virtual double defaultLng() const { return defaultLng_; }

    // The titles of the offered types, in reply order; segment i stands for the i-th offered type.
    virtual std::vector<std::string> segmentData() const;
    virtual int segmentDefaultIndex() const { return segmentDefaultIndex_; }
    virtual void setSegmentDefaultIndex(int index) { segmentDefaultIndex_ = index; }
    // The title of the selected type, if the index names one.
    std::optional<std::string> selectedTitle() const;

    // The rows' records: the view model's place, each missing field taken from the key-value store.
    virtual SettingAddressSelectorData homeAddress() const;
    virtual SettingAddressSelectorData officeAddress() const;

    virtual const std::string& carBrand() const { return carBrand_; }
    virtual void setCarBrand(std::string brand) { carBrand_ = std::move(brand); }
    virtual const std::shared_ptr<VynCoreVYNSettingGeofenceData>& officeGeofence() const {
        return officeGeofence_;
    }
    virtual void setOfficeGeofence(std::shared_ptr<VynCoreVYNSettingGeofenceData> place) {
        officeGeofence_ = std::move(place);
    }
    virtual const std::shared_ptr<VynCoreVYNSettingGeofenceData>& homeGeofence() const {
        return homeGeofence_;
    }
    virtual void setHomeGeofence(std::shared_ptr<VynCoreVYNSettingGeofenceData> place) {
        homeGeofence_ = std::move(place);
    }

    // GET /settings; one report, with a ZError or nullptr.
    void fetchData(Completion completion);
    // POST /settings with the selected type, `brandMake` and both places; the default error, and no
    // request, when a type or a place is missing. One report.
    void updateVehicleData(const std::string& brandMake, Completion completion);

    const std::shared_ptr<VynCoreVYNSettingsVM>& vm() const { return vm_; }

protected:
    // Takes the reply that vm holds apart into the brand, the offered types, the index and the places.
    virtual void updateGeofences();

private:
    const std::shared_ptr<VynCoreVYNSettingsVM> vm_ = std::make_shared<VynCoreVYNSettingsVM>();
    double defaultLat_ = 12.972442;
    double defaultLng_ = 77.580643;
    int segmentDefaultIndex_ = 0;
    std::string carBrand_;
    VehicleTypes vehicleTypes_;
    std::shared_ptr<VynCoreVYNSettingGeofenceData> officeGeofence_;
    std::shared_ptr<VynCoreVYNSettingGeofenceData> homeGeofence_;
};

}  // namespace vyn
