/*
 * Checks how the settings object fetches, updates and forgets its values, against a loopback
 * server that the base fixture puts behind the testing environment. The helpers start a call,
 * confirm that nothing was answered yet, then run the main loop until the completion has come. The
 * tests then compare the values kept on the object, the error handed to the caller, the requests
 * the server recorded and the notifications posted. A reply must be registered before the call
 * that needs it, and the steps of a test share one settings object, so earlier results stay
 * visible until replaced or cleared.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <cmath>
#include <limits>

#include "ServerFixture.hpp"
#include "vyncore/VynCoreVYNSettingsVM.hpp"
#include "vyncore/VynCoreVYNSettingsVO.hpp"

namespace vyn {
namespace {

using test::LoopbackReply;
using test::RecordedRequest;
using ::testing::ElementsAre;

using Place = std::shared_ptr<VynCoreVYNSettingGeofenceData>;

// The argument order is latitude, longitude, address, label; VynCoreVYNGeoFence takes the label
// first, so the two cannot be swapped.
Place place(double lat, double lng, std::optional<std::string> address,
            std::shared_ptr<VynCoreZAddressType> label) {
    return std::make_shared<VynCoreVYNSettingGeofenceData>(lat, lng, std::move(address), std::move(label));
}

class SettingsTest : public test::ServerFixture {
protected:
    // The zero check comes before the loop runs: it requires that the completion arrives through
    // the loop and not inside the call, unlike mock mode.
    std::shared_ptr<Answer> fetch() {
        auto answer = std::make_shared<Answer>();
        vm->fetchSettingsCarEnvironment(testing(), false, record(answer));
        EXPECT_EQ(answer->calls, 0);
        await(*answer);
        return answer;
    }

    // Works like fetch(), with the same demand that the answer comes through the loop, even when
    // the update fails without sending a request.
    std::shared_ptr<Answer> update(std::shared_ptr<VynCoreVYNVehicleType> vehicleType,
                                   std::optional<std::string> brandAndMake,
                                   std::optional<VynCoreVYNSettingsVM::GeofenceList> geoFences) {
        auto answer = std::make_shared<Answer>();
        vm->updateSettingsVehicleType(vehicleType, brandAndMake, geoFences, testing(), false, record(answer));
        EXPECT_EQ(answer->calls, 0);
        await(*answer);
        return answer;
    }

    // Tests for absence, so a list that is present but empty would fail here as well.
    void expectNothingKept() const {
        EXPECT_FALSE(vm->vehicleTypes());
        EXPECT_FALSE(vm->userVehicleType());
        EXPECT_FALSE(vm->userVehicleBrandAndMake());
        EXPECT_FALSE(vm->geoFences());
    }

    std::shared_ptr<VynCoreVYNSettingsVM> vm = std::make_shared<VynCoreVYNSettingsVM>();
};

// The brand is one that no update in these tests sends, so finding it afterwards proves that the
// reply was read. The second place has a label in lower case and no address, to show that a place
// survives both.
constexpr const char* kSettings = R"({"vehicle_types":[{"title":"Sedan","vehicle_type":"SEDAN"}],
    "vehicle_type":"SUV","brand_and_make":"Server Car",
    "geo_fences":[{"label":"HOME","lat":12.5,"lng":77.25,"address":"Home St"},{"label":"work","lat":1}]})";

// Mock mode answers inside the call, so the count is already 1 with no loop run. The failed mock
// update also wipes what the mock fetch had stored, which is why expectNothingKept() holds at both
// ends of the test.
TEST_F(SettingsTest, MockModeFetchesTheCannedSettingsAndCannotUpdate) {
    expectNothingKept();
    auto fetched = std::make_shared<Answer>();
    vm->fetchSettingsCarEnvironment(testing(), true, record(fetched));
    EXPECT_EQ(fetched->calls, 1);
    EXPECT_FALSE(fetched->error);

    std::vector<std::string> titles;
    std::vector<std::shared_ptr<VynCoreVYNVehicleType>> types;
    const auto choices = vm->vehicleTypes();
    ASSERT_TRUE(choices);
    for (const auto& choice : *choices) {
        titles.push_back(choice->title().value_or(""));
        types.push_back(choice->vehicleType());
    }
    EXPECT_THAT(titles, ElementsAre("Hatchback", "Sedan", "SUV"));
    EXPECT_THAT(types, ElementsAre(VynCoreVYNVehicleType::hatchback(), VynCoreVYNVehicleType::sedan(),
                                   VynCoreVYNVehicleType::suv()));
    EXPECT_EQ(vm->userVehicleType(), VynCoreVYNVehicleType::hatchback());
    EXPECT_FALSE(vm->userVehicleBrandAndMake().value_or("").empty());
    EXPECT_FALSE(vm->geoFences());

    auto updated = std::make_shared<Answer>();
    vm->updateSettingsVehicleType(VynCoreVYNVehicleType::suv(), "x", std::nullopt, testing(), true,
                                  record(updated));
    EXPECT_EQ(updated->calls, 1);
    ASSERT_TRUE(updated->error);
    EXPECT_EQ(updated->error->msg(), "Something went wrong. Please try again later.");
    EXPECT_EQ(updated->error->title(), "Oops!");
    expectNothingKept();
    EXPECT_EQ(server.requestCount(), 0U);
    EXPECT_TRUE(notifications.empty());
}

TEST_F(SettingsTest, AnUpdateSendsExactlyTheValuesGivenAndKeepsTheServersAnswer) {
    struct Case {
        std::shared_ptr<VynCoreVYNVehicleType> vehicleType;
        std::optional<std::string> brandAndMake;
        std::optional<VynCoreVYNSettingsVM::GeofenceList> geoFences;
        std::string body;
    };
    // Bodies are compared as whole strings, so field order and number format count too. The first
    // case has only the "body" field because absent values are left out, while an empty brand or
    // list is sent as "" or []. A longitude of -0.0 is written as -0 and keeps its sign.
    const std::vector<Case> cases = {
        {nullptr, std::nullopt, std::nullopt, R"({"body":""})"},
        {VynCoreVYNVehicleType::sedan(), "",
         VynCoreVYNSettingsVM::GeofenceList{place(12.5, 77.25, std::nullopt, VynCoreZAddressType::work())},
         R"({"body":"","vehicle_type":"SEDAN","brand_and_make":"","geo_fences":[{"lat":12.5,"lng":77.25,"label":"WORK"}]})"},
        {nullptr, "Tata \"Nexon\"", VynCoreVYNSettingsVM::GeofenceList{},
         R"({"body":"","brand_and_make":"Tata \"Nexon\"","geo_fences":[]})"},
        {VynCoreVYNVehicleType::suv(), std::nullopt,
         VynCoreVYNSettingsVM::GeofenceList{place(-33.8688, 151.2093, "Büro", VynCoreZAddressType::work()),
                                            place(0.1, -0.0, "Home", nullptr)},
         R"({"body":"","vehicle_type":"SUV","geo_fences":[{"lat":-33.8688,"lng":151.2093,"address":"Büro","label":"WORK"},{"lat":0.1,"lng":-0,"address":"Home"}]})"},
    };
    server.on("POST", "/settings", LoopbackReply::json(kSettings));
    for (const auto& c : cases) {
        EXPECT_FALSE(update(c.vehicleType, c.brandAndMake, c.geoFences)->error) << c.body;
        const auto request = server.lastRequest();
        ASSERT_TRUE(request);
        EXPECT_EQ(request->method, "POST");
        EXPECT_EQ(request->path, "/settings");
        EXPECT_EQ(request->header("Content-Type"), "application/json");
        EXPECT_EQ(request->body, c.body);
        EXPECT_EQ(request->queryValue("device_name").has_value(), true);
        // What the server answered, not what was sent.
        EXPECT_EQ(vm->userVehicleType(), VynCoreVYNVehicleType::suv());
        EXPECT_EQ(vm->userVehicleBrandAndMake(), "Server Car");
    }
}

// NaN and infinity have no form in JSON, so the update cannot write its body. It reports the same
// code, -1009, as a dropped connection does, and clears the settings kept from before.
TEST_F(SettingsTest, ACoordinateThatIsNotANumberFailsTheUpdateBeforeAnythingIsSent) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    server.on("GET", "/settings", LoopbackReply::json(kSettings));
    for (const auto& unwritable :
         {place(nan, 1, "a", VynCoreZAddressType::home()), place(1, inf, "a", VynCoreZAddressType::home()),
          place(-inf, 1, "a", VynCoreZAddressType::work())}) {
        // Each round fills the object first, so that the final check shows a real clearing, and
        // then resets the request record so that the count of 0 covers the update alone.
        fetch();
        server.clearRequests();
        const auto answer =
            update(VynCoreVYNVehicleType::sedan(), "b", VynCoreVYNSettingsVM::GeofenceList{unwritable});
        ASSERT_TRUE(answer->error);
        EXPECT_EQ(answer->error->errorCode(), "-1009");
        EXPECT_EQ(server.requestCount(), 0U);
        expectNothingKept();
    }
}

TEST_F(SettingsTest, AFetchKeepsTheReplyAndAFailedOneClearsIt) {
    // A good fetch before each failure gives it something to clear; without it the later rounds
    // would start empty and prove nothing.
    for (const auto& failure : failures()) {
        server.on("GET", "/settings", LoopbackReply::json(kSettings));
        EXPECT_FALSE(fetch()->error);
        ASSERT_TRUE(vm->geoFences());
        const auto places = *vm->geoFences();
        ASSERT_EQ(places.size(), 2U);
        EXPECT_EQ(places[0]->label(), VynCoreZAddressType::home());
        EXPECT_EQ(places[0]->address(), "Home St");
        EXPECT_FALSE(places[1]->label());  // "work" names no entry; the place is kept
        EXPECT_EQ(vm->vehicleTypes()->at(0)->vehicleType(), VynCoreVYNVehicleType::sedan());
        // expectFailed() compares the whole list of names, so whatever the good fetch and earlier
        // failures left there must be dropped first.
        notifications.clear();

        server.on("GET", "/settings", failure.reply);
        expectFailed(*fetch(), failure);
        expectNothingKept();
    }

    server.on("GET", "/settings", LoopbackReply::json("{}"));
    EXPECT_FALSE(fetch()->error);
    expectNothingKept();
}

TEST_F(SettingsTest, OverlappingFetchesBothAnswerAndTheLastToCompleteDecides) {
    // Atomic because the handler runs on the server's threads. The first request counted gets the
    // delayed reply, later ones an immediate reply.
    std::atomic<int> served{0};
    server.on("GET", "/settings", [&served](const RecordedRequest&) {
        return ++served == 1
                   ? LoopbackReply::json(R"({"brand_and_make":"slow"})").after(std::chrono::milliseconds(300))
                   : LoopbackReply::json(R"({"brand_and_make":"fast"})");
    });
    auto slow = std::make_shared<Answer>();
    auto fast = std::make_shared<Answer>();
    std::vector<std::string> order;
    // The completion reads the object as soon as it is called, so the recorded order shows that
    // the settings are stored before the caller is told.
    vm->fetchSettingsCarEnvironment(testing(), false, [&, slow](std::shared_ptr<VynCoreVYNError> error) {
        record(slow)(std::move(error));
        order.push_back(vm->userVehicleBrandAndMake().value_or(""));
    });
    // The second fetch may start only after the server has seen the first; otherwise either could
    // take the 300 ms reply and the expected order would be left to chance.
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return server.requestCount() == 1; }, kTimeout));
    vm->fetchSettingsCarEnvironment(testing(), false, [&, fast](std::shared_ptr<VynCoreVYNError> error) {
        record(fast)(std::move(error));
        order.push_back(vm->userVehicleBrandAndMake().value_or(""));
    });
    // The slow call ends last, so the fast one has already been answered when its own wait begins.
    await(*slow);
    await(*fast);
    EXPECT_THAT(order, ElementsAre("fast", "slow"));
    EXPECT_EQ(vm->userVehicleBrandAndMake(), "slow");
}

TEST_F(SettingsTest, ACallInFlightOutlivesItsOwner) {
    server.on("GET", "/settings", LoopbackReply::json(R"({"brand_and_make":"kept"})"));
    auto answer = std::make_shared<Answer>();
    vm->fetchSettingsCarEnvironment(testing(), false, record(answer));
    // Drops the fixture's reference before the loop has run, so the call must finish without it;
    // the completion holds only the answer, not the object.
    vm.reset();
    await(*answer);
    EXPECT_FALSE(answer->error);
}

TEST_F(SettingsTest, PlacesKeepTheirOwnFieldOrderAndKindsAreSingleObjects) {
    const auto sent = place(12.5, 77.25, "A", VynCoreZAddressType::home());
    EXPECT_EQ(sent->component1(), 12.5);
    EXPECT_EQ(sent->component2(), 77.25);
    EXPECT_EQ(sent->component3(), "A");
    EXPECT_EQ(sent->component4(), VynCoreZAddressType::home());
    // The two place types number their components differently: here component1 is the label, while
    // in the settings place above it is the latitude and the label is component4.
    const VynCoreVYNGeoFence saved(VynCoreZAddressType::home(), 12.5, 77.25, "A");
    EXPECT_EQ(saved.component1(), VynCoreZAddressType::home());
    EXPECT_EQ(saved.component4(), "A");
    EXPECT_EQ(saved.description(), "VYNGeoFence(label=HOME, lat=12.5, lng=77.25, address=A)");

    const auto read = VynCoreVYNGeoFence::companion()->serializer()->decode(R"({"label":"HOME"})");
    ASSERT_TRUE(read);
    // Comparing shared pointers compares addresses, so this holds only if decoding returns the one
    // shared HOME object and not an equal copy.
    EXPECT_EQ(read->label(), VynCoreZAddressType::home());
    EXPECT_THAT(VynCoreVYNVehicleType::values(),
                ElementsAre(VynCoreVYNVehicleType::suv(), VynCoreVYNVehicleType::hatchback(),
                            VynCoreVYNVehicleType::sedan()));
}

}  // namespace
}  // namespace vyn
