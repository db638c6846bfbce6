#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreKLPTripData.hpp"
#include "vyncore/VynCoreMutableArray.hpp"
#include "vyncore/VynCoreTripRemovalReason.hpp"
#include "vyncore/VynCoreVYNEnvironment.hpp"
#include "vyncore/VynCoreVYNError.hpp"

namespace vyn {

class VYNTripVM;

// The driver's past trips: fetches the trip list and keeps one display row per trip in `listData`, and
// forwards a trip's removal to the server. Compared by identity. Main thread only; every completion runs
// exactly once, with the call's error or nullptr: in mock mode before the call returns, otherwise later on
// the main thread. A call in flight keeps the view model alive.
class VynCoreVYNTripVM final : public VynCoreBase {
public:
    using CompletionHandler = std::function<void(std::shared_ptr<VynCoreVYNError>)>;

    // An empty list; nothing is fetched.
    VynCoreVYNTripVM();

    // GET "/trips". On success `listData` is emptied and refilled, one row per trip in reply order; after a
    // failure it keeps its rows. The completion runs after that.
    void fetchListCarEnvironment(const VynCoreVYNEnvironment& carEnvironment, bool isMock,
                                 CompletionHandler completionHandler);
    // DELETE "/trips/<trip id>" with the reason. `listData` is not changed. An empty trip id sends nothing
    // and answers the default error, and so does mock mode.
    void removeTripTripId(const std::string& tripId, const VynCoreTripRemovalReason& tripRemovalReason,
                          const VynCoreVYNEnvironment& carEnvironment, bool isMock,
                          CompletionHandler completionHandler);

    // The view model's own list of rows, shared: it shows the rows of later fetches too.
    std::shared_ptr<VynCoreMutableArray<VynCoreKLPTripData>> listData() const;
    // Replaces the list; later fetches empty and refill the list given.
    void setListData(const VynCoreMutableArray<VynCoreKLPTripData>& listData);

private:
    std::shared_ptr<VYNTripVM> vm_;
};

}  // namespace vyn
