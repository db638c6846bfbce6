/*
 * Translates trip calls made with exported types into calls on the internal VYNTripUploaderApiVM
 * and wraps replies and errors for the way back. Each method uses a temporary client, which may go
 * at once because the client is stateless and a pending call does not need it. Environments and
 * removal reasons pass through requireArgument before use.
 */
#include "vyncore/VynCoreVYNTripUploaderApiVM.hpp"

#include "face/FaceEnums.hpp"
#include "face/RequiredArgument.hpp"
#include "network/exported/FaceCompletion.hpp"
#include "network/exported/NetworkFaces.hpp"
#include "trip/uploader/VYNTripUploaderApiVM.hpp"

namespace vyn {

void VynCoreVYNTripUploaderApiVM::sendTripDataPointsTripPoints(
    const std::vector<std::shared_ptr<VynCoreTripPoint>>& tripPoints,
    const std::shared_ptr<VynCoreVYNEnvironment>& carEnvironment, bool isMock,
    UploadCompletionHandler completionHandler) {
    // The points are copied out of their wrappers, so the client gets a plain list of values.
    std::vector<TripPoint> points;
    points.reserve(tripPoints.size());
    for (const auto& point : tripPoints) {
        // A null entry is skipped, so the list may come out shorter than the input. If no point
        // remains, the client sends nothing and the handler is not called.
        if (point) {  // an array from the app cannot hold nil
            points.push_back(*point->value());
        }
    }
    // The handler is moved into the lambda because the reply can arrive after this method has
    // returned.
    VYNTripUploaderApiVM().sendTripDataPoints(
        points, internalOf(*requireArgument(carEnvironment)), isMock,
        [completion = std::move(completionHandler)](std::optional<TripUploadResponse> reply,
                                                    std::optional<VYNError> error) {
            // An empty handler is passed over; the upload still takes place.
            if (completion) {
                // An absent reply or error reaches the handler as a null pointer. A present reply
                // is moved into the new shared response, so its list of numbers is not copied.
                completion(reply ? std::make_shared<VynCoreTripUploadResponse>(
                                       std::make_shared<const TripUploadResponse>(std::move(*reply)))
                                 : nullptr,
                           error ? faceOf(*error) : nullptr);
            }
        });
}

void VynCoreVYNTripUploaderApiVM::startTripTripId(
    const std::string& tripId, std::int64_t startTimestamp,
    const std::shared_ptr<VynCoreVYNEnvironment>& carEnvironment, bool isMock,
    CompletionHandler completionHandler) {
    // startTrip takes the id by value, so the caller's string need not outlive this call.
    VYNTripUploaderApiVM().startTrip(tripId, startTimestamp, internalOf(*requireArgument(carEnvironment)),
                                     isMock, internalCompletion(std::move(completionHandler)));
}

void VynCoreVYNTripUploaderApiVM::endTripTripId(const std::string& tripId, std::int64_t endTimestamp,
                                                const std::shared_ptr<VynCoreVYNEnvironment>& carEnvironment,
                                                bool isMock, CompletionHandler completionHandler) {
    VYNTripUploaderApiVM().endTrip(tripId, endTimestamp, internalOf(*requireArgument(carEnvironment)), isMock,
                                   internalCompletion(std::move(completionHandler)));
}

void VynCoreVYNTripUploaderApiVM::removeTripTripId(
    const std::string& tripId, const std::shared_ptr<VynCoreTripRemovalReason>& tripRemovalReason,
    const std::shared_ptr<VynCoreVYNEnvironment>& carEnvironment, bool isMock,
    CompletionHandler completionHandler) {
    // The exported reason is turned back into its TripRemovalReason, which the client takes by
    // value.
    VYNTripUploaderApiVM().removeTrip(tripId,
                                      *enumValue<TripRemovalReason>(requireArgument(tripRemovalReason)),
                                      internalOf(*requireArgument(carEnvironment)), isMock,
                                      internalCompletion(std::move(completionHandler)));
}

}  // namespace vyn
