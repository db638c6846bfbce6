/*
 * Drives a SettingVM against the test server and checks what its getters give afterwards. A test
 * puts settings on the server with serverHolds, or keeps the reset state from the fixture, then
 * calls fetch or update. Both block on the main loop until the callback reports and hand back its
 * error, where null means success. update takes the brand alone: the vehicle type and the two
 * places come from what the view model already holds, so tests fetch or use the setters first.
 */
#include <gtest/gtest.h>

#include "Home/Setting/SettingVM.hpp"
#include "SettingsTest.hpp"
#include "UIKit/ErrorView/ZError.hpp"
#include "vyncore/VynCoreVYNSettingsVM.hpp"
#include "vyncore/VynCoreVYNStorage.hpp"

namespace vyn::test {
namespace {

class SettingVMTest : public SettingsTest {
protected:
    // Runs one call of the view model to its report.
    std::shared_ptr<ZError> run(const std::function<void(SettingVM::Completion)>& call) {
        // A separate flag is needed because a success reports a null error, so `result` alone
        // could not tell success from no answer yet.
        bool answered = false;
        std::shared_ptr<ZError> result;
        call([&](std::shared_ptr<ZError> error) {
            EXPECT_FALSE(answered) << "reported twice";
            result = std::move(error);
            answered = true;
        });
        EXPECT_TRUE(waitFor([&] { return answered; }));
        return result;
    }
    std::shared_ptr<ZError> fetch() {
        return run([&](SettingVM::Completion done) { viewModel->fetchData(std::move(done)); });
    }
    std::shared_ptr<ZError> update(const std::string& brand) {
        return run([&](SettingVM::Completion done) { viewModel->updateVehicleData(brand, std::move(done)); });
    }

    // GoogleTest builds a new fixture object for each test, so no selection or fetched place
    // carries over in the view model.
    std::shared_ptr<SettingVM> viewModel = std::make_shared<SettingVM>();
};

TEST_F(SettingVMTest, FetchTakesTheReplyApartIntoTypesBrandAndTheFirstPlaceOfEachKind) {
    // The work place is listed before the home place, so the rows come out right only if places
    // are picked by label and not by position.
    serverHolds(VynCoreVYNVehicleType::suv(), "Hyundai Creta",
                {place(VynCoreZAddressType::work(), 12.93, 77.62, "Office park"),
                 place(VynCoreZAddressType::home(), 12.97, 77.59, "Green lane")});

    ASSERT_FALSE(fetch());

    EXPECT_EQ(viewModel->segmentData(), (std::vector<std::string>{"Hatchback", "Sedan", "SUV"}));
    // The fetched type becomes a position in the titles above: "SUV" is third, so index 2.
    EXPECT_EQ(viewModel->segmentDefaultIndex(), 2);
    EXPECT_EQ(viewModel->selectedTitle(), "SUV");
    EXPECT_EQ(viewModel->carBrand(), "Hyundai Creta");
    ASSERT_TRUE(viewModel->homeGeofence());
    EXPECT_EQ(viewModel->homeGeofence()->label(), VynCoreZAddressType::home());
    const auto home = viewModel->homeAddress();
    EXPECT_EQ(home.header, "Home");
    EXPECT_EQ(home.icon, ZIcon::home);
    EXPECT_EQ(home.subHeader, "Green lane");
    EXPECT_EQ(home.lat, 12.97);
    EXPECT_EQ(home.actionText, "Edit");
    const auto office = viewModel->officeAddress();
    EXPECT_EQ(office.header, "Office");
    EXPECT_EQ(office.icon, ZIcon::office);
    EXPECT_EQ(office.subHeader, "Office park");
    EXPECT_EQ(office.lng, 77.62);
}

TEST_F(SettingVMTest, RowsFallBackToTheStoredPlaceFieldByField) {
    serverHolds(VynCoreVYNVehicleType::sedan(), "",
                {place(VynCoreZAddressType::home(), 1.5, 2.5, "Green lane")});
    // Address and latitude are stored but the longitude keeps the 0 from SetUp. The office row
    // below must therefore show "Stored office", 3.5 and 0.
    VynCoreVYNStorage().setUserWorkAddress("Stored office");
    VynCoreVYNStorage().setUserWorkLat(3.5);

    ASSERT_FALSE(fetch());

    EXPECT_EQ(viewModel->homeAddress().subHeader, "Green lane");
    // The stored values fill only the row. The geofence itself stays empty, which is what makes
    // the update below refuse.
    EXPECT_FALSE(viewModel->officeGeofence());
    const auto office = viewModel->officeAddress();
    EXPECT_EQ(office.subHeader, "Stored office");
    EXPECT_EQ(office.lat, 3.5);
    EXPECT_EQ(office.lng, 0);
    // Without an office place nothing can be sent.
    const auto before = requestsOf("POST /settings");
    const auto refused = update("Swift");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->title(), "Oops!");
    EXPECT_EQ(requestsOf("POST /settings"), before);
}

TEST_F(SettingVMTest, UpdateSendsTheSelectedTypeTheBrandAndBothPlaces) {
    ASSERT_FALSE(fetch());
    // Index 0 is "Hatchback", while SetUp left the server on sedan, so the title read back below
    // shows that the selection was sent.
    viewModel->setSegmentDefaultIndex(0);
    // The trailing separator in the address has to come back unchanged, as the address checks
    // below compare the whole string.
    viewModel->setHomeGeofence(place(VynCoreZAddressType::home(), 12.9, 77.6, "New home • "));
    viewModel->setOfficeGeofence(place(VynCoreZAddressType::work(), 13.1, 77.7, "New office • "));

    ASSERT_FALSE(update("Maruti Swift"));

    // A second view model never saw the setters above, so it has to get the values through its own
    // fetch.
    const auto stored = std::make_shared<SettingVM>();
    ASSERT_FALSE(run([&](SettingVM::Completion done) { stored->fetchData(std::move(done)); }));
    EXPECT_EQ(stored->selectedTitle(), "Hatchback");
    EXPECT_EQ(stored->carBrand(), "Maruti Swift");
    ASSERT_TRUE(stored->homeGeofence() && stored->officeGeofence());
    EXPECT_EQ(stored->homeGeofence()->address(), "New home • ");
    EXPECT_EQ(stored->homeGeofence()->lat(), 12.9);
    EXPECT_EQ(stored->officeGeofence()->address(), "New office • ");
    EXPECT_EQ(stored->officeGeofence()->lng(), 77.7);
}

TEST_F(SettingVMTest, FailuresCarryTheServersTextOrTheOfflineErrorAndKeepTheLastGoodSettings) {
    // Both places are given because an update without an office place is refused before it reaches
    // the server, and the fault below would never be met.
    serverHolds(VynCoreVYNVehicleType::hatchback(), "Swift",
                {place(VynCoreZAddressType::home(), 12.97, 77.59, "Green lane"),
                 place(VynCoreZAddressType::work(), 12.93, 77.62, "Office park")});
    ASSERT_FALSE(fetch());

    // `times = 1` spends the fault on a single request, so the second update further down gets
    // through without clearing it.
    server().addFault("POST /settings", RouteFault{.status = 500, .times = 1});
    const auto refused = update("Swift");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->title(), "Server busy") << "the server's own title";

    // The offered types survive the failed call: the screen can still show and save them.
    EXPECT_EQ(viewModel->segmentData().size(), 3u);
    EXPECT_EQ(viewModel->carBrand(), "Swift");
    EXPECT_FALSE(update("Swift"));

    // Here the connection is dropped instead of answered, so no server text exists and the title
    // has to come from the app.
    server().addFault("GET /settings", RouteFault{.dropConnection = true, .times = 1});
    const auto offline = fetch();
    ASSERT_TRUE(offline);
    EXPECT_EQ(offline->title(), "You're Offline");
    EXPECT_EQ(viewModel->segmentData().size(), 3u);
}

}  // namespace
}  // namespace vyn::test
