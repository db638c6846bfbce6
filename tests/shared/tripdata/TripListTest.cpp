/*
 * Drives the trip list view model against a loopback HTTP server and checks the rows, errors,
 * notifications and requests that result. A test scripts a route, calls the view model, waits for
 * the callback and then reads the rows through listData(). The view model refills one list object
 * in place, so a handle taken before a fetch shows its result. A decoded reply replaces the rows,
 * while a failed fetch or a removal leaves them alone.
 */
#include <gmock/gmock.h>

#include "ServerFixture.hpp"
#include "vyncore/VynCoreKLPTripData.hpp"
#include "vyncore/VynCoreTripRemovalReason.hpp"
#include "vyncore/VynCoreVYNTripVM.hpp"

namespace vyn {
namespace {

using test::LoopbackReply;
using ::testing::ElementsAre;

class TripListTest : public test::ServerFixture {
protected:
    // Runs one live fetch to its end and returns the recorded outcome. The mock flag is false, so
    // the callback comes later and await() has to run before anything reads the error or the rows.
    std::shared_ptr<Answer> fetch() {
        auto answer = std::make_shared<Answer>();
        vm->fetchListCarEnvironment(testing(), false, record(answer));
        EXPECT_EQ(answer->calls, 0);  // never inside the call
        await(*answer);
        return answer;
    }

    std::vector<std::string> rowIds() const {
        std::vector<std::string> ids;
        const auto rows = vm->listData();
        for (std::size_t i = 0; i < rows->count(); ++i) {
            ids.push_back(rows->objectAtIndex(i)->id().value_or("<none>"));
        }
        return ids;
    }

    std::shared_ptr<VynCoreVYNTripVM> vm = std::make_shared<VynCoreVYNTripVM>();
};

TEST_F(TripListTest, FetchKeepsOneRowPerTripInReplyOrderAndRefillsTheSameList) {
    server.on("GET", "/trips", LoopbackReply::json(R"({"data":[
        {"id":"t1","start_time":1700000000000,"end_time":1700003600000,"score":"91","category":"GOOD",
         "status":"DONE","is_scored":true},
        {"id":"t2","start_time":1700000000000,"end_time":1700003600000,"status":"ONGOING"},
        {},
        {"id":"t1","start_time":1700000000000,"end_time":1700003600000,"score":"91","category":"GOOD",
         "status":"DONE","is_scored":true}]})"));
    // Taken before the fetch: a view model that swapped in a new list would leave this handle at 0
    // rows.
    const auto heldList = vm->listData();
    EXPECT_EQ(heldList->count(), 0U);

    EXPECT_FALSE(fetch()->error);

    ASSERT_EQ(heldList->count(), 4U);  // duplicates kept, the caller's handle sees them
    const auto first = heldList->objectAtIndex(0);
    EXPECT_EQ(first->description(),
              "KLPTripData(id=t1, header=14 Nov\u201823, 10:13 PM, subHeader=14 Nov\u201823, 11:13 PM, "
              "driverScore=91, category=GOOD, isScored=true)");
    EXPECT_EQ(first->category(), VynCoreVYNScoreCategoryType::good());
    // This trip has an end_time too, but its ONGOING status takes the place of the formatted end.
    EXPECT_EQ(heldList->objectAtIndex(1)->subHeader(), "ONGOING");
    EXPECT_EQ(heldList->objectAtIndex(2)->description(),
              "KLPTripData(id=null, header=null, subHeader=null, driverScore=null, category=null, "
              "isScored=null)");
    EXPECT_TRUE(heldList->objectAtIndex(3)->isEqual(first));

    const auto request = server.lastRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "GET");
    EXPECT_EQ(request->path, "/trips");
    EXPECT_EQ(request->header("auth-token"), "token-1");
    EXPECT_EQ(request->header("platform"), "iOS");
    EXPECT_EQ(request->queryValue("merchant_id"), "merchant-1");
    EXPECT_EQ(request->queryValue("version"), "2");
    // The total catches a parameter added or lost besides the two checked by name.
    EXPECT_EQ(request->query.size(), 6U);
    EXPECT_THAT(notificationNames(), ElementsAre("KLP_API_RESPONSE"));
    EXPECT_EQ(userInfoText(0, "httpMethod"), "ZGET");
    EXPECT_EQ(userInfoText(0, "url"), server.url("/trips"));

    // Going from 4 rows to 1 shows that a fetch replaces the old rows; appending would give 5.
    server.on("GET", "/trips", LoopbackReply::json(R"({"data":[{"id":"t9"}]})"));
    EXPECT_FALSE(fetch()->error);
    EXPECT_THAT(rowIds(), ElementsAre("t9"));
    EXPECT_EQ(heldList->count(), 1U);
}

TEST_F(TripListTest, RepliesWithoutTripsEmptyTheList) {
    for (const char* body : {R"({"data":[]})", "{}", R"({"data":null})", R"({"list":[{"id":"x"}]})"}) {
        // Every round starts with one row, so a count of 0 afterwards means the reply cleared it.
        server.on("GET", "/trips", LoopbackReply::json(R"({"data":[{"id":"old"}]})"));
        fetch();
        server.on("GET", "/trips", LoopbackReply::json(body));
        EXPECT_FALSE(fetch()->error) << body;
        EXPECT_EQ(vm->listData()->count(), 0U) << body;
    }
}

TEST_F(TripListTest, AFailedFetchKeepsTheRowsAndHandsOverTheError) {
    for (const auto& failure : failures()) {
        server.on("GET", "/trips", LoopbackReply::json(R"({"data":[{"id":"kept"}]})"));
        fetch();
        // Drops the notification of the seeding fetch, so that the ones left to check belong to
        // the failing fetch.
        notifications.clear();
        server.on("GET", "/trips", failure.reply);

        expectFailed(*fetch(), failure);
        EXPECT_THAT(rowIds(), ElementsAre("kept")) << failure.name;
    }
}

TEST_F(TripListTest, TheUndecodableSuccessBodyStillReachesTheHost) {
    // Valid JSON with status 200, but data is a string where a list is expected, so the failure
    // comes from decoding and not from the transport.
    server.on("GET", "/trips", LoopbackReply::json(R"({"data":"none"})"));
    const auto answer = fetch();
    ASSERT_TRUE(answer->error);
    EXPECT_EQ(answer->error->title(), "Oops!");
    ASSERT_EQ(notifications.size(), 1U);
    EXPECT_EQ(userInfoText(0, "successResponse"), R"({"data":"none"})");
}

TEST_F(TripListTest, MockModeAnswersBeforeReturningAndSendsNothing) {
    auto fetched = std::make_shared<Answer>();
    vm->fetchListCarEnvironment(testing(), true, record(fetched));
    EXPECT_EQ(fetched->calls, 1);
    EXPECT_FALSE(fetched->error);
    EXPECT_EQ(vm->listData()->count(), 0U);  // the canned trips stand under "list", not "data"

    auto removed = std::make_shared<Answer>();
    vm->removeTripTripId("t1", *VynCoreTripRemovalReason::bus(), testing(), true, record(removed));
    // The mocked removal also answers at once, but with an error, unlike the mocked fetch above.
    EXPECT_EQ(removed->calls, 1);
    ASSERT_TRUE(removed->error);
    EXPECT_EQ(removed->error->msg(), "Something went wrong. Please try again later.");
    EXPECT_EQ(server.requestCount(), 0U);
    EXPECT_TRUE(notifications.empty());
}

TEST_F(TripListTest, RemovingATripSendsTheReasonAndLeavesItsRowUntilTheNextFetch) {
    server.on("GET", "/trips", LoopbackReply::json(R"({"data":[{"id":"a b"}]})"));
    fetch();
    // The route is keyed by the decoded path, with a plain blank, while the recorded target
    // further down keeps the escaped form %20.
    server.on("DELETE", "/trips/a b", LoopbackReply::json(R"({"status":200,"msg":"removed"})"));

    auto removed = std::make_shared<Answer>();
    vm->removeTripTripId("a b", *VynCoreTripRemovalReason::walkRun(), testing(), false, record(removed));
    await(*removed);

    EXPECT_FALSE(removed->error);
    const auto request = server.lastRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "DELETE");
    EXPECT_EQ(request->target.substr(0, request->target.find('?')), "/trips/a%20b");
    EXPECT_EQ(request->body, R"({"body":"","actual_trip_type":"WALK_RUN"})");
    EXPECT_THAT(rowIds(), ElementsAre("a b"));
}

TEST_F(TripListTest, ASetListIsTheOneLaterFetchesFill) {
    VynCoreMutableArray<VynCoreKLPTripData> mine;
    mine.addObject(
        VynCoreKLPTripData("own", std::nullopt, std::nullopt, std::nullopt, nullptr, std::nullopt));
    vm->setListData(mine);
    EXPECT_EQ(vm->listData()->objectAtIndex(0)->id(), "own");

    server.on("GET", "/trips", LoopbackReply::json(R"({"data":[{"id":"t1"},{"id":"t2"}]})"));
    fetch();
    // The fetch put its two rows into the array the test still holds, in place of "own".
    EXPECT_EQ(mine.count(), 2U);

    // A row read from the list is the list's own row.
    vm->listData()->objectAtIndex(1)->setDriverScore("55");
    EXPECT_EQ(mine.objectAtIndex(1)->driverScore(), "55");
}

}  // namespace
}  // namespace vyn
