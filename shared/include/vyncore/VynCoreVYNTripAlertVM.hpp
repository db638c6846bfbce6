#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreMutableArray.hpp"
#include "vyncore/VynCoreVYNAlertTypeVO.hpp"
#include "vyncore/VynCoreVYNAlertsVO.hpp"
#include "vyncore/VynCoreVYNEnvironment.hpp"
#include "vyncore/VynCoreVYNError.hpp"

namespace vyn {

class VYNTripAlertVM;

// One trip's driving alerts for the alerts screen: fetches them, collects the alert types the server offers
// (`alertTypes`), holds the applied filter (`appliedAlert`) and lists the alerts that pass it. Bound to one
// trip id; compared by identity. Main thread only; the completion runs exactly once with the call's error or
// nullptr: in mock mode before the fetch returns, otherwise later on the main thread. A fetch in flight
// keeps the view model alive.
class VynCoreVYNTripAlertVM final : public VynCoreBase {
public:
    using CompletionHandler = std::function<void(std::shared_ptr<VynCoreVYNError>)>;

    // No reply yet, empty lists.
    explicit VynCoreVYNTripAlertVM(const std::string& tripId);

    // GET "/trips/<trip id>/alerts". Every delivery replaces the kept reply (nothing after a failure, so the
    // header texts read empty and the route nullopt). A successful one also replaces the alerts, appends the
    // reply's alert types to `alertTypes` and appends every default entry of `alertTypes` to `appliedAlert`;
    // a failed one leaves those as they were.
    void fetchAlertListCarEnvironment(const VynCoreVYNEnvironment& carEnvironment, bool isMock,
                                      CompletionHandler completionHandler);
    // Toggles a filter entry: removes the first applied entry equal to it (all four fields), or appends it.
    void filterAppliedFilter(const VynCoreVYNAlertTypeVO& appliedFilter);

    // A new list at every read: the alerts, in reply order, whose kind is the kind of an applied entry.
    std::vector<std::shared_ptr<VynCoreVYNAlertsVO>> filteredAlerts() const;
    std::string navHeader() const;
    std::string navSubHeader() const;
    // The whole trip as an encoded polyline, or nothing.
    std::optional<std::string> route() const;
    std::string tripId() const;

    // The view model's own lists, shared; a setter replaces the list later fetches and toggles use.
    std::shared_ptr<VynCoreMutableArray<VynCoreVYNAlertTypeVO>> alertTypes() const;
    void setAlertTypes(const VynCoreMutableArray<VynCoreVYNAlertTypeVO>& alertTypes);
    std::shared_ptr<VynCoreMutableArray<VynCoreVYNAlertTypeVO>> appliedAlert() const;
    void setAppliedAlert(const VynCoreMutableArray<VynCoreVYNAlertTypeVO>& appliedAlert);

private:
    std::shared_ptr<VYNTripAlertVM> vm_;
};

}  // namespace vyn
