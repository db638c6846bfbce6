/*
 * Fetches a trip's alerts and narrows them by the alert types currently applied. A reply is kept
 * for the header and route texts, then apply() copies its alerts, extends the offered types and
 * applies the defaults. filter() toggles applied entries, and filteredAlerts() computes the
 * selection afresh on each call. The two type lists are shared with whoever holds them, so fetches
 * and toggles change them in place.
 */
#include "trip/alerts/VYNTripAlertVM.hpp"

#include <algorithm>

namespace vyn {

void VYNTripAlertVM::fetchAlertList(VYNEnvironment carEnvironment, bool isMock,
                                    Completion completionHandler) {
    alertApi_.fetchTripAlertList(tripId_, carEnvironment, isMock,
                                 [self = shared_from_this(), completion = std::move(completionHandler)](
                                     std::optional<VYNTripAlertVO> reply, std::optional<VYNError> error) {
                                     self->alertData_ = std::move(reply);
                                     if (!error) {
                                         // The kept copy is passed because reply has been moved
                                         // from.
                                         self->apply(self->alertData_);
                                     }
                                     if (completion) {
                                         completion(std::move(error));
                                     }
                                 });
}

void VYNTripAlertVM::apply(const std::optional<VYNTripAlertVO>& reply) {
    // Cleared first, so a reply without alerts leaves no earlier ones behind.
    alertItems_.clear();
    if (reply && reply->alerts) {
        alertItems_ = *reply->alerts;
    }
    if (reply && reply->alertTypes) {
        for (const auto& type : *reply->alertTypes) {
            alertTypes_->push_back(std::make_shared<const VYNAlertTypeVO>(type));
        }
    }
    // Collected first: appliedAlert may be the very list alertTypes is.
    AlertTypes defaults;
    // An absent isDefault is not equal to true, so such an entry is not applied. Pointers are
    // copied, so both lists share the entry objects.
    std::copy_if(alertTypes_->begin(), alertTypes_->end(), std::back_inserter(defaults),
                 [](const auto& type) { return type->isDefault == true; });
    appliedAlert_->insert(appliedAlert_->end(), defaults.begin(), defaults.end());
}

void VYNTripAlertVM::filter(const VYNAlertTypeVO& appliedFilter) {
    // Compares the pointed-to values, so a caller's own copy of an entry finds it.
    const auto applied = std::find_if(appliedAlert_->begin(), appliedAlert_->end(),
                                      [&](const auto& entry) { return *entry == appliedFilter; });
    if (applied != appliedAlert_->end()) {
        appliedAlert_->erase(applied);
    } else {
        appliedAlert_->push_back(std::make_shared<const VYNAlertTypeVO>(appliedFilter));
    }
}

std::vector<VYNAlertsVO> VYNTripAlertVM::filteredAlerts() const {
    std::vector<VYNTripAlertType> types;
    for (const auto& entry : *appliedAlert_) {
        if (entry->type) {
            types.push_back(*entry->type);
        }
    }
    std::vector<VYNAlertsVO> filtered;
    // With no types applied the result is empty, not the full list. With OVERSPEEDING applied,
    // three alerts typed HARDBRAKING, OVERSPEEDING and nothing give just the second.
    std::copy_if(alertItems_.begin(), alertItems_.end(), std::back_inserter(filtered),
                 [&](const auto& alert) {
                     return alert.type && std::find(types.begin(), types.end(), *alert.type) != types.end();
                 });
    return filtered;
}

std::string VYNTripAlertVM::navHeader() const {
    // Empty both without a reply and for a reply without this text.
    return alertData_ ? alertData_->navHeader.value_or("") : "";
}

std::string VYNTripAlertVM::navSubHeader() const {
    return alertData_ ? alertData_->navSubHeader.value_or("") : "";
}

std::optional<std::string> VYNTripAlertVM::route() const {
    return alertData_ ? alertData_->route : std::nullopt;
}

void VYNTripAlertVM::setAlertTypes(std::shared_ptr<AlertTypes> alertTypes) {
    // Null becomes an empty list, since apply() dereferences the pointer unchecked. It
    // dereferences the entries too, so they must not be null.
    alertTypes_ = alertTypes ? std::move(alertTypes) : std::make_shared<AlertTypes>();
}

// This may be the same list as the offered types; a toggle then changes those as well.
void VYNTripAlertVM::setAppliedAlert(std::shared_ptr<AlertTypes> appliedAlert) {
    appliedAlert_ = appliedAlert ? std::move(appliedAlert) : std::make_shared<AlertTypes>();
}

}  // namespace vyn
