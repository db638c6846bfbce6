/*
 * Forwards calls to a shared internal view model and converts between internal values and exported
 * objects at the border. Alerts, headers and filter choices live in vm_, and each read asks it
 * again, so nothing is cached here and results follow its current state.
 */
#include "vyncore/VynCoreVYNTripAlertVM.hpp"

#include "network/exported/FaceCompletion.hpp"
#include "network/exported/NetworkFaces.hpp"
#include "trip/alerts/VYNTripAlertVM.hpp"

namespace vyn {

VynCoreVYNTripAlertVM::VynCoreVYNTripAlertVM(const std::string& tripId)
    : vm_(std::make_shared<VYNTripAlertVM>(tripId)) {}

void VynCoreVYNTripAlertVM::fetchAlertListCarEnvironment(const VynCoreVYNEnvironment& carEnvironment,
                                                         bool isMock, CompletionHandler completionHandler) {
    vm_->fetchAlertList(internalOf(carEnvironment), isMock, internalCompletion(std::move(completionHandler)));
}

void VynCoreVYNTripAlertVM::filterAppliedFilter(const VynCoreVYNAlertTypeVO& appliedFilter) {
    vm_->filter(*appliedFilter.value());
}

std::vector<std::shared_ptr<VynCoreVYNAlertsVO>> VynCoreVYNTripAlertVM::filteredAlerts() const {
    std::vector<std::shared_ptr<VynCoreVYNAlertsVO>> alerts;
    // The move relies on vm_->filteredAlerts() giving this loop a list of its own; taken from a
    // list kept by the view model, it would leave emptied strings behind.
    for (auto& alert : vm_->filteredAlerts()) {
        alerts.push_back(
            std::make_shared<VynCoreVYNAlertsVO>(std::make_shared<const VYNAlertsVO>(std::move(alert))));
    }
    return alerts;
}

std::string VynCoreVYNTripAlertVM::navHeader() const {
    return vm_->navHeader();
}

std::string VynCoreVYNTripAlertVM::navSubHeader() const {
    return vm_->navSubHeader();
}

std::optional<std::string> VynCoreVYNTripAlertVM::route() const {
    return vm_->route();
}

std::string VynCoreVYNTripAlertVM::tripId() const {
    return vm_->tripId();
}

// Each call builds a new array object around what the view model returns, so callers should not
// compare arrays by pointer.
std::shared_ptr<VynCoreMutableArray<VynCoreVYNAlertTypeVO>> VynCoreVYNTripAlertVM::alertTypes() const {
    return std::make_shared<VynCoreMutableArray<VynCoreVYNAlertTypeVO>>(vm_->alertTypes());
}

void VynCoreVYNTripAlertVM::setAlertTypes(const VynCoreMutableArray<VynCoreVYNAlertTypeVO>& alertTypes) {
    vm_->setAlertTypes(alertTypes.storage());
}

std::shared_ptr<VynCoreMutableArray<VynCoreVYNAlertTypeVO>> VynCoreVYNTripAlertVM::appliedAlert() const {
    return std::make_shared<VynCoreMutableArray<VynCoreVYNAlertTypeVO>>(vm_->appliedAlert());
}

// Hands over the array's storage; the wrapper object stays with the caller.
void VynCoreVYNTripAlertVM::setAppliedAlert(const VynCoreMutableArray<VynCoreVYNAlertTypeVO>& appliedAlert) {
    vm_->setAppliedAlert(appliedAlert.storage());
}

}  // namespace vyn
