/*
 * Checks the object-style faces of the trip code: how they compare and describe themselves, and
 * how they pass work on to a store and a server. The first tests need only objects in memory,
 * later ones run statements over a store file and read it back, and the last takes a trip from
 * recording through upload to deletion. Recording, fetching and uploading involve launched tasks,
 * so those tasks have to be run before results are read.
 */
#include <gmock/gmock.h>

#include "VYNStorage.hpp"
#include "network/environment/VYNEnvironment.hpp"
#include "shared/database/StoreFile.hpp"
#include "shared/trip/TripTestSupport.hpp"
#include "support/LoopbackServer.hpp"
#include "vyncore/VynCoreDIHelper.hpp"
#include "vyncore/VynCoreDatabaseProvider.hpp"
#include "vyncore/VynCoreEventType.hpp"
#include "vyncore/VynCoreTripUploadResponse.hpp"
#include "vyncore/VynCoreVYNTripManager.hpp"
#include "vyncore/VynCoreVYNTripRepository.hpp"
#include "vyncore/VynCoreVYNTripUploader.hpp"
#include "vyncore/VynCoreVynDb.hpp"

namespace vyn {
namespace {

using test::runLaunchedTasks;
using ::testing::ElementsAre;

TEST(TripFacesTest, EventTypeEntriesAreSharedObjectsInDeclarationOrder) {
    std::vector<std::string> names;
    for (const auto& entry : VynCoreEventType::values()) {
        names.push_back(entry->name());
    }
    EXPECT_THAT(names, ElementsAre("LOCATION", "START_TRIP", "END_TRIP", "FALSE_TRIP", "GPS_ON", "GPS_OFF"));
    // Shared pointers compare by address, so this holds only if both calls hand out the same
    // object rather than equal ones.
    EXPECT_EQ(VynCoreEventType::gpsOff(), VynCoreEventType::values().back());
    // Ordinals start at 0, so the second entry in the list above has 1.
    EXPECT_EQ(VynCoreEventType::startTrip()->ordinal(), 1);
    EXPECT_EQ(VynCoreEventType::location()->description(), "LOCATION");
}

TEST(TripFacesTest, RowFacesAreValuesWithCopiesAndNullForAbsentFields) {
    // The fifth and sixth arguments, timestamp and processed, are left absent; the checks below
    // follow them through the getters and the description.
    const auto point =
        std::make_shared<VynCoreTripPoint>(3, "t", 1.5, 2.5, std::nullopt, std::nullopt, "GPS_ON");
    const auto same = point->doCopyId(3, "t", 1.5, 2.5, std::nullopt, std::nullopt, "GPS_ON");
    // same is a separate object with equal fields, so equality has to go by content and the hashes
    // must agree. Turning the timestamp from absent into 7.0 is enough to make two points differ.
    EXPECT_TRUE(point->isEqual(same));
    EXPECT_EQ(point->hash(), same->hash());
    EXPECT_FALSE(point->isEqual(point->doCopyId(3, "t", 1.5, 2.5, 7.0, std::nullopt, "GPS_ON")));
    EXPECT_EQ(point->timestamp(), std::nullopt);
    EXPECT_EQ(point->component6(), std::nullopt);
    EXPECT_THAT(point->description(), ::testing::HasSubstr("\n  timestamp: null\n  processed: null\n"));

    const auto trip = std::make_shared<VynCoreTrip>("a", std::nullopt);
    EXPECT_TRUE(trip->isEqual(trip->doCopyId("a", std::nullopt)));
    // Comparing with a face of another class is allowed and simply gives false.
    EXPECT_FALSE(trip->isEqual(point));
    EXPECT_EQ(trip->description(), "Trip [\n  id: a\n  started_at: null\n]");
}

TEST(TripFacesTest, TheUploadReplyReadsThroughItsCompanionsSerializer) {
    // Both routes to the companion are compared as pointers, so they must lead to one shared
    // object.
    EXPECT_EQ(VynCoreTripUploadResponse::companion(), VynCoreTripUploadResponseCompanion::shared());
    // The status entry is not part of the described reply, and its presence doesn't stop the
    // decode.
    auto reply = VynCoreTripUploadResponse::companion()->serializer()->decode(R"({"status":1,"data":[1,2]})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->data(), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(reply->description(), "TripUploadResponse(data=[1, 2])");
    EXPECT_TRUE(reply->isEqual(reply->doCopyData(std::vector<std::int64_t>{1, 2})));
    // Absent data is described as null, not as an empty list.
    EXPECT_EQ(VynCoreTripUploadResponse(std::nullopt).description(), "TripUploadResponse(data=null)");
}

TEST(TripFacesTest, AStoreObjectOverACallersDriverRunsItsStatementsThere) {
    test::StoreFile file;
    // The store object works on the driver it is given, so the SQL read through file further down
    // sees the same rows without going through the faces.
    auto db = VynCoreVynDb::companion()->invokeDriver(file.driver());
    db->tripQueries()->insertTrip(std::make_shared<VynCoreTrip>("a", "2024-03-05T08:09:00Z"));
    db->tripQueries()->insertTripPointTrip_id("a", 1, 2, 10.0, "LOCATION");
    // Sets processed to 1, which is checked twice below, through the mapper and by a plain SELECT.
    db->tripPointQueries()->markProcessedTrip_id("a", 1);

    auto trips = db->tripQueries()->selectAll()->executeAsList();
    ASSERT_TRUE(trips);
    ASSERT_EQ(trips->size(), 1U);
    EXPECT_EQ(trips->at(0)->started_at(), "2024-03-05T08:09:00Z");
    // The mapper gets the columns of one row and may build a face of its choosing. A VynCoreTrip
    // serves here as a carrier for the results: its id is lat + lon, 1 + 2, which std::to_string
    // writes as 3.000000.
    auto mapped =
        db->tripQueries()
            ->selectAllTripPointsTrip_id("a",
                                         [](std::int64_t, const std::string&, double lat, double lon,
                                            std::optional<double>, std::optional<std::int64_t> processed,
                                            const std::string&) -> std::shared_ptr<VynCoreBase> {
                                             return std::make_shared<VynCoreTrip>(std::to_string(lat + lon),
                                                                                  std::to_string(*processed));
                                         })
            ->executeAsList();
    ASSERT_TRUE(mapped);
    // The mapped list holds base pointers, so the result has to be cast back to the type the
    // mapper built.
    EXPECT_EQ(std::dynamic_pointer_cast<VynCoreTrip>(mapped->at(0))->id(), "3.000000");
    EXPECT_EQ(file.text("SELECT processed FROM tripPoint"), "1");
    EXPECT_EQ(VynCoreVynDb::companion()->Schema()->version(), 2);
}

TEST(TripFacesTest, ProvidersHoldTheirOwnStoreAndTheContainerHasNoRepository) {
    VynCoreDatabaseProvider one;
    VynCoreDatabaseProvider other;
    // Asking one provider twice must give the same object, while a second provider must not share
    // it.
    EXPECT_EQ(one.getVynDatabase(), one.getVynDatabase());
    EXPECT_NE(one.getVynDatabase(), other.getVynDatabase());
    // Callers of the container have to reckon with null here.
    EXPECT_EQ(VynCoreDIHelper().getTripRepository(), nullptr);
}

TEST(TripFacesTest, TheRepositoryFaceHandsOverRowFaces) {
    test::StoreFile file;
    VynCoreVYNTripRepository repository(VynCoreVynDb::companion()->invokeDriver(file.driver()));
    repository.addTripEventsTripId("t", 5, VynCoreEventType::gpsOn());
    std::vector<std::shared_ptr<VynCoreTripPoint>> points;
    repository.getUnprocessedTripPointsCount(10, [&](auto fetched) { points = std::move(fetched); });
    // The callback arrives through a launched task, so points may be read only after this.
    runLaunchedTasks();
    ASSERT_EQ(points.size(), 1U);
    EXPECT_EQ(points[0]->eventType(), "GPS_ON");
    // The time goes in as the whole number 5 and is handed back as a double.
    EXPECT_EQ(points[0]->timestamp(), 5.0);
}

// The road of a trip through the two faces the app layer uses: recorded, uploaded, accepted, deleted.
TEST(TripFacesTest, ARecordedTripReachesTheServerAndLeavesTheStore) {
    test::LoopbackServer server;
    setBaseUrl(VYNEnvironment::TESTING, server.baseUrl());
    VYNStorage().setAuthToken("");
    server.on("POST", "/trips", [](const test::RecordedRequest& request) {
        // Accept every time in the body.
        std::string listed;
        // Looks for the tail of a key rather than a full one, so start_time, end_time and other
        // keys ending in time are all found.
        for (std::size_t at = request.body.find("time\":"); at != std::string::npos;
             at = request.body.find("time\":", at + 1)) {
            // The pattern is six characters long, so at + 6 is the first digit of the value, which
            // runs to the next comma or closing brace. A body with end_time 4 and start_time 1
            // would give the list 4,1.
            const auto start = at + 6;
            listed += (listed.empty() ? "" : ",") +
                      request.body.substr(start, request.body.find_first_of(",}", start) - start);
        }
        return test::LoopbackReply::json(R"({"data":[)" + listed + "]}");
    });
    const auto environment = VynCoreVYNEnvironment::testing();

    VynCoreVYNTripManager manager;
    std::vector<std::shared_ptr<VynCoreVYNError>> completions;
    // Start, stop and upload report to the same collector, so three null entries mean that each of
    // them answered once and without an error.
    auto collect = [&](std::shared_ptr<VynCoreVYNError> error) { completions.push_back(std::move(error)); };
    {
        // The virtual clock is limited to this block, because the upload after it waits on the
        // real run loop. Recording starts at 1700000000000; three steps of a second for the
        // locations and one more before the stop put the end at 1700000004000.
        test::ScopedVirtualClock clock(test::epochMilliseconds(1700000000000));
        manager.startTripEnvironment(environment, false, collect);
        for (int i = 1; i <= 3; ++i) {
            clock->advanceBy(std::chrono::seconds(1));
            manager.onNewLocationLat(52.5 + i * 0.001, 13.4);
        }
        clock->advanceBy(std::chrono::seconds(1));
        manager.stopCurrentTripEnvironment(environment, false, collect);
    }
    EXPECT_FALSE(manager.isTripInSession());

    VynCoreVYNTripUploader uploader;
    uploader.uploadTripPointsNumberOfTripPoints(10, environment, false, collect);
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return completions.size() == 3; }, std::chrono::seconds(20)));
    // Lets tasks that are still pending finish, so that the next upload finds the store in its
    // final state.
    runLaunchedTasks();
    EXPECT_THAT(completions, ElementsAre(nullptr, nullptr, nullptr));
    ASSERT_EQ(server.requestCount(), 1U);
    EXPECT_THAT(server.lastRequest()->body,
                ::testing::HasSubstr(R"("end_time":1700000004000,"start_time":1700000000000)"));

    // This second upload is what proves the deletion: points left in the store would cause another
    // request and a fourth completion.
    uploader.uploadTripPointsNumberOfTripPoints(10, environment, false,
                                                collect);  // nothing left: no request, no completion
    runLaunchedTasks();
    EXPECT_EQ(server.requestCount(), 1U);
    EXPECT_EQ(completions.size(), 3U);
}

}  // namespace
}  // namespace vyn
