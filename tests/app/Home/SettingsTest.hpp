#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/UIKit/Screens/ScreenTest.hpp"
#include "server/ScoringServer.hpp"
#include "vyncore/VynCoreVYNSettingGeofenceData.hpp"
#include "vyncore/VynCoreVYNVehicleType.hpp"

namespace vyn::test {

// A settings test: a logged-in driver against the scoring-server stand-in (one for the test program), the
// server's settings and the phone's stored places reset before each test.
class SettingsTest : public ScreenTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;

    static ScoringServer& server();
    // Runs the main loop until `done` holds; network replies arrive in real time.
    static bool waitFor(const std::function<bool()>& done);

    // What the server holds for the driver, set through the settings call itself.
    static void serverHolds(const std::shared_ptr<VynCoreVYNVehicleType>& type, const std::string& brand,
                            std::vector<std::shared_ptr<VynCoreVYNSettingGeofenceData>> places);
    static std::shared_ptr<VynCoreVYNSettingGeofenceData> place(
        const std::shared_ptr<VynCoreZAddressType>& label, double lat, double lng,
        const std::string& address);
    // How many requests of `route` the server has answered.
    static std::size_t requestsOf(const std::string& route);
    static bool loaderShown();
};

}  // namespace vyn::test
