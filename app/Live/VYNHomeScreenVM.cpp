/*
 * Feeds the home screen by passing fetches, removals and reads on to one shared-logic view model,
 * and starts the app's background work around it. A fetch reports through its completion, after
 * which the block getters read whatever that model then holds; nothing is cached here. The
 * location, analytics and upload calls go to app-wide shared objects, so their effects outlast
 * this one.
 */
#include "Live/VYNHomeScreenVM.hpp"

#include "AnalyticsSuite/VYNSegmentsManager.hpp"
#include "Location/VYNLocationManager.hpp"
#include "VYNApp.hpp"
#include "ZLocalizable.hpp"
#include "corelocation/CLCircularRegion.hpp"
#include "corelocation/CLLocationManager.hpp"

namespace vyn {

VYNHomeScreenVM::VYNHomeScreenVM() : vm_(std::make_shared<VynCoreVYNHomeVM>()) {}

void VYNHomeScreenVM::fetchData(Completion completion) {
    const VynCoreVYNHomeVM::Dictionary version{{"version", 2}};
    vm_->fetchHomeDetailsCarEnvironment(
        VYNApp::baseEnv(), version, version, false,
        [completion = std::move(completion)](const std::shared_ptr<VynCoreVYNError>& error) {
            auto& segments = VYNSegmentsManager::shared();
            if (error) {
                segments.sendEvent(EventType::error, EventSource::here(),
                                   {.errorMessage = segments.cumulateVYNErrorForSegments(*error)});
                completion(std::make_shared<ZError>(*error));
                return;
            }
            completion(nullptr);
            segments.sendEvent(EventType::homeScreenAPI, EventSource::here());
        });
}

void VYNHomeScreenVM::cancelTrip(const std::string& tripId,
                                 const std::shared_ptr<VynCoreTripRemovalReason>& removalReason,
                                 RemovalCompletion completion) {
    vm_->removeTripTripId(tripId, removalReason, VYNApp::baseEnv(), false, std::move(completion));
}

void VYNHomeScreenVM::startUploader() {
    VYNSegmentsManager::shared().sendEvent(EventType::homeScreenTripUploaderStarted, EventSource::here());
    VYNApp::shared()->startUploader();
}

void VYNHomeScreenVM::setupSegmentsSDK() {
    VYNSegmentsManager::shared().setupSDK();
}

void VYNHomeScreenVM::resetHomeRegion() {
    // A running trip relies on the location updates that the stop at the end of this method would
    // switch off, so nothing is touched while one is in session.
    if (VYNApp::shared()->vynTripManger()->isTripInSession()) {
        return;
    }
    const auto& locationManager = VYNLocationManager::shared();
    locationManager->startUpdateLocation();
    // The old region goes only when a new one takes its place: without a fix or region monitoring, the
    // driver's last home region is better than none.
    const auto location = locationManager->currentLocation();
    // The reading is the last known location, taken without waiting for the updates just started,
    // so it can be absent. Availability is tested before the removal because startHomeMonitoring
    // returns silently without it.
    if (location && CLLocationManager::isMonitoringAvailable<CLCircularRegion>()) {
        locationManager->removeAllRegions();
        locationManager->startHomeMonitoring(location->coordinate());
    }
    locationManager->stopUpdatingLocation();
}

std::shared_ptr<VynCoreVYNTripScoreVO> VYNHomeScreenVM::tripScoreVO() const {
    return vm_->tripScore();
}

std::shared_ptr<VynCoreVYNLifetimeScoreVO> VYNHomeScreenVM::lifeTimeScoreVO() const {
    return vm_->lifeTimeScore();
}

std::shared_ptr<VynCoreKLPTripData> VYNHomeScreenVM::tripVO() const {
    return vm_->tripData();
}

std::vector<std::string> VYNHomeScreenVM::segmentNames() const {
    // The order is tied to the indexes: the home screen treats segment 0 as the trip score and
    // shows the lifetime tab for the other one.
    return {zLocalized(ZLocalizable::tripScore), zLocalized(ZLocalizable::lifetime)};
}

std::vector<std::shared_ptr<VynCoreTripRemovalReason>> VYNHomeScreenVM::reasons() const {
    return vm_->reasonList();
}

}  // namespace vyn
