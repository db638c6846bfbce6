/*
 * Checks what the first use of the module sets in motion: seven values created once, in a fixed
 * order, with no file written and no notification posted. The observer and the check for an empty
 * start-up list must come before anything touches the module, because start-up happens once per
 * process and cannot be repeated.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "ModuleValues.hpp"
#include "foundation/NotificationCenter.hpp"
#include "foundation/SandboxPaths.hpp"
#include "vyncore/VynCorePlatformType.hpp"
#include "vyncore/VynCoreVYNEnvironment.hpp"
#include "vyncore/VynCoreVYNStorage.hpp"

namespace vyn {
namespace {

std::size_t filesUnder(const std::filesystem::path& root) {
    std::size_t count = 0;
    std::error_code ignored;
    // With the error code passed in, a missing or unreadable root gives the end iterator at once
    // and so a count of 0, where the other form would throw.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        count += it->is_regular_file() ? 1 : 0;
    }
    return count;
}

// One process, one start-up: this binary holds this test alone.
TEST(ModuleSetupTest, TheFirstTouchCreatesTheSevenValuesOnceInOrderAndNothingElse) {
    // VYN_HOME must be set, since a path cannot be built from a null pointer.
    const auto root = std::filesystem::path(std::getenv("VYN_HOME"));
    int posted = 0;
    auto token = NotificationCenter::defaultCenter().addObserver(std::nullopt, nullptr, nullptr,
                                                                 [&](const Notification&) { ++posted; });
    ASSERT_TRUE(moduleStartupOrderForTesting().empty());

    // Two threads arriving together still start the module once.
    std::thread other([] { VynCorePlatformType::ios(); });
    const auto testing = VynCoreVYNEnvironment::testing();
    // Joined before the order is read, so both callers are through start-up.
    other.join();

    const std::vector<std::string> expected = {
        "di", "databaseModule", "json", "dateTimeFormatter", "Observer", "platform", "sharedPreference"};
    EXPECT_EQ(moduleStartupOrderForTesting(), expected);
    EXPECT_EQ(filesUnder(root), 0U);  // nothing read, written or opened
    EXPECT_EQ(posted, 0);

    VynCoreVYNStorage second;
    EXPECT_EQ(moduleStartupOrderForTesting(), expected);
    EXPECT_EQ(&json(), &json());
    EXPECT_EQ(platform(), PlatformType::ios);
    EXPECT_EQ(VynCorePlatformType::values().front(), VynCorePlatformType::ios());
    EXPECT_EQ(VynCorePlatformType::values().back()->name(), "android");
    // The callback refers to the local counter and must not outlive it.
    NotificationCenter::defaultCenter().removeObserver(token);
}

}  // namespace
}  // namespace vyn
