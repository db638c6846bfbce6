#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "corelocation/CLCircularRegion.hpp"
#include "corelocation/CLLocation.hpp"
#include "corelocation/CLLocationManager.hpp"
#include "server/ScoringServer.hpp"
#include "sim/SimulatedDevice.hpp"
#include "uikit/UINavigationController.hpp"
#include "uikit/UIWindow.hpp"
#include "vyncore/VynCoreVYNError.hpp"

namespace vyn::test {

using namespace std::chrono_literals;

// One stored trip point, read back from vyn.db.
struct StoredPoint {
    std::string eventType;
    double lat = 0;
    double lon = 0;
};

// A phone running a host app that embeds the framework, against the scoring-server stand-in on loopback: one
// virtual clock and one server for the whole test program (the framework reads its base URL and keeps its
// singletons for the life of the process), a fresh simulated device for every test.
class PhoneFixture : public testing::Test {
protected:
    static constexpr CLLocationCoordinate2D kHome{12.9352, 77.6245};

    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    static ScoringServer& server();
    SimulatedDevice& device() { return SimulatedDevice::shared(); }

    // Location "always" and motion activity granted, the phone resting at home.
    void grantEverything();
    // The host's window with its navigation controller and first screen.
    void openHost();
    // The host configures the framework with the server's merchant pair and starts it; runs until the first
    // screen has been pushed (or the host's completion has run).
    void startFramework();
    // Replays a trace of host/traces/ through the phone, to its end.
    void replay(const std::string& traceName);

    const std::shared_ptr<UINavigationController>& navigation() const { return navigation_; }
    const std::shared_ptr<UIWindow>& window() const { return window_; }
    const std::shared_ptr<UIViewController>& hostScreen() const { return hostScreen_; }
    UIViewController* topScreen() const { return navigation_->topViewController(); }
    template <class Screen>
    int countOnStack() const {
        int count = 0;
        for (const auto& screen : navigation_->viewControllers()) {
            count += dynamic_cast<Screen*>(screen.get()) != nullptr ? 1 : 0;
        }
        return count;
    }

    // The messages of the diagnostic events the analytics service received since this test began.
    std::vector<std::string> eventMessages();
    // The full events ("properties" holds timestamp, tag, message, deviceId, tripId, userId).
    std::vector<std::string> eventsSinceStart();

    // Trip ids in vyn.db that this test created.
    std::vector<std::string> newTripIds() const;
    static std::vector<StoredPoint> pointsOf(const std::string& tripId);
    // Points of every trip still waiting for their upload.
    static std::size_t pendingPointCount();

    // The framework's home region, if it monitors one.
    std::shared_ptr<CLCircularRegion> homeRegion() const;

    bool hostCompletionCalled_ = false;
    std::shared_ptr<VynCoreVYNError> hostError_;

private:
    static std::vector<std::string> tripIdsInStore();
    void drainAnalytics();

    std::shared_ptr<UIWindow> window_;
    std::shared_ptr<UINavigationController> navigation_;
    std::shared_ptr<UIViewController> hostScreen_;
    std::vector<std::string> tripsBefore_;
    std::size_t eventsBefore_ = 0;
};

}  // namespace vyn::test
