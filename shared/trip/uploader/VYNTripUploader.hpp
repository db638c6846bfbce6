#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "network/environment/VYNEnvironment.hpp"
#include "network/error/VYNError.hpp"
#include "trip/repository/VYNTripRepository.hpp"
#include "trip/uploader/VYNTripUploaderApiVM.hpp"

namespace vyn {

// Moves recorded points to the server a batch at a time: reads the oldest unprocessed points of all trips,
// sends them grouped per trip, marks processed the sent points whose timestamps the reply lists, then
// deletes every processed point. Points no reply confirms stay unprocessed for a later upload; there is no
// retry of its own. Main thread only.
//
// One upload at a time: a call while an upload is in flight (its read, its request, or the marking and
// deletion after its reply) does nothing. So a point is never sent twice while its first reply is pending.
class VYNTripUploader {
public:
    using ErrorCompletion = std::function<void(std::optional<VYNError>)>;

    // By default a repository of its own (its own connection to the store) and its own server client.
    explicit VYNTripUploader(
        std::shared_ptr<VYNTripRepository> tripRepository = std::make_shared<VYNTripRepository>(),
        VYNTripUploaderApiVM apiVM = {});

    // Returns at once. The completion runs at most once, later, on the main thread, with the call's error or
    // nothing, before the markings and the deletion have run; it is not called when nothing was pending,
    // when the read failed, or when another upload was in flight. A negative count reads every point.
    void uploadTripPoints(std::int32_t numberOfTripPoints, VYNEnvironment carEnvironment, bool isMock,
                          ErrorCompletion completionHandler);

    bool isUploadInFlight() const { return state_->isUploadInFlight; }

private:
    struct State {
        bool isUploadInFlight = false;
    };

    struct Upload {
        std::shared_ptr<VYNTripRepository> repository;
        VYNTripUploaderApiVM apiVM;
        std::shared_ptr<State> state;
        VYNEnvironment carEnvironment;
        bool isMock;
        ErrorCompletion completion;
    };

    static void send(const Upload& upload, std::vector<TripPoint> batch);
    static void handleReply(const Upload& upload, const std::vector<TripPoint>& batch,
                            const std::optional<TripUploadResponse>& reply, std::optional<VYNError> error);

    std::shared_ptr<VYNTripRepository> repository_;
    VYNTripUploaderApiVM apiVM_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace vyn
