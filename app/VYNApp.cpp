/*
 * Runs the app layer's trip work: a repeating timer uploads stored trip points, incoming locations
 * go to the trip manager, and trips are started and stopped there. The uploader and the trip
 * manager report back through completions that take an optional error; a null error means success,
 * and either outcome is sent as an analytics event. The singleton is made on first use, and its
 * timer starts in the same step. The completions capture nothing, so they don't depend on how long
 * the instance lives.
 */
#include "VYNApp.hpp"

#include "AnalyticsSuite/VYNSegmentsManager.hpp"
#include "Location/VYNLocationManager.hpp"
#include "LoginAndSignup/LoginInitializer.hpp"
#include "UIKit/ErrorView/ZError.hpp"
#include "UIKit/Helper/ZLog.hpp"
#include "UIKit/PermissionController/RUKPermissionVC.hpp"
#include "UIKit/PermissionController/RUKPermissionVCHandler.hpp"
#include "dispatch/DispatchQueue.hpp"
#include "foundation/NotificationCenter.hpp"

namespace vyn {
namespace {

void sendEvent(EventType type, const EventSource& source, const EventDetail& detail = {}) {
    VYNSegmentsManager::shared().sendEvent(type, source, detail);
}

void reportError(const VynCoreVYNError& error, const EventSource& source) {
    sendEvent(EventType::error, source,
              {.errorMessage = VYNSegmentsManager::shared().cumulateVYNErrorForSegments(error)});
}

}  // namespace

const std::shared_ptr<VynCoreVYNEnvironment>& VYNApp::baseEnv() {
    static const auto environment = VynCoreVYNEnvironment::testing();
    return environment;
}

const std::shared_ptr<VYNApp>& VYNApp::shared() {
    static const auto instance = [] {
        auto app = std::make_shared<VYNApp>(Token{});
        // startUploader() takes weak_from_this(), which is empty until a shared_ptr owns the
        // object, so it is called after make_shared and not from the constructor.
        app->startUploader();
        return app;
    }();
    return instance;
}

VYNApp::VYNApp(Token)
    : vynTripManger_(std::make_shared<VynCoreVYNTripManager>()),
      vynTripUploader_(std::make_shared<VynCoreVYNTripUploader>()),
      notificationManager_(LocalNotificationService::shared()) {}

void VYNApp::startUploader() {
    auto queue = DispatchQueue::make(kTimerQueueLabel, DispatchQueue::Kind::concurrent);
    // On a repeated call the earlier timer is cancelled first; otherwise two timers could upload
    // side by side.
    if (timer_) {
        timer_->cancel();
    }
    timer_ = DispatchSourceTimer::make(std::move(queue));
    timer_->schedule(Clock::currentTime(), kUploadInterval, kUploadLeeway);
    // The app owns the timer, so a strong capture in the handler could keep both alive in a cycle.
    // The tick arrives on the concurrent queue and hops to the main one, where the lock holds the
    // app for the length of the call.
    timer_->setEventHandler([weak = weak_from_this()] {
        DispatchQueue::main()->async([weak] {
            if (const auto self = weak.lock()) {
                self->uploadPendingPoints();
            }
        });
    });
    timer_->resume();
}

void VYNApp::uploadPendingPoints() {
    vynTripUploader_->uploadTripPointsNumberOfTripPoints(
        kTripPointsUploadCount, baseEnv(), false, [](const std::shared_ptr<VynCoreVYNError>& error) {
            if (error) {
                reportError(*error, EventSource::here());
                ZLog::e(error->description());
                return;
            }
            sendEvent(EventType::uploadedTripPoints, EventSource::here());
        });
}

void VYNApp::locationManager(const std::vector<CLLocation>& locations) {
    if (locations.empty()) {
        return;
    }
    // Of a batch of three locations the first is stored and the other two are dropped;
    // "dataPosted" is posted once per batch.
    saveToDB(locations.front());
    NotificationCenter::defaultCenter().post("dataPosted");
}

void VYNApp::saveToDB(const std::optional<CLLocation>& location) {
    if (!location) {
        return;
    }
    const auto coordinate = location->coordinate();
    vynTripManger_->onNewLocationLat(coordinate.latitude, coordinate.longitude);
    sendEvent(EventType::locationSavedToDB, EventSource::here(), {.location = location});
}

void VYNApp::startTrip() {
    if (vynTripManger_->isTripInSession()) {
        return;
    }
    vynTripManger_->startTripEnvironment(baseEnv(), false, [](const std::shared_ptr<VynCoreVYNError>& error) {
        if (error) {
            reportError(*error, EventSource::here());
            ZLog::e(std::make_shared<ZError>(*error));
            return;
        }
        sendEvent(EventType::tripStarted, EventSource::here(), {.includeBatteryState = true});
    });
    // Follows the start request directly, outside its completion, so the GPS state is passed on
    // even if the start then reports an error.
    vynTripManger_->onGPSStatusChangeIsGPSOn(!VYNLocationManager::isAlwaysPermissionDenied());
}

void VYNApp::stopTrip() {
    if (!vynTripManger_->isTripInSession()) {
        return;
    }
    vynTripManger_->stopCurrentTripEnvironment(
        baseEnv(), false, [](const std::shared_ptr<VynCoreVYNError>& error) {
            if (error) {
                reportError(*error, EventSource::here());
                ZLog::e(std::make_shared<ZError>(*error));
                return;
            }
            sendEvent(EventType::tripStopped, EventSource::here(), {.includeBatteryState = true});
            const auto& locationManager = VYNLocationManager::shared();
            // The home region is moved only after a stop that succeeded, and only when a current
            // position is known.
            if (const auto location = locationManager->currentLocation()) {
                locationManager->startHomeMonitoring(location->coordinate());
            }
        });
}

void VYNApp::navigateToLoginFlow() {
    if (const auto screen = RUKPermissionVCHandler::instance()) {
        LoginInitializer::initiateLogin(*screen);
    }
}

void VYNApp::requestNeededPermissions() {
    requestNotificationPermission();
}

void VYNApp::requestNotificationPermission() {
    notificationManager_->requestAuthorization(std::nullopt);
}

}  // namespace vyn
