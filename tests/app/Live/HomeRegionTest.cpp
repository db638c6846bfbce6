// The home region the home screen re-registers when it loads.

#include <gmock/gmock.h>

#include "HomeReplies.hpp"
#include "Live/VYNHomeScreenVM.hpp"
#include "Location/VYNLocationManager.hpp"
#include "corelocation/CLCircularRegion.hpp"
#include "corelocation/CLLocationManager.hpp"

namespace vyn::test {
namespace {

// The two centres differ in latitude and in longitude, so either check tells which region is
// registered.
const CLLocationCoordinate2D oldHome{12.97, 77.59};
const CLLocationCoordinate2D newFix{13.05, 77.62};

// Empty unless exactly one circular region is monitored. This catches a lost region as well as an
// old one left beside the new one.
std::optional<CLLocationCoordinate2D> monitoredCentre() {
    const auto regions = CLLocationManager::create()->monitoredRegions();
    if (regions.size() != 1) {
        return std::nullopt;
    }
    const auto circle = std::dynamic_pointer_cast<CLCircularRegion>(regions.front());
    return circle ? std::optional(circle->center()) : std::nullopt;
}

class HomeRegionTest : public testing::Test {
protected:
    void SetUp() override {
        // The device is shared by the whole process, so its state is cleared both before and after
        // a test.
        LocationDevice::shared().reset();
        grantPermissions();
        VYNLocationManager::shared()->startHomeMonitoring(oldHome);
    }
    void TearDown() override { LocationDevice::shared().reset(); }
};

// The old region makes way only for a new one: without a fix or without region monitoring it stays.
TEST_F(HomeRegionTest, TheOldRegionGoesOnlyForANewOne) {
    struct Case {
        const char* name;
        bool fix;
        bool monitoring;
        CLLocationCoordinate2D centre;
    };
    for (const auto& row : {Case{"no fix", false, true, oldHome}, Case{"no monitoring", true, false, oldHome},
                            Case{"fix and monitoring", true, true, newFix}}) {
        // Run again for each row because the row before may have replaced the region or switched
        // monitoring off; every case has to start from `oldHome`.
        SetUp();
        if (row.fix) {
            LocationDevice::shared().seedLocation(CLLocation(newFix.latitude, newFix.longitude));
        }
        // Set only after SetUp has registered the old region, so the switch affects the reset call
        // alone.
        LocationDevice::shared().setRegionMonitoringAvailable(row.monitoring);
        VYNHomeScreenVM().resetHomeRegion();
        const auto centre = monitoredCentre();
        // Has to stop the test here, since the lines below dereference the optional.
        ASSERT_TRUE(centre.has_value()) << row.name;
        EXPECT_DOUBLE_EQ(centre->latitude, row.centre.latitude) << row.name;
        EXPECT_DOUBLE_EQ(centre->longitude, row.centre.longitude) << row.name;
    }
}

}  // namespace
}  // namespace vyn::test
