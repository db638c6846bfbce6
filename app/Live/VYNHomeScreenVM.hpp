#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/ErrorView/ZError.hpp"
#include "vyncore/VynCoreKLPTripData.hpp"
#include "vyncore/VynCoreTripRemovalReason.hpp"
#include "vyncore/VynCoreVYNError.hpp"
#include "vyncore/VynCoreVYNHomeVM.hpp"
#include "vyncore/VynCoreVYNLifetimeScoreVO.hpp"
#include "vyncore/VynCoreVYNTripScoreVO.hpp"

namespace vyn {

// The view model of the home screen and of the trip-removal views. It wraps its own shared-logic home view
// model, so the kept home reply belongs to the instance that fetched it; the reason list and the removal
// need no fetched data. It also runs the housekeeping the home screen does when it loads (analytics set-up,
// the home region, the upload timer). Main thread only; every completion runs once on the main thread.
class VYNHomeScreenVM {
public:
    using Completion = std::function<void(std::shared_ptr<ZError>)>;
    using RemovalCompletion = std::function<void(std::shared_ptr<VynCoreVYNError>)>;

    VYNHomeScreenVM();

    // Fetches the home reply with {"version": 2} as query and headers; the completion gets nullptr or the
    // failure as a ZError. A diagnostic event follows a success and precedes a failure's completion.
    void fetchData(Completion completion);
    // Removes the trip on the server with the reason; the completion gets the shared-logic error or nullptr.
    void cancelTrip(const std::string& tripId, const std::shared_ptr<VynCoreTripRemovalReason>& removalReason,
                    RemovalCompletion completion);
    // Restarts the upload timer.
    void startUploader();
    // Unless a trip is in session: re-centres the home region on the last known location. Without a known
    // location the regions already registered stay, so trip detection keeps a home to leave.
    void resetHomeRegion();
    void setupSegmentsSDK();

    // The blocks of the kept reply (nullptr before a successful fetch and after a failed one).
    std::shared_ptr<VynCoreVYNTripScoreVO> tripScoreVO() const;
    std::shared_ptr<VynCoreVYNLifetimeScoreVO> lifeTimeScoreVO() const;
    // A new row of the last trip at every read; nullptr without a trip record.
    std::shared_ptr<VynCoreKLPTripData> tripVO() const;
    // "Trip score", "Lifetime".
    std::vector<std::string> segmentNames() const;
    int segmentDefaultIndex() const { return 0; }
    // The seven reasons a driver may pick, in their fixed order.
    std::vector<std::shared_ptr<VynCoreTripRemovalReason>> reasons() const;

    // The row picked in the removal sheet; written and read by the removal views only.
    std::optional<int> removalListSelectedIndex;

private:
    std::shared_ptr<VynCoreVYNHomeVM> vm_;
};

}  // namespace vyn
