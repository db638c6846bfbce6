// The motion-activity manager and the local-notification service on the simulated phone.

#include <gmock/gmock.h>

#include "NotificationService/LocalNotificationService.hpp"
#include "PhoneFixture.hpp"
#include "Trip/AutoDetection/ZCoreMotionManager.hpp"
#include "dispatch/RunLoop.hpp"
#include "sim/ActivityKind.hpp"
#include "usernotifications/UNUserNotificationCenter.hpp"

namespace vyn::test {
namespace {

using testing::Contains;

class MotionManagerTest : public PhoneFixture {};

// Both listeners register with the same shared manager, and the second registration takes the
// place of the first.
TEST_F(MotionManagerTest, OnlyTheLatestListenerReceivesSamples) {
    device().motion().setAuthorizationStatus(CMAuthorizationStatus::authorized);
    int first = 0;
    std::vector<bool> second;
    const auto& motion = ZCoreMotionManager::shared();
    motion->startListeningToActivityMonitor([&](const CMMotionActivity&) { ++first; });
    motion->startListeningToActivityMonitor(
        [&](const CMMotionActivity& activity) { second.push_back(activity.automotive()); });
    // Lets whatever the two registrations queued run before a sample arrives.
    RunLoop::main().runUntilIdle();
    device().motion().deliver(makeActivity(ActivityKind::automotive));
    device().motion().deliver(std::nullopt);  // reported, handed to nobody
    RunLoop::main().runUntilIdle();

    EXPECT_EQ(first, 0);
    // Exactly one entry proves two things: the automotive sample arrived once, and the empty
    // delivery after it did not reach the listener.
    EXPECT_EQ(second, std::vector<bool>{true});
    const auto messages = eventMessages();
    // Each of the two registrations reports itself, including the one that replaces a listener; a
    // lower bound tolerates further reports.
    EXPECT_GE(std::count(messages.begin(), messages.end(), "Activity Manager started listening"), 2);
}

TEST_F(MotionManagerTest, StoppingIsReportedEvenWhenNothingListens) {
    ZCoreMotionManager::shared()->stopListeningToActivityMonitor();
    EXPECT_THAT(eventMessages(), Contains("Activity Manager stopped listening"));
}

// checkMotionPermission answers whether the permission is missing, so true is the bad result:
// denied gives true and authorized gives false. Undecided and restricted count as missing too.
TEST_F(MotionManagerTest, OnlyAnAuthorisedPermissionIsNotMissing) {
    for (const auto status : {CMAuthorizationStatus::notDetermined, CMAuthorizationStatus::restricted,
                              CMAuthorizationStatus::denied, CMAuthorizationStatus::authorized}) {
        device().motion().setAuthorizationStatus(status);
        EXPECT_EQ(ZCoreMotionManager::shared()->checkMotionPermission(),
                  status != CMAuthorizationStatus::authorized);
    }
}

class LocalNotificationTest : public PhoneFixture {
protected:
    // The notification centre is reached through a static accessor and not through the fixture, so
    // it is reset by hand to keep requests of one test out of the next.
    void SetUp() override {
        PhoneFixture::SetUp();
        UNUserNotificationCenter::current()->resetForTesting();
    }
};

TEST_F(LocalNotificationTest, AGrantedPromptSchedulesTheNotificationOneSecondLater) {
    device().setNotificationPolicy(PermissionPolicy::grant());
    LocalNotificationService::shared()->triggerNotification(LocalNotificationType::driveStarted());
    // Half a second in, the notification must still be pending; the further second brings the
    // total to 1.5 s, past the one-second delay.
    RunLoop::main().runFor(500ms);
    EXPECT_TRUE(device().notifications().presentations().empty());
    RunLoop::main().runFor(1s);

    const auto shown = device().notifications().presentations();
    // Fatal, because the lines below index the first presentation.
    ASSERT_EQ(shown.size(), 1u);
    const auto& request = shown[0].notification.request;
    EXPECT_EQ(request.identifier(), "driveStarted");
    EXPECT_EQ(request.content().title(), "Trip Started");
    EXPECT_EQ(request.content().body(), "It looks like you are in an automative");
    EXPECT_EQ(request.content().sound(), UNNotificationSound::named("speed_msg.wav"));
    // Compares the whole set of options, so an extra one fails as surely as a lacking one.
    EXPECT_EQ(shown[0].options, UNNotificationPresentationOptions::alert |
                                    UNNotificationPresentationOptions::badge |
                                    UNNotificationPresentationOptions::sound);
}

// Three triggers lead to one presentation: the first is refused, and the last two share the
// identifier exitHome, so the later request replaces the earlier while it is still pending.
TEST_F(LocalNotificationTest, ARefusedPromptSchedulesNothingAndARepeatReplacesThePendingOne) {
    device().setNotificationPolicy(PermissionPolicy::deny());
    LocalNotificationService::shared()->triggerNotification(LocalNotificationType::exitHome());
    RunLoop::main().runFor(2s);
    EXPECT_TRUE(device().notifications().presentations().empty());

    // Sets the status directly, since the prompt has already been answered with a refusal.
    device().notifications().setAuthorizationStatus(UNAuthorizationStatus::authorized);
    LocalNotificationService::shared()->triggerNotification(LocalNotificationType::exitHome());
    LocalNotificationService::shared()->triggerNotification(LocalNotificationType::exitHome());
    // Two seconds outlast the one-second delay, so a second pending request would have shown up by
    // now.
    RunLoop::main().runFor(2s);
    EXPECT_EQ(device().notifications().presentations().size(), 1u);
}

// Needs no phone, as these are plain values. The body prints the coordinates with six decimals and
// puts two spaces before "long:", which the comparison holds to the character.
TEST(LocalNotificationTypeTest, RegionAndFreeTextContents) {
    const auto region = LocalNotificationType::regionAdded(CLLocationCoordinate2D{12.972442, 77.580643});
    EXPECT_EQ(region.identifier(), "regionAdded");
    EXPECT_EQ(region.content().body(), "Coordinates are lat: 12.972442  long: 77.580643");
    EXPECT_EQ(region.content().sound(), UNNotificationSound::named("oh_my_god.mp3"));

    // Two texts fill title and body; the subtitle stays empty.
    const auto custom = LocalNotificationType::custom(NotificationContent("Hello", "There"));
    EXPECT_EQ(custom.identifier(), "custom");
    EXPECT_EQ(custom.content().title(), "Hello");
    EXPECT_EQ(custom.content().subtitle(), "");
    EXPECT_EQ(custom.content().body(), "There");
}

}  // namespace
}  // namespace vyn::test
