/*
 * Gives settings tests a running server, a logged-in driver and known starting data. The suite
 * set-up starts the server and points the app at it through environment variables. Before each
 * test, faults are cleared first, so that a leftover one cannot break the login or the reset that
 * follow. The calls answer through callbacks, so each is followed by a waitFor that runs the main
 * loop until its flag is set.
 */
#include "SettingsTest.hpp"

#include <cstdlib>

#include "UIKit/ZLoader/ZLoaderPresenter.hpp"
#include "VYNApp.hpp"
#include "dispatch/RunLoop.hpp"
#include "vyncore/VynCoreVYNLoginVM.hpp"
#include "vyncore/VynCoreVYNSettingsVM.hpp"
#include "vyncore/VynCoreVYNStorage.hpp"

namespace vyn::test {

ScoringServer& SettingsTest::server() {
    static ScoringServer instance;
    return instance;
}

void SettingsTest::SetUpTestSuite() {
    // The initialiser of a static runs once per process, so further suites built on this fixture
    // reuse the running server and only check the result again.
    static const bool started = [] {
        const bool serving = server().start();
        // The last argument makes setenv replace a value that is already in the environment.
        setenv("VYN_BASE_URL_TESTING", server().baseUrl().c_str(), 1);
        setenv("VYN_MAPS_BASE_URL", server().baseUrl().c_str(), 1);
        setenv("VYN_MAPS_API_KEY", "maps-key-for-tests", 1);
        return serving;
    }();
    ASSERT_TRUE(started);
}

bool SettingsTest::waitFor(const std::function<bool()>& done) {
    return RunLoop::main().runUntil(done, std::chrono::seconds(60));
}

void SettingsTest::SetUp() {
    ScreenTest::SetUp();
    server().clearFaults();
    // Login is kept in storage, so only a test that finds nobody logged in pays for the call. The
    // callback ignores its error; the stored state is checked instead.
    if (!VynCoreVYNStorage().isLoggedIn()) {
        bool answered = false;
        const auto& settings = server().settings();
        VynCoreVYNLoginVM().validateMerchantUserMerchantId(
            settings.merchantId, settings.merchantUserToken, *VYNApp::baseEnv(), false,
            [&](std::shared_ptr<VynCoreVYNError>) { answered = true; });
        ASSERT_TRUE(waitFor([&] { return answered; }));
        ASSERT_TRUE(VynCoreVYNStorage().isLoggedIn());
    }
    serverHolds(VynCoreVYNVehicleType::sedan(), "", {});
    VynCoreVYNStorage store;
    store.setUserHomeLat(0);
    store.setUserHomeLng(0);
    store.setUserHomeAddress("");
    store.setUserWorkLat(0);
    store.setUserWorkLng(0);
    store.setUserWorkAddress("");
    store.setUserCarName("");
    store.setUserCarType("");
}

// A failed ASSERT leaves only this helper, so the calling test records the failure and still runs
// on.
void SettingsTest::serverHolds(const std::shared_ptr<VynCoreVYNVehicleType>& type, const std::string& brand,
                               std::vector<std::shared_ptr<VynCoreVYNSettingGeofenceData>> places) {
    bool answered = false;
    std::shared_ptr<VynCoreVYNError> failure;
    const auto settings = std::make_shared<VynCoreVYNSettingsVM>();
    settings->updateSettingsVehicleType(type, brand, std::move(places), *VYNApp::baseEnv(), false,
                                        [&](std::shared_ptr<VynCoreVYNError> error) {
                                            failure = std::move(error);
                                            answered = true;
                                        });
    ASSERT_TRUE(waitFor([&] { return answered; }));
    ASSERT_FALSE(failure);
}

std::shared_ptr<VynCoreVYNSettingGeofenceData> SettingsTest::place(
    const std::shared_ptr<VynCoreZAddressType>& label, double lat, double lng, const std::string& address) {
    return std::make_shared<VynCoreVYNSettingGeofenceData>(lat, lng, address, label);
}

// Counts over the server's whole request list, so callers compare a count taken before an action
// with one taken after it.
std::size_t SettingsTest::requestsOf(const std::string& route) {
    std::size_t count = 0;
    for (const auto& request : server().requests()) {
        count += request.route == route ? 1 : 0;
    }
    return count;
}

bool SettingsTest::loaderShown() {
    return ZLoaderPresenter::shared().loader()->superview() != nullptr;
}

}  // namespace vyn::test
