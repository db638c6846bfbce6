#include "Live/VYNHomeScreenVM.hpp"

#include "AnalyticsSuite/VYNSegmentsManager.hpp"
#include "Location/VYNLocationManager.hpp"
#include "VYNApp.hpp"

namespace vyn {

VYNHomeScreenVM::VYNHomeScreenVM() : homeVM_(std::make_shared<VynCoreVYNHomeVM>()) {}

void VYNHomeScreenVM::fetchData(Completion completion) {
    homeVM_->fetchHomeDetailsCarEnvironment(
        VYNApp::baseEnv(), std::nullopt, {}, false,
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

void VYNHomeScreenVM::startUploader() {
    VYNSegmentsManager::shared().sendEvent(EventType::homeScreenTripUploaderStarted, EventSource::here());
    VYNApp::shared()->startUploader();
}

void VYNHomeScreenVM::setupSegmentsSDK() {
    VYNSegmentsManager::shared().setupSDK();
}

void VYNHomeScreenVM::registerHomeRegion() {
    if (VYNApp::shared()->vynTripManger()->isTripInSession()) {
        return;
    }
    const auto& locationManager = VYNLocationManager::shared();
    locationManager->removeAllRegions();
    locationManager->startUpdateLocation();
    if (const auto location = locationManager->currentLocation()) {
        locationManager->startHomeMonitoring(location->coordinate());
    }
    locationManager->stopUpdatingLocation();
}

}  // namespace vyn
