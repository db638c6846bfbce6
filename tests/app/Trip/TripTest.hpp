#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "UIKit/ViewController/ZBaseViewController.hpp"
#include "app/UIKit/Controls/ControlsTest.hpp"
#include "corelocation/LocationDevice.hpp"
#include "dispatch/RunLoop.hpp"
#include "foundation/Bundle.hpp"
#include "support/LoopbackServer.hpp"
#include "uikit/UINavigationController.hpp"

namespace vyn::test {

// A one-trip reply of the trips' alerts: over-speeding applied by default, four alerts of which the last
// has no position.
inline constexpr const char* kAlertsReply = R"json({
  "nav_header": "All Alerts (4)", "nav_sub_header": "Driven 3 kms",
  "route": "{e}mAgydyMe@]WW[c@g@m@a@e@U[_@Yg@e@]m@Wc@c@Ye@]Yg@Yk@g@a@c@YU]_@i@g@i@]a@WWc@_@e@k@Yi@Y]g@Yc@a@Wk@[g@",
  "alert_types": [
    {"title": "Rapid Acceleration", "type": "HARD_ACCELERATION", "is_default": false},
    {"title": "Overspeeding", "type": "OVER_SPEEDING", "is_default": true},
    {"title": "Harsh Braking", "type": "HARD_BRAKING", "is_default": false}],
  "alerts": [
    {"title": "Quick Acceleration", "sub_title": "12:05 AM", "severity": "HIGH", "alert_type": "HARD_ACCELERATION",
     "lat": 12.934217, "lon": 77.68992},
    {"title": "Harsh Braking", "severity": "LOW", "alert_type": "HARD_BRAKING", "lat": 12.936731, "lon": 77.692655},
    {"title": "Over Speeding", "sub_title": "12:15 AM - 12:20 AM", "severity": "HIGH", "alert_type": "OVER_SPEEDING",
     "lat": 12.937652, "lon": 77.693711, "range_route": "_l}mAk`eyMoAoAoAwB"},
    {"title": "Over Speeding", "sub_title": "12:55 AM", "severity": "MEDIUM", "alert_type": "OVER_SPEEDING",
     "range_route": "g|}mAgqeyMcBkC"}]
})json";

// A navigation controller in a visible window with the kit's fonts and the bundle's images, over a loopback
// server that stands for both the scoring server (TESTING) and the map service, for the whole program.
class TripTest : public ControlsTest {
protected:
    static LoopbackServer& server() {
        static LoopbackServer instance;
        return instance;
    }

    static void SetUpTestSuite() {
        setenv("VYN_BASE_URL_TESTING", server().baseUrl().c_str(), 1);
        setenv("VYN_MAPS_BASE_URL", server().baseUrl().c_str(), 1);
    }

    void SetUp() override {
        ControlsTest::SetUp();
#ifdef VYN_TEST_BUNDLE_DIR
        Bundle::setMainBundlePath(std::filesystem::path(VYN_TEST_BUNDLE_DIR).parent_path());
#endif
        loadFonts();
        LocationDevice::shared().reset();
        server().clearRequests();
        navigation = std::make_shared<UINavigationController>(std::make_shared<ZBaseViewController>());
        window->setRootViewController(navigation);
        advance(1);
    }

    void TearDown() override {
        ControlsTest::TearDown();
        navigation.reset();
        Bundle::setMainBundlePath(std::filesystem::path());
    }

    // Runs the main loop until the condition holds (replies come over real sockets), then lets the screen
    // settle.
    static bool waitFor(const std::function<bool()>& condition) {
        const bool met = RunLoop::main().runUntil(condition);
        advance(1);
        return met;
    }

    static std::size_t requestsTo(const std::string& path) {
        std::size_t count = 0;
        for (const auto& request : server().requests()) {
            count += request.path == path ? 1 : 0;
        }
        return count;
    }

    void push(const std::shared_ptr<UIViewController>& screen) {
        navigation->pushViewController(screen, false);
        advance(1);
    }

    // The window as a PNG under the test's working folder (kept for a look), read back.
    std::optional<CGImage> snapshotAs(const std::string& name) {
        window->layoutIfNeeded();
        const auto png = std::filesystem::current_path() / (name + ".png");
        if (!window->snapshot(png)) {
            return std::nullopt;
        }
        return CGImage::fromPNGFile(png);
    }

    std::shared_ptr<UINavigationController> navigation;
};

}  // namespace vyn::test
