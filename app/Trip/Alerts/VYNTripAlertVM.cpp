/*
 * Wraps the core's alert view model for the alerts screen. Rows, route and titles are read from
 * the core at each call and nothing is cached, so answers follow the latest fetch and filter.
 * Filter changes go through toggleFromMPP and are read back with isApplied.
 */
#include "Trip/Alerts/VYNTripAlertVM.hpp"

#include "UIKit/ErrorView/ZError.hpp"
#include "VYNApp.hpp"
#include "vyncore/VynCoreVYNTripAlertVM.hpp"

namespace vyn {

VYNAlertVM::VYNAlertVM(std::optional<std::string> tripId)
    : tripId_(std::move(tripId)), vm_(std::make_shared<VynCoreVYNTripAlertVM>(tripId_.value_or(""))) {}

void VYNAlertVM::fetchAlertList(Completion completion) {
    vm_->fetchAlertListCarEnvironment(
        *VYNApp::baseEnv(), false,
        [completion = std::move(completion)](std::shared_ptr<VynCoreVYNError> error) {
            // A null error tells the caller that the fetch succeeded.
            completion(error ? std::make_shared<ZError>(*error) : nullptr);
        });
}

std::string VYNAlertVM::navBarTitle() const {
    return vm_->navHeader();
}

std::string VYNAlertVM::navBarSubTitle() const {
    return vm_->navSubHeader();
}

std::optional<std::string> VYNAlertVM::route() const {
    return vm_->route();
}

int VYNAlertVM::numberOfRowsInSection(int /*section*/) const {
    return static_cast<int>(vm_->filteredAlerts().size());
}

std::shared_ptr<VynCoreVYNAlertsVO> VYNAlertVM::dataForIndexPath(const IndexPath& indexPath) const {
    // at throws when the row is past the end of the filtered list.
    return vm_->filteredAlerts().at(static_cast<std::size_t>(indexPath.row));
}

std::vector<std::shared_ptr<VynCoreVYNAlertsVO>> VYNAlertVM::getFilteredAlerts() const {
    return vm_->filteredAlerts();
}

void VYNAlertVM::toggleFromMPP(const VynCoreVYNAlertTypeVO& event) {
    const auto applied = vm_->appliedAlert();
    // Matches are collected first, so the applied list is not being walked while
    // filterAppliedFilter may change it. If the type is applied, its own entries are passed on; if
    // not, a new entry with an empty first argument is.
    std::vector<std::shared_ptr<VynCoreVYNAlertTypeVO>> selecting;
    for (std::size_t i = 0; i < applied->count(); ++i) {
        if (const auto entry = applied->objectAtIndex(i); entry->type() == event.type()) {
            selecting.push_back(entry);
        }
    }
    if (selecting.empty()) {
        vm_->filterAppliedFilter(VynCoreVYNAlertTypeVO("", std::nullopt, event.type(), false));
        return;
    }
    for (const auto& entry : selecting) {
        vm_->filterAppliedFilter(*entry);
    }
}

bool VYNAlertVM::isApplied(const std::shared_ptr<VynCoreVYNTripAlertType>& type) const {
    const auto applied = vm_->appliedAlert();
    for (std::size_t i = 0; i < applied->count(); ++i) {
        if (applied->objectAtIndex(i)->type() == type) {
            return true;
        }
    }
    return false;
}

}  // namespace vyn
