/*
 * Checks that new identifiers print as upper-case version 4 text and parse back, and that the
 * shared device facts can be replaced and reset. The device test changes process-wide state, so
 * its closing reset also keeps later tests from seeing the 12.4 facts.
 */
#include <gmock/gmock.h>

#include <set>

#include "foundation/DeviceInfo.hpp"
#include "foundation/UUID.hpp"

namespace vyn {
namespace {

using testing::MatchesRegex;

TEST(UUIDTest, IsARandomVersion4InUpperCaseGroups) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string text = UUID().UUIDString();
        // The literal 4 pins the version digit and [89AB] the variant bits; the whole text has to
        // match.
        EXPECT_THAT(text,
                    MatchesRegex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}"));
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST(UUIDTest, ParsesItsTextBackAndRefusesOtherText) {
    const UUID id;
    EXPECT_EQ(UUID::fromString(id.UUIDString()), id);
    EXPECT_EQ(UUID::fromString("e621e1f8-c36c-495a-93fc-0c247a3e6e5f")->UUIDString(),
              "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    // One broken rule each: empty, no hyphens, a digit short, a non-hex G, a digit too many.
    for (const char* bad :
         {"", "E621E1F8C36C495A93FC0C247A3E6E5F", "E621E1F8-C36C-495A-93FC-0C247A3E6E5",
          "G621E1F8-C36C-495A-93FC-0C247A3E6E5F", "E621E1F8-C36C-495A-93FC-0C247A3E6E5F0"}) {
        EXPECT_EQ(UUID::fromString(bad), std::nullopt) << bad;
    }
}

TEST(DeviceInfoTest, HostSetsTheFactsAndMayWithholdTheVendorIdentifier) {
    const auto defaults = DeviceInfo::current();
    EXPECT_EQ(defaults.systemName, "iOS");
    EXPECT_TRUE(defaults.identifierForVendor.has_value());
    EXPECT_EQ(DeviceInfo::current(), defaults);

    DeviceInfo::setCurrent({"iOS", "12.4", "iPhone", std::nullopt});
    EXPECT_EQ(DeviceInfo::current().systemVersion, "12.4");
    EXPECT_EQ(DeviceInfo::current().identifierForVendor, std::nullopt);

    DeviceInfo::resetForTesting();
    EXPECT_TRUE(DeviceInfo::current().identifierForVendor.has_value());
    // A reset makes a new vendor identifier instead of restoring the earlier one.
    EXPECT_NE(DeviceInfo::current().identifierForVendor, defaults.identifierForVendor);
}

}  // namespace
}  // namespace vyn
