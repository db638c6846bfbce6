/*
 * Passes upload requests on to one VYNTripUploader, created with this object and kept in
 * uploader_, after turning the environment and the completion into their internal forms.
 */
#include "vyncore/VynCoreVYNTripUploader.hpp"

#include "face/RequiredArgument.hpp"
#include "network/exported/FaceCompletion.hpp"
#include "network/exported/NetworkFaces.hpp"
#include "trip/uploader/VYNTripUploader.hpp"

namespace vyn {

VynCoreVYNTripUploader::VynCoreVYNTripUploader() : uploader_(std::make_shared<VYNTripUploader>()) {}

void VynCoreVYNTripUploader::uploadTripPointsNumberOfTripPoints(
    std::int32_t numberOfTripPoints, const std::shared_ptr<VynCoreVYNEnvironment>& carEnvironment,
    bool isMock, CompletionHandler completionHandler) {
    // The environment goes through requireArgument before it is dereferenced and before the
    // uploader is called.
    uploader_->uploadTripPoints(numberOfTripPoints, internalOf(*requireArgument(carEnvironment)), isMock,
                                internalCompletion(std::move(completionHandler)));
}

}  // namespace vyn
