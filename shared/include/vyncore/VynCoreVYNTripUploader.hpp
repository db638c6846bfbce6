#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreVYNEnvironment.hpp"
#include "vyncore/VynCoreVYNError.hpp"

namespace vyn {

class VYNTripUploader;

// Moves recorded trip points to the server a batch at a time. Make one and keep it for the life of the
// process; it owns its own connection to the trip store and its own server client. Main thread only. The
// environment is never nullptr: a nullptr one ends the process with a diagnostic line.
class VynCoreVYNTripUploader final : public VynCoreBase {
public:
    using CompletionHandler = std::function<void(std::shared_ptr<VynCoreVYNError>)>;

    VynCoreVYNTripUploader();

    // Reads up to `numberOfTripPoints` of the oldest unprocessed points of all trips, sends them grouped per
    // trip (POST "/trips"), marks the sent points whose timestamps the reply lists and deletes the processed
    // ones. Returns at once; the completion runs once, later, with the call's error or nullptr, before the
    // marking and deletion. It is not called when nothing is pending, nor when another upload is still in
    // flight (that call does nothing). Points not accepted stay for a later upload.
    void uploadTripPointsNumberOfTripPoints(std::int32_t numberOfTripPoints,
                                            const std::shared_ptr<VynCoreVYNEnvironment>& carEnvironment,
                                            bool isMock, CompletionHandler completionHandler);

private:
    std::shared_ptr<VYNTripUploader> uploader_;
};

}  // namespace vyn
