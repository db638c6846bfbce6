#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "uikit/IndexPath.hpp"
#include "vyncore/VynCoreVYNAlertTypeVO.hpp"
#include "vyncore/VynCoreVYNAlertsVO.hpp"
#include "vyncore/VynCoreVYNTripAlertType.hpp"

namespace vyn {

class VynCoreVYNTripAlertVM;
class ZError;

// The alerts screen's view of one trip: header texts, the route, the alerts that pass the applied filter
// as rows, and the filter toggle of the chips. The reply and the filter live in the shared-logic view model.
// Main thread only.
class VYNAlertVM {
public:
    using Completion = std::function<void(std::shared_ptr<ZError>)>;

    explicit VYNAlertVM(std::optional<std::string> tripId);

    // Fetches the trip's alerts; the completion gets the failure or nullptr, once, later.
    void fetchAlertList(Completion completion);

    std::string navBarTitle() const;
    std::string navBarSubTitle() const;
    std::optional<std::string> route() const;
    int numberOfSections() const { return 1; }
    int numberOfRowsInSection(int section) const;
    std::shared_ptr<VynCoreVYNAlertsVO> dataForIndexPath(const IndexPath& indexPath) const;
    std::vector<std::shared_ptr<VynCoreVYNAlertsVO>> getFilteredAlerts() const;

    // Switches the event's alert type off when any applied entry selects it (also one the reply applied),
    // on otherwise.
    void toggleFromMPP(const VynCoreVYNAlertTypeVO& event);
    // Whether an applied entry selects the type: what its chip shows.
    bool isApplied(const std::shared_ptr<VynCoreVYNTripAlertType>& type) const;

private:
    std::optional<std::string> tripId_;
    std::shared_ptr<VynCoreVYNTripAlertVM> vm_;
};

}  // namespace vyn
