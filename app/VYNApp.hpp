#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "NotificationService/LocalNotificationService.hpp"
#include "corelocation/CLLocation.hpp"
#include "dispatch/DispatchSourceTimer.hpp"
#include "vyncore/VynCoreVYNEnvironment.hpp"
#include "vyncore/VynCoreVYNTripManager.hpp"
#include "vyncore/VynCoreVYNTripUploader.hpp"

namespace vyn {

// The app layer's runtime singleton: the build settings every screen reads (`baseEnv`, `isSDKFlow`), the one
// trip manager and trip-point uploader of the process, the local-notification service, and the upload timer,
// which from creation on asks the uploader for 10 points at once and then every 30 s. Trip sensing stores
// locations and starts and stops trips through it. Created on first use and kept for the process; everything
// but the timer's tick (which only hops to the main queue) runs on the main thread.
class VYNApp : public std::enable_shared_from_this<VYNApp> {
    // Only shared() makes the instance.
    struct Token {
        explicit Token() = default;
    };

public:
    // The framework always runs inside a host application.
    static constexpr bool isSDKFlow = true;
    static constexpr std::int32_t kTripPointsUploadCount = 10;
    static constexpr auto kUploadInterval = std::chrono::seconds(30);
    static constexpr auto kUploadLeeway = std::chrono::milliseconds(100);
    static constexpr const char* kTimerQueueLabel = "com.drivola.app.timer";

    // The environment of every shared-logic call of the app layer.
    static const std::shared_ptr<VynCoreVYNEnvironment>& baseEnv();
    static const std::shared_ptr<VYNApp>& shared();

    const std::shared_ptr<VynCoreVYNTripManager>& vynTripManger() const { return vynTripManger_; }
    const std::shared_ptr<VynCoreVYNTripUploader>& vynTripUploader() const { return vynTripUploader_; }
    const std::shared_ptr<LocalNotificationService>& notificationManager() const {
        return notificationManager_;
    }
    std::int32_t tripPointsUploadCount() const { return kTripPointsUploadCount; }

    // Replaces the upload timer with a new one that ticks at once and then every 30 s.
    void startUploader();
    // Hands the first of the delivered locations to the trip store and posts "dataPosted".
    void locationManager(const std::vector<CLLocation>& locations);
    void saveToDB(const std::optional<CLLocation>& location);
    // Each does nothing when the trip session is already in the state it would bring about.
    void startTrip();
    // After a stop the home region is re-centred on the phone's last known position.
    void stopTrip();
    // Starts the login flow on the permission screen registered last; nothing without one. Only a
    // framework running outside a host application takes this road.
    void navigateToLoginFlow();
    // Asks for the notification permission; nothing in the framework calls it.
    void requestNeededPermissions();

    explicit VYNApp(Token);

private:
    void requestNotificationPermission();
    void uploadPendingPoints();

    std::shared_ptr<VynCoreVYNTripManager> vynTripManger_;
    std::shared_ptr<VynCoreVYNTripUploader> vynTripUploader_;
    std::shared_ptr<LocalNotificationService> notificationManager_;
    std::shared_ptr<DispatchSourceTimer> timer_;
};

}  // namespace vyn
