/*
 * Loads trips into a shared list of display rows and passes removals on to the server. A fetched
 * reply goes through apply(), which turns each trip into a KLPTripData, and only then does the
 * completion run, so it sees the new rows. apply() changes the vector in place because holders of
 * listData() share it.
 */
#include "trip/VYNTripVM.hpp"

namespace vyn {

void VYNTripVM::fetchList(VYNEnvironment environment, bool isMock, Completion completion) {
    tripApi_.fetchTripList(environment, isMock,
                           [self = shared_from_this(), completion = std::move(completion)](
                               std::optional<VYNTripListVO> reply, std::optional<VYNError> error) {
                               if (!error) {
                                   self->apply(reply);
                               }
                               if (completion) {
                                   completion(std::move(error));
                               }
                           });
}

void VYNTripVM::apply(const std::optional<VYNTripListVO>& reply) {
    listData_->clear();
    if (!reply || !reply->list) {
        return;
    }
    for (const auto& trip : *reply->list) {
        listData_->push_back(std::make_shared<KLPTripData>(trip));
    }
}

void VYNTripVM::removeTrip(std::string tripId, TripRemovalReason tripRemovalReason,
                           VYNEnvironment environment, bool isMock, Completion completion) {
    // The callback needs just the completion, as the row list is left alone.
    removalApi_.removeTrip(std::move(tripId), tripRemovalReason, environment, isMock,
                           [completion = std::move(completion)](std::optional<VYNError> error) {
                               if (completion) {
                                   completion(std::move(error));
                               }
                           });
}

// A null argument becomes a new empty list, because apply() dereferences listData_ without a
// check.
void VYNTripVM::setListData(std::shared_ptr<Rows> listData) {
    listData_ = listData ? std::move(listData) : std::make_shared<Rows>();
}

}  // namespace vyn
