/*
 * Runs one upload as a chain of callbacks: read a batch, send it, mark what the reply lists,
 * delete what is marked. A shared flag is set before the read and cleared where the chain ends, by
 * an empty batch, a failed read, an exception while sending, or the finished deletion. Each step
 * carries its own copy of the upload's context, so the chain does not depend on the uploader
 * staying alive.
 */
#include "trip/uploader/VYNTripUploader.hpp"

#include <exception>
#include <unordered_set>

#include "Log.hpp"

namespace vyn {

VYNTripUploader::VYNTripUploader(std::shared_ptr<VYNTripRepository> tripRepository,
                                 VYNTripUploaderApiVM apiVM)
    : repository_(std::move(tripRepository)), apiVM_(apiVM) {}

void VYNTripUploader::uploadTripPoints(std::int32_t numberOfTripPoints, VYNEnvironment carEnvironment,
                                       bool isMock, ErrorCompletion completionHandler) {
    if (state_->isUploadInFlight) {
        Log::d("An upload is still in flight; this one is skipped.");
        return;
    }
    // Set before the read is launched, since the read runs later and a second call could otherwise
    // fetch the same points.
    state_->isUploadInFlight = true;
    Upload upload{repository_, apiVM_, state_, carEnvironment, isMock, std::move(completionHandler)};
    repository_->getUnprocessedTripPoints(
        numberOfTripPoints,
        [upload](std::vector<TripPoint> batch) {
            // The task scope would only log an exception; it is caught here so that the flag is
            // cleared and later uploads are not skipped.
            try {
                send(upload, std::move(batch));
            } catch (const std::exception& failure) {
                Log::e(std::string("The upload failed: ") + failure.what());
                upload.state->isUploadInFlight = false;
            }
        },
        [state = state_] { state->isUploadInFlight = false; });
}

void VYNTripUploader::send(const Upload& upload, std::vector<TripPoint> batch) {
    if (batch.empty()) {
        // Writes its two lines and sends nothing; no reply will come to end this upload.
        upload.apiVM.sendTripDataPoints(batch, upload.carEnvironment, upload.isMock, {});
        upload.state->isUploadInFlight = false;
        return;
    }
    // The reply needs the batch after this call has returned, so the completion holds it through a
    // shared pointer, and copying the completion does not copy the points.
    auto sent = std::make_shared<const std::vector<TripPoint>>(std::move(batch));
    upload.apiVM.sendTripDataPoints(
        *sent, upload.carEnvironment, upload.isMock,
        [upload, sent](std::optional<TripUploadResponse> reply, std::optional<VYNError> error) {
            handleReply(upload, *sent, reply, std::move(error));
        });
}

// Queues the marking before the deletion; the repository runs tasks in launch order, so newly
// accepted points are deleted in the same round. With times 100, 200 and 300 sent and 100 and 300
// listed, the point at 200 stays for a later upload.
void VYNTripUploader::handleReply(const Upload& upload, const std::vector<TripPoint>& batch,
                                  const std::optional<TripUploadResponse>& reply,
                                  std::optional<VYNError> error) {
    if (reply && reply->data) {
        // Mark only rows that were in this batch: two points can share a millisecond, and one of them may not
        // have been sent yet.
        const std::unordered_set<std::int64_t> listed(reply->data->begin(), reply->data->end());
        std::vector<TripPoint> accepted;
        for (const auto& point : batch) {
            const auto time = VYNTripUploaderApiVM::timeOf(point);
            if (time && listed.contains(*time)) {
                accepted.push_back(point);
            }
        }
        if (!accepted.empty()) {
            upload.repository->markAsProcessed(std::move(accepted));
        }
    }
    // Launched even after an error, which also removes points marked earlier. The flag is cleared
    // only when this task has run, so an upload started from the completion below is skipped.
    upload.repository->deleteProcessedTripPoints([state = upload.state] { state->isUploadInFlight = false; });
    if (upload.completion) {
        upload.completion(std::move(error));
    }
}

}  // namespace vyn
