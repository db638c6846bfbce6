/*
 * Covers the batch upload of stored points, first the grouping into a body alone, then the
 * uploader over a real store file and a loopback server. An upload reads up to count unprocessed
 * points, posts them grouped by trip, runs the completion, marks the sent points whose timestamps
 * the reply lists, and deletes processed ones. Recording a point launches a task, so tests drain
 * the queue before they upload. isUploadInFlight stays true until the deletion is done, which
 * makes it the signal to wait for before looking at the store.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "ModuleValues.hpp"
#include "VYNStorage.hpp"
#include "shared/database/StoreFile.hpp"
#include "shared/trip/TripTestSupport.hpp"
#include "support/LoopbackServer.hpp"
#include "trip/uploader/VYNTripUploader.hpp"

namespace vyn {
namespace {

using test::kTimeout;

using test::LoopbackReply;
using test::runLaunchedTasks;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(TripUploadGroupingTest, PointsAreGroupedPerTripInOrderOfFirstOccurrenceAndAppliedByKind) {
    // Trips A and B are interleaved so that grouping can't rely on neighbouring rows. A comes
    // first because row 1 is its own.
    const auto body = VYNTripUploaderApiVM::makeUploadBody({
        {1, "A", 1, 1, 100.0, 0, "LOCATION"},
        {2, "B", 2, 2, 200.0, 0, "START_TRIP"},
        {3, "A", 3, 3, 300.0, 0, "GPS_OFF"},
        {4, "B", 4, 4, 400.0, 0, "END_TRIP"},
        {5, "A", 5, 5, 500.0, 0, "GPS_ON"},
        {6, "B", 6, 6, 600.0, 0, "END_TRIP"},
        {7, "A", 7, 7, 700.0, 0, "SOMETHING_NEW"},
        {8, "A", 8, 8, 800.0, 0, "FALSE_TRIP"},
    });
    ASSERT_TRUE(body.trips);
    EXPECT_EQ(body.body, "");
    ASSERT_EQ(body.trips->size(), 2U);
    const auto& a = body.trips->at(0);
    const auto& b = body.trips->at(1);
    // For A, GPS_OFF at 300 and GPS_ON at 500 become states false and true, and FALSE_TRIP gives
    // 800. The unknown kind at 700 is kept as a sample beside the location at 100.
    EXPECT_EQ(a, (TripDataVO{"A", std::nullopt, std::nullopt, 800,
                             std::vector{GPSStateVO{300, false}, GPSStateVO{500, true}},
                             std::vector{EventDataVO{100, 1.0, 1.0}, EventDataVO{700, 7.0, 7.0}}}));
    // A later end replaces the earlier one; a trip with no GPS change or sample still carries both lists.
    EXPECT_EQ(
        b, (TripDataVO{"B", 600, 200, std::nullopt, std::vector<GPSStateVO>{}, std::vector<EventDataVO>{}}));
}

// A store, the uploader over a repository of its own, and the loopback server standing in for the scoring
// server.
class TripUploaderTest : public ::testing::Test {
protected:
    // Zero calls means that the completion has not run, which some uploads end with, so an absent
    // error alone does not prove success.
    struct Outcome {
        int calls = 0;
        std::optional<VYNError> error;
    };

    void SetUp() override {
        setBaseUrl(VYNEnvironment::TESTING, server.baseUrl());
        VYNStorage().setAuthToken("");
        test::capturedLog().clear();
    }

    // Nothing a test launched may run into the next one.
    void TearDown() override { runLaunchedTasks(); }

    std::shared_ptr<Outcome> upload(std::int32_t count, bool isMock = false) {
        // Shared with the completion, which can run long after this method has returned.
        auto outcome = std::make_shared<Outcome>();
        uploader.uploadTripPoints(count, VYNEnvironment::TESTING, isMock,
                                  [outcome](std::optional<VYNError> error) {
                                      ++outcome->calls;
                                      outcome->error = std::move(error);
                                  });
        return outcome;
    }

    // One upload to its very end: reply handled, marking and deletion done.
    Outcome uploadToEnd(std::int32_t count, bool isMock = false) {
        auto outcome = upload(count, isMock);
        // Waits on the in-flight flag and not on the completion, since an upload with nothing to
        // send ends without calling it.
        EXPECT_TRUE(RunLoop::main().runUntil([&] { return !uploader.isUploadInFlight(); }, kTimeout));
        runLaunchedTasks();
        return *outcome;
    }

    // One number serves as both latitude and longitude, which is enough to tell points apart.
    void record(const std::string& trip, double lat, std::int64_t time) {
        repository->addTripPoint(trip, lat, lat, time);
    }

    std::vector<std::string> storedTimes() const {
        std::vector<std::string> times;
        // Ids rise with insertion, so this is recording order. The column holds reals, so a time
        // of 1000 reads back as "1000.0".
        for (const auto& row : file.rows("SELECT timestamp FROM tripPoint ORDER BY id")) {
            times.push_back(*row[0]);
        }
        return times;
    }

    // The upload bodies the server received, decoded.
    std::vector<UploadableTripDataVO> bodies() const {
        std::vector<UploadableTripDataVO> received;
        for (const auto& request : server.requests()) {
            auto body = json().decode<UploadableTripDataVO>(request.body);
            EXPECT_TRUE(body.ok()) << request.body;
            // A body that can't be decoded fails the test and is left out, so later indexes would
            // no longer match the request numbers.
            if (body.ok()) {
                received.push_back(*body);
            }
        }
        return received;
    }

    // The order of these members matters: the repository needs the file, and the uploader needs
    // the repository.
    test::LoopbackServer server;
    test::StoreFile file;
    std::shared_ptr<VYNTripRepository> repository = std::make_shared<VYNTripRepository>(file.db());
    VYNTripUploader uploader{repository};
};

TEST_F(TripUploaderTest, EachReplyMarksAndDeletesOnlyTheSentPointsItLists) {
    const struct {
        const char* name;
        LoopbackReply reply;
        std::vector<std::string> remaining;
        std::optional<std::string> errorCode;
    } cases[] = {
        {"all listed", LoopbackReply::json(R"({"status":1,"data":[1000,2000,3000]})"), {}, std::nullopt},
        {"some listed", LoopbackReply::json(R"({"data":[2000]})"), {"1000.0", "3000.0"}, std::nullopt},
        {"no data",
         LoopbackReply::json(R"({"status":1,"msg":"ok"})"),
         {"1000.0", "2000.0", "3000.0"},
         std::nullopt},
        {"empty data", LoopbackReply::json(R"({"data":[]})"), {"1000.0", "2000.0", "3000.0"}, std::nullopt},
        {"unknown times",
         LoopbackReply::json(R"({"data":[999,1001]})"),
         {"1000.0", "2000.0", "3000.0"},
         std::nullopt},
        {"server error",
         LoopbackReply::json(R"({"status":0,"msg":"boom","error_code":"77"})", 500),
         {"1000.0", "2000.0", "3000.0"},
         "77"},
        {"undecodable", LoopbackReply::json("<html>", 200), {"1000.0", "2000.0", "3000.0"}, std::nullopt},
        {"dropped", LoopbackReply::dropped(), {"1000.0", "2000.0", "3000.0"}, "-1009"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh store and uploader for each case, so points left by one don't join the next
        // upload. The server is shared, and its reply for the route is set anew each time.
        test::StoreFile store;
        auto ownRepository = std::make_shared<VYNTripRepository>(store.db());
        VYNTripUploader own(ownRepository);
        ownRepository->addTripPoint("A", 1, 1, 1000);
        ownRepository->addTripPoint("B", 2, 2, 2000);
        ownRepository->addTripPoint("A", 3, 3, 3000);
        runLaunchedTasks();
        server.on("POST", "/trips", c.reply);

        int calls = 0;
        std::optional<VYNError> error;
        own.uploadTripPoints(10, VYNEnvironment::TESTING, false, [&](std::optional<VYNError> e) {
            ++calls;
            error = std::move(e);
        });
        ASSERT_TRUE(RunLoop::main().runUntil([&] { return !own.isUploadInFlight(); }, kTimeout));
        runLaunchedTasks();

        std::vector<std::string> remaining;
        for (const auto& row : store.rows("SELECT timestamp FROM tripPoint ORDER BY id")) {
            remaining.push_back(*row[0]);
        }
        EXPECT_EQ(remaining, c.remaining);
        EXPECT_EQ(calls, 1);
        // This case expects an error but has no code in the table, so it is told apart by name and
        // checked by its title.
        const bool undecodable = std::string(c.name) == "undecodable";
        EXPECT_EQ(error.has_value(), c.errorCode.has_value() || undecodable);
        if (error && c.errorCode) {
            EXPECT_EQ(error->errorCode, c.errorCode);
        }
        if (undecodable && error) {
            EXPECT_EQ(error->title, "Oops!");
        }
    }
}

TEST_F(TripUploaderTest, NothingPendingWritesTwoLinesSendsNothingAndLeavesTheNextUploadFree) {
    for (std::int32_t count : {10, 0}) {
        test::capturedLog().clear();
        auto outcome = upload(count);
        runLaunchedTasks();
        // With nothing to send the completion is not called at all, so a caller can't wait for it.
        // The flag is cleared all the same.
        EXPECT_EQ(outcome->calls, 0);
        EXPECT_FALSE(uploader.isUploadInFlight());
        EXPECT_THAT(test::loggedLines(R"({"body":"","trips":[]})"), ::testing::SizeIs(1));
        EXPECT_THAT(test::loggedLines("No trip data to upload at this point of time."), ::testing::SizeIs(1));
        record("A", 1, 1000);  // count 0 reads nothing even with a point stored
        runLaunchedTasks();
    }
    EXPECT_EQ(server.requestCount(), 0U);
}

TEST_F(TripUploaderTest, PointsOfTheSameMillisecondAreNotDeletedUnsent) {
    record("A", 1, 5000);
    record("B", 2, 5000);
    runLaunchedTasks();
    // The reply names a time, not a trip, so 5000 fits both rows. Marking must go by the points
    // that were sent.
    server.on("POST", "/trips", LoopbackReply::json(R"({"data":[5000]})"));

    // A count of 1 sends A's point alone; B's goes out with the second upload.
    EXPECT_FALSE(uploadToEnd(1).error);
    EXPECT_THAT(storedTimes(), ElementsAre("5000.0"));  // the unsent twin stays
    EXPECT_FALSE(uploadToEnd(1).error);
    EXPECT_THAT(storedTimes(), IsEmpty());

    const auto sent = bodies();
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0].trips->at(0).id, "A");
    EXPECT_EQ(sent[1].trips->at(0).id, "B");
}

TEST_F(TripUploaderTest, AListedTimestampThatTwoSentPointsShareMarksBoth) {
    record("A", 1, 5000);
    record("B", 2, 5000);
    record("B", 3, 6000);
    runLaunchedTasks();
    server.on("POST", "/trips", LoopbackReply::json(R"({"data":[5000]})"));

    // All three points are sent. The single 5000 in the reply covers A's point and B's, while 6000
    // is not listed and stays.
    uploadToEnd(10);
    EXPECT_THAT(storedTimes(), ElementsAre("6000.0"));
}

TEST_F(TripUploaderTest, MockModeSendsNothingMarksNothingAndStillDeletesProcessedPoints) {
    record("A", 1, 1000);
    record("A", 2, 2000);
    // Leaves 2000 as the one pending point, with 1000 processed but still stored.
    repository->markAsProcessed(1000);
    runLaunchedTasks();

    const auto outcome = uploadToEnd(10, true);
    EXPECT_EQ(outcome.calls, 1);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->title, VYNError::defaultError().title);
    // The deletion step ran, since 1000 is gone. The point at 2000 was read for this upload but
    // not marked, so a later one can send it.
    EXPECT_THAT(storedTimes(), ElementsAre("2000.0"));
    EXPECT_EQ(server.requestCount(), 0U);
}

TEST_F(TripUploaderTest, TheCompletionRunsBeforeTheMarkingAndTheDeletion) {
    record("A", 1, 1000);
    runLaunchedTasks();
    server.on("POST", "/trips", LoopbackReply::json(R"({"data":[1000]})"));

    std::vector<std::string> storedAtCompletion;
    uploader.uploadTripPoints(10, VYNEnvironment::TESTING, false,
                              [&](std::optional<VYNError>) { storedAtCompletion = storedTimes(); });
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return !uploader.isUploadInFlight(); }, kTimeout));
    EXPECT_THAT(storedAtCompletion, ElementsAre("1000.0"));
    // No further drain is needed here: once the flag drops, marking and deletion have already
    // happened.
    EXPECT_THAT(storedTimes(), IsEmpty());
}

TEST_F(TripUploaderTest, AnUploadWhileAnotherIsInFlightDoesNothing) {
    record("A", 1, 1000);
    record("A", 2, 2000);
    runLaunchedTasks();
    server.on("POST", "/trips",
              LoopbackReply::json(R"({"data":[1000]})").after(std::chrono::milliseconds(300)));

    auto first = upload(1);
    // Turned away although the queue has not been drained, so the flag is raised by the call
    // itself and not by the read it launches.
    auto second = upload(1);  // before the first one's read has even run
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return server.requestCount() == 1; }, kTimeout));
    auto third = upload(1);  // while the request is pending
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return !uploader.isUploadInFlight(); }, kTimeout));
    runLaunchedTasks();
    EXPECT_EQ(first->calls, 1);
    // The refused calls are dropped, not queued: their completions don't run, even after the first
    // upload has ended.
    EXPECT_EQ(second->calls + third->calls, 0);
    EXPECT_EQ(server.requestCount(), 1U);

    // The point at 2000 was left by the first upload; sending it now shows that the uploader
    // accepts work again.
    server.on("POST", "/trips", LoopbackReply::json(R"({"data":[2000]})"));
    EXPECT_EQ(uploadToEnd(1).calls, 1);
    EXPECT_THAT(storedTimes(), IsEmpty());
}

TEST_F(TripUploaderTest, ANegativeCountSendsEveryPendingPointInOneBody) {
    // Even numbers go to A and odd ones to B, giving 13 and 12 points at times 1000 to 1024.
    for (int i = 0; i < 25; ++i) {
        record(i % 2 == 0 ? "A" : "B", i, 1000 + i);
    }
    runLaunchedTasks();
    server.on("POST", "/trips", LoopbackReply::json("{}"));

    uploadToEnd(-1);
    const auto sent = bodies();
    ASSERT_EQ(sent.size(), 1U);
    ASSERT_EQ(sent[0].trips->size(), 2U);
    EXPECT_EQ(sent[0].trips->at(0).events->size() + sent[0].trips->at(1).events->size(), 25U);
}

TEST_F(TripUploaderTest, AStartInTheFirstBatchIsNotSentAgainWithTheRestOfItsTrip) {
    // The start is a stored row like any other and counts towards the batch size: a count of 2
    // takes the start and the sample at 2000, leaving 3000 for the second upload.
    repository->addTripEvents("A", 1000, EventType::START_TRIP);
    record("A", 1, 2000);
    record("A", 2, 3000);
    runLaunchedTasks();
    server.on("POST", "/trips", [](const test::RecordedRequest& request) {
        // Accept every time the body holds.
        auto body = json().decode<UploadableTripDataVO>(request.body);
        std::string listed;
        // Gathers start, end and sample times. GPS changes and false-trip times are not gathered,
        // so a test that records those would have to add them or their rows would stay.
        for (const auto& trip : *body->trips) {
            for (auto time : {trip.startTime, trip.endTime}) {
                if (time) {
                    listed += (listed.empty() ? "" : ",") + std::to_string(*time);
                }
            }
            for (const auto& event : *trip.events) {
                listed += (listed.empty() ? "" : ",") + std::to_string(*event.time);
            }
        }
        return LoopbackReply::json(R"({"data":[)" + listed + "]}");
    });

    // The first reply lists 1000 and 2000, so both rows are deleted; the second body holds just
    // the sample at 3000.
    uploadToEnd(2);
    uploadToEnd(2);
    const auto sent = bodies();
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0].trips->at(0).startTime, 1000);
    // The trip appears again under its id but without a start time, because the row that carried
    // it is gone.
    EXPECT_EQ(sent[1].trips->at(0).startTime, std::nullopt);
    EXPECT_EQ(sent[1].trips->at(0).events->size(), 1U);
    EXPECT_THAT(storedTimes(), IsEmpty());
}

TEST_F(TripUploaderTest, AFailedUploadIsSentAgainWholeByTheNextAndDeletedOnlyThen) {
    record("A", 1, 1000);
    record("B", 2, 2000);
    runLaunchedTasks();
    server.on("POST", "/trips", LoopbackReply::json(R"({"msg":"try later"})", 503));
    EXPECT_TRUE(uploadToEnd(10).error);
    // A refused upload marks nothing, so both points are still unprocessed and the next read finds
    // them again.
    EXPECT_EQ(storedTimes().size(), 2U);

    server.on("POST", "/trips", LoopbackReply::json(R"({"data":[1000,2000]})"));
    EXPECT_FALSE(uploadToEnd(10).error);
    const auto sent = bodies();
    ASSERT_EQ(sent.size(), 2U);
    // The whole bodies are compared, so the retry must keep the trips and samples in the same
    // order too.
    EXPECT_EQ(sent[0], sent[1]);
    EXPECT_THAT(storedTimes(), IsEmpty());
}

TEST(TripUploaderFailureTest, AReadThatFailsEndsTheUploadWithoutItsCompletion) {
    test::StoreFile file;
    // This read has to succeed before the version is raised; afterwards the upload's own read
    // fails, before anything could be sent.
    ASSERT_TRUE(file.db()->tripQueries()->selectAll().executeAsList().ok());
    file.run({"PRAGMA user_version = 3"});
    VYNTripUploader uploader(std::make_shared<VYNTripRepository>(file.db()));

    int calls = 0;
    uploader.uploadTripPoints(10, VYNEnvironment::TESTING, false, [&](auto) { ++calls; });
    runLaunchedTasks();
    EXPECT_EQ(calls, 0);
    // The flag must drop on this path too, or every later upload would be turned away as if one
    // were still running.
    EXPECT_FALSE(uploader.isUploadInFlight());
}

}  // namespace
}  // namespace vyn
