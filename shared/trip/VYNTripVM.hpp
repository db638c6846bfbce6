#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/environment/VYNEnvironment.hpp"
#include "network/error/VYNError.hpp"
#include "trip/KLPTripData.hpp"
#include "trip/TripRemovalReason.hpp"
#include "trip/uploader/VYNTripApiVM.hpp"
#include "trip/uploader/VYNTripUploaderApiVM.hpp"

namespace vyn {

// The past-trip list: fetches the trips and keeps one display row per trip, in reply order, and forwards a
// trip's removal to the server. Held by std::shared_ptr (a call in flight keeps it alive); main thread only.
class VYNTripVM : public std::enable_shared_from_this<VYNTripVM> {
public:
    using Rows = std::vector<std::shared_ptr<KLPTripData>>;
    using Completion = std::function<void(std::optional<VYNError>)>;

    // Fetches the trip list. Without an error the list is emptied and refilled in place (left empty when the
    // reply has no trips); after an error it stays as it was. The completion then gets the error or nothing.
    void fetchList(VYNEnvironment environment, bool isMock, Completion completion);
    // DELETE "/trips/<trip id>" with the reason; the completion gets the call's error or nothing. The list
    // keeps the trip's row until the next fetch.
    void removeTrip(std::string tripId, TripRemovalReason tripRemovalReason, VYNEnvironment environment,
                    bool isMock, Completion completion);

    // The view model's own list, not a copy: a holder sees what later fetches put there.
    const std::shared_ptr<Rows>& listData() const { return listData_; }
    // Later fetches empty and refill this list.
    void setListData(std::shared_ptr<Rows> listData);

private:
    void apply(const std::optional<VYNTripListVO>& reply);

    VYNTripApiVM tripApi_;
    VYNTripUploaderApiVM removalApi_;
    std::shared_ptr<Rows> listData_ = std::make_shared<Rows>();
};

}  // namespace vyn
