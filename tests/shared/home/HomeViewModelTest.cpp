/*
 * Follows the state the home view model keeps between calls: the list of removal reasons and the
 * last home reply, which its score blocks and trip row are read from. A successful fetch fills the
 * reply, a failed one clears it before the caller is told, and a removal does not touch it. Canned
 * values are checked in mock mode, where the answer is there as soon as the call returns. The
 * other fetches go to the fixture's server and have to be awaited before the state is read.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <string>
#include <vector>

#include "HomeCallFixture.hpp"
#include "vyncore/VynCoreTripRemovalReason.hpp"
#include "vyncore/VynCoreVYNScoreCategoryType.hpp"
#include "vyncore/VynCoreVYNTripAlertType.hpp"

namespace vyn::test {
namespace {

using ::testing::ElementsAre;

// Holds both blocks and a trip, so that all three getters have something to return after a fetch.
// The scores 64 and 70 differ from each other and from the canned 78 and 67, so a mix-up would
// show.
constexpr const char* kReply = R"({"trip_score":{"score":64,"trip_info":{"id":"t-1","status":"ONGOING"}},
                                   "lifetime_score":{"score":70}})";

class HomeViewModelTest : public HomeCallFixture {};

TEST_F(HomeViewModelTest, ANewViewModelHoldsNoReplyAndOffersSevenReasonsInOrder) {
    VynCoreVYNHomeVM vm;
    EXPECT_FALSE(vm.tripScore());
    EXPECT_FALSE(vm.lifeTimeScore());
    EXPECT_FALSE(vm.tripData());
    // The reason for a falsely detected trip is not among the defaults, though the setter below
    // accepts it.
    EXPECT_THAT(
        vm.reasonList(),
        ElementsAre(VynCoreTripRemovalReason::train(), VynCoreTripRemovalReason::bus(),
                    VynCoreTripRemovalReason::twoWheeler(),
                    VynCoreTripRemovalReason::cabAutoRickshawSimilar(), VynCoreTripRemovalReason::walkRun(),
                    VynCoreTripRemovalReason::metro(), VynCoreTripRemovalReason::someoneElseDriving()));

    // An empty list is kept as it is; it does not bring the defaults back.
    vm.setReasonList({});
    EXPECT_THAT(vm.reasonList(), ::testing::IsEmpty());
    vm.setReasonList({VynCoreTripRemovalReason::appDetectedFalseTrip()});
    EXPECT_THAT(vm.reasonList(), ElementsAre(VynCoreTripRemovalReason::appDetectedFalseTrip()));
    EXPECT_THAT(VynCoreVYNHomeVM().reasonList(), ::testing::SizeIs(7));  // each instance has its own list
}

TEST_F(HomeViewModelTest, TheCannedReplyIsKeptWithAllItsValues) {
    VynCoreVYNHomeVM vm;
    auto answer = std::make_shared<Answer>();
    vm.fetchHomeDetailsCarEnvironment(testing(), std::nullopt, {}, true, recordInto(answer));
    // No waiting is needed, as mock mode calls back before the fetch returns. The ASSERT stops the
    // test here if it did not, before the getters are dereferenced.
    ASSERT_EQ(answer->calls, 1);
    EXPECT_FALSE(answer->error);

    const auto good = VynCoreVYNScoreCategoryType::good();
    const auto bad = VynCoreVYNScoreCategoryType::bad();
    const auto average = VynCoreVYNScoreCategoryType::average();
    const auto score = vm.tripScore();
    ASSERT_TRUE(score);
    EXPECT_EQ(score->score(), 78);
    EXPECT_EQ(score->category(), good);
    EXPECT_FALSE(score->status());
    EXPECT_FALSE(score->showStopTripButton());
    std::vector<std::string> bands;
    const auto rankScale = score->rankScale();
    ASSERT_TRUE(rankScale);
    // The printed form covers all three fields of a band, so one comparison checks order and
    // contents together. Neighbouring bands share their limit: 20 ends the first and starts the
    // second.
    for (const auto& band : *rankScale) {
        bands.push_back(band->description());
    }
    EXPECT_THAT(bands, ElementsAre("VYNTripRankScaleVO(low=0, high=20, category=BAD)",
                                   "VYNTripRankScaleVO(low=20, high=80, category=AVERAGE)",
                                   "VYNTripRankScaleVO(low=80, high=100, category=GOOD)"));
    const auto alerts = *score->alerts();
    ASSERT_EQ(alerts.size(), 2U);
    EXPECT_EQ(alerts[0]->name(), "Quick Acceleration");
    EXPECT_EQ(alerts[0]->count(), 1);
    EXPECT_EQ(alerts[1]->name(), "Harsh Braking");
    EXPECT_EQ(alerts[1]->count(), 3);
    EXPECT_EQ(alerts[1]->category(), "AVERAGE");
    EXPECT_EQ(alerts[1]->alertType(), VynCoreVYNTripAlertType::overspeeding());
    EXPECT_THAT(*score->carouselTexts(),
                ElementsAre("You were better than 91% users of your city", "Keep it up", "Drive safe"));
    EXPECT_EQ(score->tripInfo()->driverScore(), "91");
    // The trip row takes its id from the trip inside the score block.
    EXPECT_EQ(vm.tripData()->id(), "8d3c2f5e-4b1a-4e6f-9a7d-2c5b8e1f0a93");

    const auto lifetime = vm.lifeTimeScore();
    ASSERT_TRUE(lifetime);
    EXPECT_EQ(lifetime->score(), 67);
    EXPECT_EQ(lifetime->scoreSubtitle(), "ROCKSTAR");
    EXPECT_EQ(lifetime->disclaimer(), "Lifetime score is average of all your past trips scores");
    EXPECT_EQ(lifetime->title(), "Your last 10 Trips Performance");
    EXPECT_EQ(lifetime->weekScore(), 90);
    EXPECT_EQ(lifetime->kms(), "50000");
    EXPECT_EQ(lifetime->trips(), "4");
    const auto tips = *lifetime->performanceTips();
    ASSERT_EQ(tips.size(), 3U);
    EXPECT_EQ(tips[0]->alertType(), VynCoreVYNTripAlertType::drivesafely());
    EXPECT_EQ(tips[0]->category(), good);
    EXPECT_EQ(tips[0]->title(), "Brake slowly and gently");
    // With the underscore this is the tip's own text from the reply; `description()` is the name
    // the exported objects use for their printed form.
    EXPECT_EQ(tips[0]->description_(), "You hard brake 40% of the time");
    EXPECT_EQ(tips[1]->category(), bad);
    // The escape is the curly apostrophe, so a text with a straight one would not match.
    EXPECT_EQ(tips[1]->title(), "Accelerate steady, don\u2019t let it roar");
    EXPECT_EQ(tips[2]->alertType(), VynCoreVYNTripAlertType::rapidacc());
    EXPECT_EQ(tips[2]->category(), average);
}

// A reply that makes the fetch fail, and the message the caller must then see.
struct FailedFetch {
    const char* what;
    LoopbackReply reply;
    const char* message;
};

TEST_F(HomeViewModelTest, AFailedFetchClearsTheKeptReplyBeforeItsCompletionRuns) {
    // Three ways to fail: the server refuses, it answers with success but an unreadable body, or
    // the connection drops. The server's message is used in the first case; the other two get
    // fixed texts that tell a bad answer from a missing connection.
    const std::vector<FailedFetch> failures = {
        {"error reply", LoopbackReply::json(R"({"msg":"Down for maintenance"})", 503),
         "Down for maintenance"},
        {"reply that does not decode", LoopbackReply::json(R"({"trip_score":{"score":78.5}})"),
         "Something went wrong. Please try again later."},
        {"no reply", LoopbackReply::dropped(),
         "Please check if your wi-fi or mobile data is turned on. Once connected, try again!"},
    };
    // One view model serves all rounds, so each round also shows that a good fetch works again
    // after a failed one.
    VynCoreVYNHomeVM vm;
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.what);
        server.on("GET", "/home", LoopbackReply::json(kReply));
        EXPECT_FALSE(fetch(vm).error);
        // Makes sure there is something to clear; on an empty view model the checks below would
        // prove nothing.
        ASSERT_TRUE(vm.tripScore());

        server.on("GET", "/home", failure.reply);
        auto answer = std::make_shared<Answer>();
        bool clearedBeforeCompletion = false;
        vm.fetchHomeDetailsCarEnvironment(
            testing(), std::nullopt, {}, false,
            [&vm, &clearedBeforeCompletion, record = recordInto(answer)](auto error) {
                // Looked up inside the completion, because a check after the wait could not tell
                // whether clearing came before or after the callback.
                clearedBeforeCompletion = !vm.tripScore() && !vm.lifeTimeScore() && !vm.tripData();
                record(std::move(error));
            });
        EXPECT_TRUE(vm.tripScore());  // the old reply stays readable while the fetch is under way
        await(*answer);
        ASSERT_TRUE(answer->error);
        EXPECT_EQ(answer->error->msg(), failure.message);
        EXPECT_TRUE(clearedBeforeCompletion);
        EXPECT_FALSE(vm.tripScore());
    }
}

TEST_F(HomeViewModelTest, TheTripRowComesFromTheTripOfTheScoreBlockAndIsNewAtEveryRead) {
    VynCoreVYNHomeVM vm;
    server.on("GET", "/home", LoopbackReply::json(R"({"trip_score":{"score":64}})"));
    fetch(vm);
    // A score block without `trip_info` is still a score; only the trip row is missing.
    EXPECT_TRUE(vm.tripScore());
    EXPECT_FALSE(vm.tripData());

    server.on("GET", "/home", LoopbackReply::json(kReply));
    fetch(vm);
    const auto first = vm.tripData();
    const auto second = vm.tripData();
    ASSERT_TRUE(first && second);
    // Every read builds a new object, so rows must be compared with `isEqual` and not by pointer.
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->isEqual(second));
    EXPECT_EQ(first->id(), "t-1");
    // The sub-header shows the trip's status text.
    EXPECT_EQ(first->subHeader(), "ONGOING");

    // A removal leaves the kept reply as it was, whatever its outcome.
    server.on("DELETE", "/trips/t-1", LoopbackReply::json(R"({"msg":"Already removed"})", 410));
    auto removal = std::make_shared<Answer>();
    vm.removeTripTripId("t-1", VynCoreTripRemovalReason::metro(), testing(), false, recordInto(removal));
    await(*removal);
    ASSERT_TRUE(removal->error);
    EXPECT_EQ(removal->error->msg(), "Already removed");
    EXPECT_EQ(vm.tripScore()->score(), 64);
    EXPECT_EQ(vm.lifeTimeScore()->score(), 70);
}

TEST_F(HomeViewModelTest, AFetchOutlivingItsViewModelStillAnswers) {
    // The 50 ms delay keeps the reply outstanding while the view model is released below.
    server.on("GET", "/home", LoopbackReply::json(kReply).after(std::chrono::milliseconds(50)));
    auto vm = std::make_shared<VynCoreVYNHomeVM>();
    auto answer = std::make_shared<Answer>();
    vm->fetchHomeDetailsCarEnvironment(testing(), std::nullopt, {}, false, recordInto(answer));
    // Gives up the test's only reference right after the start. The call may not depend on the
    // view model still existing, and `answer` stays valid because the completion is recorded into
    // a shared object.
    vm.reset();
    await(*answer);
    EXPECT_FALSE(answer->error);
}

}  // namespace
}  // namespace vyn::test
