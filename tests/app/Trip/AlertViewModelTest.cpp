/*
 * Fetches a trip's alerts from the loopback server into a view model and checks the rows, headers,
 * route and error it then offers. The fixture's fetched() sets up the reply, starts the fetch and
 * waits for its completion, recording the outcome in two members the tests read afterwards.
 * Because those members outlive a single fetch, the completion count has to be put back to 0
 * before fetched() is called again in the same test.
 */
#include <gmock/gmock.h>

#include "Trip/Alerts/VYNTripAlertVM.hpp"
#include "TripTest.hpp"
#include "UIKit/ErrorView/RUKErrorCode.hpp"
#include "UIKit/ErrorView/ZError.hpp"

namespace vyn::test {
namespace {

using ::testing::ElementsAreArray;

using Type = std::shared_ptr<VynCoreVYNTripAlertType>;

class AlertViewModelTest : public TripTest {
protected:
    // The view model after its fetch; `errors` counts the completions that brought a failure.
    std::shared_ptr<VYNAlertVM> fetched(LoopbackReply reply) {
        // The reply must be in place before the fetch starts, and a later call for the same path
        // takes over from the earlier one.
        server().on("GET", "/trips/t7/alerts", std::move(reply));
        auto vm = std::make_shared<VYNAlertVM>("t7");
        vm->fetchAlertList([this](std::shared_ptr<ZError> error) {
            ++completions;
            lastError = std::move(error);
        });
        // The completion must not run inside fetchAlertList itself; it arrives later, while
        // waitFor runs, and just once.
        EXPECT_EQ(completions, 0);
        EXPECT_TRUE(waitFor([this] { return completions > 0; }));
        EXPECT_EQ(completions, 1);
        return vm;
    }

    // Both switching on and switching off send the same value, with the flag false, so the view
    // model has to keep track of what is applied by itself.
    static void toggle(VYNAlertVM& vm, const Type& type) {
        vm.toggleFromMPP(VynCoreVYNAlertTypeVO("", std::nullopt, type, false));
    }

    static std::vector<std::string> rows(const VYNAlertVM& vm) {
        std::vector<std::string> titles;
        for (int row = 0; row < vm.numberOfRowsInSection(0); ++row) {
            titles.push_back(vm.dataForIndexPath(IndexPath(row, 0))->title().value_or("<none>"));
        }
        return titles;
    }

    // Counts successes and failures alike; fetched() expects it to be 0 on entry.
    int completions = 0;
    // Overwritten by each completion, so a success after a failure leaves it null again.
    std::shared_ptr<ZError> lastError;
};

TEST_F(AlertViewModelTest, ChipsSwitchTypesOnAndOffIncludingTheDefaultOne) {
    const Type speed = VynCoreVYNTripAlertType::overspeeding();
    const Type brake = VynCoreVYNTripAlertType::hardbraking();
    const Type rapid = VynCoreVYNTripAlertType::rapidacc();
    struct Case {
        const char* name;
        std::vector<Type> toggles;
        std::vector<std::string> rows;
        bool speedApplied;
    };
    // The reply holds four alerts in the order quick acceleration, harsh braking and two
    // over-speeding, with over-speeding applied from the start. Toggling braking therefore puts
    // its row above the two already showing, not below them.
    const std::vector<Case> cases = {
        {"reply's default", {}, {"Over Speeding", "Over Speeding"}, true},
        {"default switched off", {speed}, {}, false},
        {"default switched back on", {speed, speed}, {"Over Speeding", "Over Speeding"}, true},
        {"another type added, in reply order",
         {brake},
         {"Harsh Braking", "Over Speeding", "Over Speeding"},
         true},
        {"added type removed again", {brake, brake}, {"Over Speeding", "Over Speeding"}, true},
        {"two on, default off", {rapid, brake, speed}, {"Quick Acceleration", "Harsh Braking"}, false},
    };
    for (const auto& test : cases) {
        const auto vm = fetched(LoopbackReply::json(kAlertsReply));
        for (const auto& type : test.toggles) {
            toggle(*vm, type);
        }
        EXPECT_THAT(rows(*vm), ElementsAreArray(test.rows)) << test.name;
        // The row count does not depend on the section asked for.
        EXPECT_EQ(vm->numberOfRowsInSection(7), static_cast<int>(test.rows.size())) << test.name;
        EXPECT_EQ(vm->isApplied(speed), test.speedApplied) << test.name;
        completions = 0;
    }
}

TEST_F(AlertViewModelTest, ASuccessCarriesTheHeadersAndRouteAFailureOneErrorAndNoRoute) {
    auto vm = fetched(LoopbackReply::json(kAlertsReply));
    EXPECT_FALSE(lastError);
    // The title counts all four alerts of the reply, although just the two over-speeding ones are
    // rows at this point.
    EXPECT_EQ(vm->navBarTitle(), "All Alerts (4)");
    EXPECT_EQ(vm->navBarSubTitle(), "Driven 3 kms");
    EXPECT_TRUE(vm->route().has_value());
    EXPECT_EQ(requestsTo("/trips/t7/alerts"), 1U);

    completions = 0;
    vm = fetched(LoopbackReply::dropped());
    ASSERT_TRUE(lastError);
    EXPECT_EQ(lastError->code(), RUKErrorCode::noInternet);
    EXPECT_FALSE(vm->route().has_value());
    EXPECT_EQ(vm->navBarTitle(), "");
    EXPECT_EQ(vm->numberOfRowsInSection(0), 0);

    completions = 0;
    // A reply without alerts or headers is still a success: no error, but no route and an empty
    // title either.
    vm = fetched(LoopbackReply::json(R"({"alerts":[]})"));
    EXPECT_FALSE(lastError);
    EXPECT_FALSE(vm->route().has_value());
    EXPECT_EQ(vm->navBarTitle(), "");
}

}  // namespace
}  // namespace vyn::test
