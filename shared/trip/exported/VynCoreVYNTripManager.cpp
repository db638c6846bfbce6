#include "vyncore/VynCoreVYNTripManager.hpp"

#include "face/FaceEnums.hpp"
#include "network/exported/FaceCompletion.hpp"
#include "network/exported/NetworkFaces.hpp"
#include "trip/VYNTripManager.hpp"

namespace vyn {
namespace {

// The manager reads neither; a missing one stands for the app's own environment.
VYNEnvironment environmentOf(const std::shared_ptr<VynCoreVYNEnvironment>& environment) {
    return environment ? internalOf(*environment) : VYNEnvironment::TESTING;
}

}  // namespace

VynCoreVYNTripManager::VynCoreVYNTripManager() : manager_(std::make_shared<VYNTripManager>()) {}

void VynCoreVYNTripManager::startTripEnvironment(const std::shared_ptr<VynCoreVYNEnvironment>& environment,
                                                 bool isMock, CompletionHandler completionHandler) {
    manager_->startTrip(environmentOf(environment), isMock, internalCompletion(std::move(completionHandler)));
}

void VynCoreVYNTripManager::stopCurrentTripEnvironment(
    const std::shared_ptr<VynCoreVYNEnvironment>& environment, bool isMock,
    CompletionHandler completionHandler) {
    manager_->stopCurrentTrip(environmentOf(environment), isMock,
                              internalCompletion(std::move(completionHandler)));
}

void VynCoreVYNTripManager::invalidateCurrentTripTripRemovalReason(
    const std::shared_ptr<VynCoreTripRemovalReason>& tripRemovalReason,
    const std::shared_ptr<VynCoreVYNEnvironment>& environment, bool isMock,
    CompletionHandler completionHandler) {
    manager_->invalidateCurrentTrip(
        enumValue<TripRemovalReason>(tripRemovalReason).value_or(TripRemovalReason::APP_DETECTED_FALSE_TRIP),
        environmentOf(environment), isMock, internalCompletion(std::move(completionHandler)));
}

void VynCoreVYNTripManager::onNewLocationLat(double lat, double lon) {
    manager_->onNewLocation(lat, lon);
}

void VynCoreVYNTripManager::onGPSStatusChangeIsGPSOn(bool isGPSOn) {
    manager_->onGPSStatusChange(isGPSOn);
}

bool VynCoreVYNTripManager::isTripInSession() const {
    return manager_->isTripInSession();
}

std::optional<std::string> VynCoreVYNTripManager::getOngoingTripId() const {
    return manager_->getOngoingTripId();
}

std::optional<std::string> VynCoreVYNTripManager::tripSessionId() const {
    return manager_->tripSessionId();
}

}  // namespace vyn
