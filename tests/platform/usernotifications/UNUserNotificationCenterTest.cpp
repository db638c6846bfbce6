/*
 * Checks how local notifications are scheduled, presented and authorised, using virtual time and a
 * device object that records what was presented. A test sets the device's authorisation status,
 * adds requests through the center, runs the main loop for an exact time and reads the recorded
 * presentations. The center and the device are shared by the whole process, so the fixture resets
 * both before and after a test. Completions can arrive on another thread, which is why their
 * results pass through a mutex or an atomic.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

#include "dispatch/RunLoop.hpp"
#include "usernotifications/NotificationDevice.hpp"
#include "usernotifications/UNMutableNotificationContent.hpp"
#include "usernotifications/UNUserNotificationCenter.hpp"

namespace vyn {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;
using testing::SizeIs;

// The delegate answers with these options and the first test expects the same set on the device,
// which shows that the answer is passed on whole.
constexpr auto kShown = UNNotificationPresentationOptions::alert | UNNotificationPresentationOptions::badge |
                        UNNotificationPresentationOptions::sound;

class ForegroundDelegate : public UNUserNotificationCenterDelegate {
public:
    void userNotificationCenter(
        UNUserNotificationCenter&, const UNNotification& notification,
        std::function<void(UNNotificationPresentationOptions)> completionHandler) override {
        // Keeps the identifiers in the order of presentation. The completion handler is called at
        // once, so the options are known before this method returns.
        presented.push_back(notification.request.identifier());
        completionHandler(kShown);
    }
    std::vector<std::string> presented;
};

UNNotificationRequest request(const std::string& identifier, const std::string& title, double seconds,
                              bool repeats = false) {
    UNMutableNotificationContent content;
    content.setTitle(title);
    content.setBody("body");
    content.setSound(UNNotificationSound::named("speed_msg.wav"));
    return UNNotificationRequest(identifier, content, UNTimeIntervalNotificationTrigger(seconds, repeats));
}

class UNUserNotificationCenterTest : public testing::Test {
protected:
    void SetUp() override {
        // Virtual time starts at a fixed instant, so fire dates can be compared exactly: a
        // one-second trigger set at the start fires at 1,700,000,001 seconds.
        clock_ = VirtualClock::install(Clock::time_point(1'700'000'000s));
        NotificationDevice::shared().reset();
        center().resetForTesting();
        center().setDelegate(delegate_);
    }
    void TearDown() override {
        // Work still queued runs now, while the virtual clock, the delegate and the test's state
        // are in place.
        ASSERT_TRUE(RunLoop::main().runUntilIdle());
        center().resetForTesting();
        NotificationDevice::shared().reset();
        // Removes the virtual clock, and comes last so that the loop and both resets still run
        // under it.
        Clock::install(nullptr);
    }

    static UNUserNotificationCenter& center() { return *UNUserNotificationCenter::current(); }
    static std::vector<NotificationDevice::Presentation> shown() {
        return NotificationDevice::shared().presentations();
    }

    // Waits for an add's completion and returns its error.
    std::optional<UNError> add(UNNotificationRequest request) {
        std::mutex mutex;
        // The outer optional tells whether the completion has run, the inner one whether it
        // brought an error. A successful add therefore leaves a result that has a value, and that
        // value is empty.
        std::optional<std::optional<UNError>> result;
        center().add(std::move(request), [&](std::optional<UNError> error) {
            std::lock_guard lock(mutex);
            result = std::move(error);
        });
        EXPECT_TRUE(RunLoop::main().runUntil([&] {
            std::lock_guard lock(mutex);
            return result.has_value();
        }));
        std::lock_guard lock(mutex);
        // A completion that never came would also read as no error here, but the expectation above
        // has then already failed the test.
        return result.value_or(std::nullopt);
    }

    std::shared_ptr<VirtualClock> clock_;
    std::shared_ptr<ForegroundDelegate> delegate_ = std::make_shared<ForegroundDelegate>();
};

TEST_F(UNUserNotificationCenterTest, ANotificationIsDeliveredWhenItsIntervalHasPassed) {
    NotificationDevice::shared().setAuthorizationStatus(UNAuthorizationStatus::authorized);
    EXPECT_EQ(add(request("driveStarted", "Trip Started", 1)), std::nullopt);

    // Stopping one millisecond short and then adding it pins the delivery to exactly one second,
    // neither early nor late.
    ASSERT_TRUE(RunLoop::main().runFor(999ms));
    EXPECT_THAT(shown(), IsEmpty());
    ASSERT_TRUE(RunLoop::main().runFor(1ms));
    ASSERT_THAT(shown(), SizeIs(1));
    EXPECT_EQ(shown()[0].notification.request.content().title(), "Trip Started");
    EXPECT_EQ(shown()[0].notification.request.content().sound(), UNNotificationSound::named("speed_msg.wav"));
    EXPECT_EQ(shown()[0].options, kShown);
    EXPECT_EQ(shown()[0].notification.date.instant(), Clock::time_point(1'700'000'001s));
    EXPECT_THAT(delegate_->presented, testing::ElementsAre("driveStarted"));

    // The callback may run on another thread, so the count is atomic and the loop runs until it
    // reads 1.
    std::atomic<std::size_t> delivered{0};
    center().getDeliveredNotifications(
        [&](std::vector<UNNotification> notifications) { delivered = notifications.size(); });
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return delivered == 1; }));
}

TEST_F(UNUserNotificationCenterTest, ASecondRequestWithTheSameIdentifierReplacesThePendingOne) {
    NotificationDevice::shared().setAuthorizationStatus(UNAuthorizationStatus::authorized);
    add(request("overSpeed", "first", 1));
    ASSERT_TRUE(RunLoop::main().runFor(500ms));
    add(request("overSpeed", "second", 1));
    // Long enough for the first request to fire at its own time, one second after the start, if it
    // were still pending.
    ASSERT_TRUE(RunLoop::main().runFor(5s));
    ASSERT_THAT(shown(), SizeIs(1));
    EXPECT_EQ(shown()[0].notification.request.content().title(), "second");
    // The interval counts from the second add: 0.5 seconds already passed plus 1 gives 1.5.
    EXPECT_EQ(shown()[0].notification.date.instant(), Clock::time_point(1'700'000'001'500ms));
}

TEST_F(UNUserNotificationCenterTest, NothingIsShownWhileNotificationsAreNotAllowed) {
    NotificationDevice::shared().setAuthorizationStatus(UNAuthorizationStatus::denied);
    add(request("exitHome", "Exit home", 1));
    // Runs for twice the interval, so an empty list is not just a notification that is still to
    // come.
    ASSERT_TRUE(RunLoop::main().runFor(2s));
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(UNUserNotificationCenterTest, WithoutADelegateTheNotificationIsDeliveredButNotPresented) {
    NotificationDevice::shared().setAuthorizationStatus(UNAuthorizationStatus::authorized);
    // The options come from the delegate's answer. With no delegate the device still records the
    // notification, with the options none.
    center().setDelegate({});
    add(request("enterHome", "Enter home", 1));
    ASSERT_TRUE(RunLoop::main().runFor(1s));
    ASSERT_THAT(shown(), SizeIs(1));
    EXPECT_EQ(shown()[0].options, UNNotificationPresentationOptions::none);
}

TEST_F(UNUserNotificationCenterTest, InvalidTriggersAreRefused) {
    NotificationDevice::shared().setAuthorizationStatus(UNAuthorizationStatus::authorized);
    // Zero and negative intervals are refused, and so is a repeat every 30 seconds; a repeat every
    // 60 is accepted in the next test.
    for (auto [seconds, repeats] : {std::pair{0.0, false}, {-1.0, false}, {30.0, true}}) {
        const auto error = add(request("custom", "x", seconds, repeats));
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->code, UNError::Code::invalidTrigger);
    }
    // Two minutes would hold four rounds of the 30-second repeat, so a request that was refused
    // but scheduled anyway would show up.
    ASSERT_TRUE(RunLoop::main().runFor(2min));
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(UNUserNotificationCenterTest, ARepeatingRequestFiresEveryInterval) {
    NotificationDevice::shared().setAuthorizationStatus(UNAuthorizationStatus::authorized);
    add(request("regionAdded", "Region added", 60, true));
    // The request fires at 60 and 120 seconds; the third time, 180, lies past the 150 run here.
    ASSERT_TRUE(RunLoop::main().runFor(150s));
    EXPECT_THAT(shown(), SizeIs(2));
}

TEST_F(UNUserNotificationCenterTest, AuthorisationIsAnsweredOffTheMainThreadByThePrompt) {
    const auto mainThread = std::this_thread::get_id();
    int prompts = 0;
    NotificationDevice::shared().setPromptHandler(
        [&](UNAuthorizationOptions options, NotificationDevice::Answer answer) {
            ++prompts;
            EXPECT_TRUE(contains(options, UNAuthorizationOptions::alert | UNAuthorizationOptions::sound));
            answer(true);
        });

    struct Reply {
        bool granted = false;
        std::thread::id thread;
    };
    std::mutex mutex;
    std::vector<Reply> replies;
    auto record = [&](bool granted, std::optional<UNError>) {
        std::lock_guard lock(mutex);
        // The thread has to be noted inside the callback; the comparison with the main thread
        // waits until all replies are in.
        replies.push_back({granted, std::this_thread::get_id()});
    };
    const auto options =
        UNAuthorizationOptions::alert | UNAuthorizationOptions::sound | UNAuthorizationOptions::badge;
    // The second request is made before the run loop has been waited on. Both callers must get a
    // reply while the user is asked only once.
    center().requestAuthorization(options, record);
    center().requestAuthorization(options, record);
    ASSERT_TRUE(RunLoop::main().runUntil([&] {
        std::lock_guard lock(mutex);
        return replies.size() == 2;
    }));
    center().requestAuthorization(options, record);  // already answered: no second prompt
    ASSERT_TRUE(RunLoop::main().runUntil([&] {
        std::lock_guard lock(mutex);
        return replies.size() == 3;
    }));

    EXPECT_EQ(prompts, 1);
    std::lock_guard lock(mutex);
    for (const auto& reply : replies) {
        EXPECT_TRUE(reply.granted);
        // Replies come off the main thread, so code that handles one cannot assume it is on the
        // main thread.
        EXPECT_NE(reply.thread, mainThread);
    }
    // The answer given to the prompt also becomes the device's status.
    EXPECT_EQ(NotificationDevice::shared().authorizationStatus(), UNAuthorizationStatus::authorized);
}

TEST_F(UNUserNotificationCenterTest, SettingsReportTheCurrentStatus) {
    NotificationDevice::shared().setAuthorizationStatus(UNAuthorizationStatus::provisional);
    // The value -1 means no answer yet, which works as long as no authorisation status has that
    // number.
    std::atomic<int> status{-1};
    center().getNotificationSettings(
        [&](UNNotificationSettings settings) { status = static_cast<int>(settings.authorizationStatus); });
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return status != -1; }));
    EXPECT_EQ(status, static_cast<int>(UNAuthorizationStatus::provisional));
}

}  // namespace
}  // namespace vyn
