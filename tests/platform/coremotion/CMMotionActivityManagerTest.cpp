/*
 * Checks when activity handlers are called as permission, availability and the handler itself
 * change. Tests feed activities to the shared MotionDevice, start updates on the main queue and
 * drain the main run loop before looking at what was recorded. Starting reports the current
 * activity first, or nil when it is unknown, and later deliveries follow. Since reports wait for
 * the run loop, stopping or replacing a handler before it runs also affects reports already
 * queued.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "coremotion/CMMotionActivityManager.hpp"
#include "coremotion/MotionDevice.hpp"
#include "dispatch/RunLoop.hpp"

namespace vyn {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The start date is fixed, so the description checked in the last test comes out the same on each
// run.
CMMotionActivity walking() {
    return CMMotionActivity({.walking = true}, CMMotionActivityConfidence::medium,
                            Date(Clock::time_point(1'700'000'000s)));
}

CMMotionActivity automotive() {
    return CMMotionActivity({.automotive = true}, CMMotionActivityConfidence::high,
                            Date(Clock::time_point(1'700'000'000s)));
}

// What a handler saw: "walking", "automotive", "nil" or "other".
std::string label(const std::optional<CMMotionActivity>& activity) {
    if (!activity) {
        return "nil";
    }
    return activity->automotive() ? "automotive" : activity->walking() ? "walking" : "other";
}

class CMMotionActivityManagerTest : public testing::Test {
protected:
    void SetUp() override {
        VirtualClock::install(Clock::time_point(1'700'000'000s));
        device().reset();
    }
    void TearDown() override {
        // Runs queued work before the device is reset, so that it cannot reach the next test.
        ASSERT_TRUE(RunLoop::main().runUntilIdle());
        device().reset();
        Clock::install(nullptr);
    }

    static MotionDevice& device() { return MotionDevice::shared(); }

    // The handler keeps a reference to the vector, so the vector must outlive each call. Tests
    // therefore drain the run loop before their vectors go out of scope.
    CMMotionActivityHandler recordInto(std::vector<std::string>& seen) {
        return [&seen](const std::optional<CMMotionActivity>& activity) { seen.push_back(label(activity)); };
    }

    // Built together with the fixture, before SetUp installs the clock and resets the device.
    std::shared_ptr<CMMotionActivityManager> manager_ = CMMotionActivityManager::create();
};

TEST_F(CMMotionActivityManagerTest, PromptAnswersSetTheStatusAndAGrantDeliversAFirstUpdate) {
    struct Case {
        const char* name;
        bool granted;
        std::optional<CMMotionActivity> current;
        CMAuthorizationStatus status;
        std::vector<std::string> seen;
    };
    const std::vector<Case> cases = {
        {"granted with a known activity", true, walking(), CMAuthorizationStatus::authorized, {"walking"}},
        {"granted before any activity", true, std::nullopt, CMAuthorizationStatus::authorized, {"nil"}},
        {"denied", false, walking(), CMAuthorizationStatus::denied, {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Forgets the answer and prompt handler of the previous case; a status already decided
        // would suppress the prompt.
        device().reset();
        // Sets the activity the device knows before updates start; nullopt stands for none known
        // yet.
        device().deliver(testCase.current);
        int prompts = 0;
        MotionDevice::Answer answer;
        // Stores the reply function, so both starts happen while the prompt is still unanswered.
        device().setPromptHandler([&](MotionDevice::Answer reply) {
            ++prompts;
            answer = std::move(reply);
        });
        std::vector<std::string> seen;

        manager_->startActivityUpdates(DispatchQueue::main(), recordInto(seen));
        // The second start joins the open prompt instead of raising another, and its handler
        // replaces the first. After a grant the expected list therefore holds one entry, not two.
        manager_->startActivityUpdates(DispatchQueue::main(), recordInto(seen));
        ASSERT_TRUE(RunLoop::main().runUntilIdle());
        EXPECT_EQ(prompts, 1);
        EXPECT_THAT(seen, IsEmpty()) << "nothing before the answer";
        EXPECT_EQ(CMMotionActivityManager::authorizationStatus(), CMAuthorizationStatus::notDetermined);

        answer(testCase.granted);
        ASSERT_TRUE(RunLoop::main().runUntilIdle());
        EXPECT_EQ(CMMotionActivityManager::authorizationStatus(), testCase.status);
        EXPECT_EQ(seen, testCase.seen);
        // Ends updates before this round's vector, which the handler refers to, goes away.
        manager_->stopActivityUpdates();
    }
}

TEST_F(CMMotionActivityManagerTest, OnlyTheLastHandlerReceivesSamples) {
    device().setAuthorizationStatus(CMAuthorizationStatus::authorized);
    std::vector<std::string> first;
    std::vector<std::string> second;
    manager_->startActivityUpdates(DispatchQueue::main(), recordInto(first));
    // Replaces the first handler before the run loop has run, so even the first one's starting
    // report is not delivered.
    manager_->startActivityUpdates(DispatchQueue::main(), recordInto(second));
    device().deliver(automotive());
    device().deliver(std::nullopt);
    ASSERT_TRUE(RunLoop::main().runUntilIdle());

    EXPECT_THAT(first, IsEmpty());
    // The first "nil" is the starting report; the other two entries are the deliveries, in order.
    EXPECT_THAT(second, ElementsAre("nil", "automotive", "nil"))
        << "the start reports the (unknown) current activity";
}

TEST_F(CMMotionActivityManagerTest, StoppingDropsUpdatesAlreadyOnTheirWay) {
    device().setAuthorizationStatus(CMAuthorizationStatus::authorized);
    device().deliver(walking());
    std::vector<std::string> seen;
    manager_->startActivityUpdates(DispatchQueue::main(), recordInto(seen));
    device().deliver(automotive());
    // Two reports are pending here, the starting "walking" and the delivered "automotive"; neither
    // may arrive after the stop.
    manager_->stopActivityUpdates();
    ASSERT_TRUE(RunLoop::main().runUntilIdle());
    EXPECT_THAT(seen, IsEmpty());

    device().deliver(walking());
    ASSERT_TRUE(RunLoop::main().runUntilIdle());
    EXPECT_THAT(seen, IsEmpty());
}

TEST_F(CMMotionActivityManagerTest, NothingArrivesWhileDeniedOrUnavailable) {
    int prompts = 0;
    device().setPromptHandler([&](MotionDevice::Answer) { ++prompts; });
    std::vector<std::string> seen;

    // Permission is still undetermined at this point, so a start would normally raise the prompt;
    // an unavailable device must not ask.
    device().setAvailable(false);
    EXPECT_FALSE(CMMotionActivityManager::isActivityAvailable());
    manager_->startActivityUpdates(DispatchQueue::main(), recordInto(seen));
    device().deliver(walking());

    device().setAvailable(true);
    // An earlier denial is final for the manager: starting again neither prompts nor delivers.
    device().setAuthorizationStatus(CMAuthorizationStatus::denied);
    manager_->startActivityUpdates(DispatchQueue::main(), recordInto(seen));
    device().deliver(walking());

    ASSERT_TRUE(RunLoop::main().runUntilIdle());
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_EQ(prompts, 0);
}

TEST_F(CMMotionActivityManagerTest, AHandlerMayRestartUpdatesFromInsideAnUpdate) {
    device().setAuthorizationStatus(CMAuthorizationStatus::authorized);
    std::vector<std::string> seen;
    manager_->startActivityUpdates(
        DispatchQueue::main(), [&](const std::optional<CMMotionActivity>& activity) {
            seen.push_back("first:" + label(activity));
            // Replaces the handler that is running right now. Its closure has to stay alive until
            // this call returns, although the manager already holds the new one.
            manager_->startActivityUpdates(DispatchQueue::main(), recordInto(seen));
        });
    ASSERT_TRUE(RunLoop::main().runUntilIdle());
    device().deliver(automotive());
    ASSERT_TRUE(RunLoop::main().runUntilIdle());
    // The restart brings its own starting report, hence the second "nil". The later delivery goes
    // to the new handler alone, as the missing "first:" prefix shows.
    EXPECT_THAT(seen, ElementsAre("first:nil", "nil", "automotive"));
}

TEST(CMMotionActivityTest, DescriptionIsStable) {
    // Runs without the fixture and its virtual clock, so the date comes from the activity itself:
    // 1'700'000'000 seconds since the epoch, written in UTC. Kinds that were not set are printed
    // as 0 and not left out.
    EXPECT_EQ(
        walking().description(),
        "<CMMotionActivity startDate=2023-11-14T22:13:20Z confidence=medium stationary=0 walking=1 running=0 "
        "automotive=0 cycling=0 unknown=0>");
}

}  // namespace
}  // namespace vyn
