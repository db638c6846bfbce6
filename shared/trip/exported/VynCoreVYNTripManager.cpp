/*
 * Passes trip control from the exported interface to one shared VYNTripManager, which is asked for
 * the session state. Exported environments, reasons and completion handlers are converted before
 * the call, while locations and GPS changes go through as plain values. Queries such as
 * isTripInSession() are answered by the manager at the time of the call.
 */
#include "vyncore/VynCoreVYNTripManager.hpp"

#include "face/FaceEnums.hpp"
#include "face/RequiredArgument.hpp"
#include "network/exported/FaceCompletion.hpp"
#include "network/exported/NetworkFaces.hpp"
#include "trip/VYNTripManager.hpp"

namespace vyn {
VynCoreVYNTripManager::VynCoreVYNTripManager() : manager_(std::make_shared<VYNTripManager>()) {}

void VynCoreVYNTripManager::startTripEnvironment(const std::shared_ptr<VynCoreVYNEnvironment>& environment,
                                                 bool isMock, CompletionHandler completionHandler) {
    // The environment arrives as a shared_ptr that may be null, so it goes through requireArgument
    // before being dereferenced.
    manager_->startTrip(internalOf(*requireArgument(environment)), isMock,
                        internalCompletion(std::move(completionHandler)));
}

void VynCoreVYNTripManager::stopCurrentTripEnvironment(
    const std::shared_ptr<VynCoreVYNEnvironment>& environment, bool isMock,
    CompletionHandler completionHandler) {
    manager_->stopCurrentTrip(internalOf(*requireArgument(environment)), isMock,
                              internalCompletion(std::move(completionHandler)));
}

void VynCoreVYNTripManager::invalidateCurrentTripTripRemovalReason(
    const std::shared_ptr<VynCoreTripRemovalReason>& tripRemovalReason,
    const std::shared_ptr<VynCoreVYNEnvironment>& environment, bool isMock,
    CompletionHandler completionHandler) {
    // requireArgument runs on the reason before enumValue, whose result is dereferenced and so
    // must hold an enumerator. C++ leaves the order of argument evaluation open, so if reason and
    // environment are both null, which one is handled first isn't fixed.
    manager_->invalidateCurrentTrip(*enumValue<TripRemovalReason>(requireArgument(tripRemovalReason)),
                                    internalOf(*requireArgument(environment)), isMock,
                                    internalCompletion(std::move(completionHandler)));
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
