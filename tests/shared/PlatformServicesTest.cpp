/*
 * Covers the platform services: dispatchers, device facts, UUIDs, date formatting and
 * notifications. Dispatched tasks run only when a test drives the main run loop, so the tests
 * decide when that happens. Device info and the TZ variable belong to the whole process, and the
 * tests that change them put them back at the end.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "IOSDateTimeFormatter.hpp"
#include "IOSNotification.hpp"
#include "MainDispatcher.hpp"
#include "Platform.hpp"
#include "UUIDProvider.hpp"
#include "dispatch/RunLoop.hpp"
#include "foundation/DeviceInfo.hpp"
#include "foundation/NotificationCenter.hpp"

namespace vyn {
namespace {

TEST(PlatformServicesTest, TasksRunLaterOnTheMainQueueInTheOrderDispatched) {
    std::vector<int> ran;
    defaultDispatcher().dispatch([&] { ran.push_back(1); });
    uiDispatcher().dispatch([&] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(RunLoop::main().runUntilIdle());
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));

    EXPECT_EQ(&uiDispatcher(), &ioDispatcher());
    const MainDispatcher* other = nullptr;
    // The worker thread must get a dispatcher object of its own, yet its task still goes to the
    // main queue. The push of 3 therefore happens in runUntilIdle on the main thread, after the
    // join, and the vector needs no lock.
    std::thread([&] {
        other = &defaultDispatcher();
        other->dispatch([&] { ran.push_back(3); });
    }).join();
    EXPECT_NE(other, &defaultDispatcher());
    EXPECT_TRUE(RunLoop::main().runUntilIdle());
    EXPECT_EQ(ran.back(), 3);  // still posted to the main queue
}

TEST(PlatformServicesTest, DeviceFactsAreReadWhenAPlatformIsMade) {
    DeviceInfo::setCurrent({"iOS", "17.2", "iPhone14,2", std::nullopt});
    const Platform withoutVendor;
    EXPECT_EQ(withoutVendor.deviceId, "iPhone14,2/null");
    EXPECT_EQ(withoutVendor.platform, "iOS");
    EXPECT_EQ(withoutVendor.osVersion, "17.2");
    EXPECT_EQ(withoutVendor.skdVersion, 2);

    const UUID vendor;
    DeviceInfo::setCurrent({"iOS", "17.2", "iPhone14,2", vendor});
    EXPECT_EQ(Platform().deviceId, "iPhone14,2/" + vendor.UUIDString());
    // The platform made earlier keeps the facts it read when constructed, even though the device
    // info has changed since.
    EXPECT_EQ(withoutVendor.deviceId, "iPhone14,2/null");
    DeviceInfo::resetForTesting();
}

TEST(PlatformServicesTest, EveryUUIDIsNewAndUpperCase) {
    const auto first = getUUID();
    EXPECT_THAT(first,
                ::testing::MatchesRegex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[0-9A-F]{4}-[0-9A-F]{12}"));
    EXPECT_NE(first, getUUID());
}

TEST(PlatformServicesTest, EpochsFormatWithTheirMillisecondsInTheDevicesTimeZone) {
    const char* previous = std::getenv("TZ");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    const std::string saved = previous != nullptr ? previous : "";
    setenv("TZ", "America/New_York", 1);
    const IOSDateTimeFormatter formatter;
    // 1500 ms is one second and 500 ms, hence "01.500". Epoch 0 is midnight UTC on 1 January 1970,
    // five hours ahead of New York, so the local time is 19:00 on 31 December 1969.
    EXPECT_EQ(formatter.epochToDate(1500, "ss.SSS"), "01.500");
    EXPECT_EQ(formatter.epochToDate(0, "yyyy"), "1969");
    EXPECT_EQ(formatter.epochToDate(0, "HH"), "19");
    if (previous != nullptr) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
}

TEST(PlatformServicesTest, AuthExpiredIsPostedWithoutUserInfoOrObject) {
    std::vector<Notification> received;
    auto token = NotificationCenter::defaultCenter().addObserver(
        "AUTH_EXPIRED", nullptr, nullptr,
        [&](const Notification& notification) { received.push_back(notification); });
    IOSNotification().postNotification(VYNNotificationName::AUTHEXPIRED, std::nullopt);
    // Removed before the assertion, because a failed ASSERT returns at once and would leave an
    // observer that refers to the local vector.
    NotificationCenter::defaultCenter().removeObserver(token);
    ASSERT_EQ(received.size(), 1U);
    EXPECT_FALSE(received[0].userInfo);
    EXPECT_FALSE(received[0].object);
}

}  // namespace
}  // namespace vyn
