#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/environment/VYNEnvironment.hpp"
#include "network/error/VYNError.hpp"
#include "trip/alerts/VYNTripAlertApiVM.hpp"
#include "trip/alerts/VYNTripAlertVO.hpp"

namespace vyn {

// One trip's alerts and the filter applied to them. Fetches through its own alert call, keeps the last
// reply, collects the alert types the server offers and holds the applied filter (entries compared by value,
// all four fields). Held by std::shared_ptr (a call in flight keeps it alive); main thread only.
class VYNTripAlertVM : public std::enable_shared_from_this<VYNTripAlertVM> {
public:
    using AlertTypes = std::vector<std::shared_ptr<const VYNAlertTypeVO>>;
    using Completion = std::function<void(std::optional<VYNError>)>;

    explicit VYNTripAlertVM(std::string tripId) : tripId_(std::move(tripId)) {}

    // Fetches the trip's alerts. Every delivery replaces the kept reply (with nothing after a failure). A
    // delivery without error also replaces the alerts, appends the reply's alert types to `alertTypes`, and
    // appends every default entry of `alertTypes` (earlier ones included) to `appliedAlert`. The completion
    // then gets the error or nothing.
    void fetchAlertList(VYNEnvironment carEnvironment, bool isMock, Completion completionHandler);

    // Toggles one entry of the applied filter: removes the first equal entry, or appends it when none is.
    void filter(const VYNAlertTypeVO& appliedFilter);

    // The alerts, in reply order, whose type is the type of an applied entry; each at most once.
    std::vector<VYNAlertsVO> filteredAlerts() const;
    // The kept reply's texts: the empty text, or nothing for the route, without one.
    std::string navHeader() const;
    std::string navSubHeader() const;
    std::optional<std::string> route() const;
    const std::string& tripId() const { return tripId_; }

    // The view model's own lists, not copies; a setter replaces the list later fetches and toggles use.
    const std::shared_ptr<AlertTypes>& alertTypes() const { return alertTypes_; }
    void setAlertTypes(std::shared_ptr<AlertTypes> alertTypes);
    const std::shared_ptr<AlertTypes>& appliedAlert() const { return appliedAlert_; }
    void setAppliedAlert(std::shared_ptr<AlertTypes> appliedAlert);

private:
    void apply(const std::optional<VYNTripAlertVO>& reply);

    std::string tripId_;
    VYNTripAlertApiVM alertApi_;
    std::optional<VYNTripAlertVO> alertData_;
    std::vector<VYNAlertsVO> alertItems_;
    std::shared_ptr<AlertTypes> alertTypes_ = std::make_shared<AlertTypes>();
    std::shared_ptr<AlertTypes> appliedAlert_ = std::make_shared<AlertTypes>();
};

}  // namespace vyn
