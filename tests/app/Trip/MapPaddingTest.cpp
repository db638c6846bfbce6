// The bottom padding a screen lays over the map, and what removing it leaves.

#include <gtest/gtest.h>

#include "Home/Setting/View/TripMapConfig.hpp"
#include "Home/Setting/View/ZMapView.hpp"
#include "TripTest.hpp"

namespace vyn::test {
namespace {

class ShallowMapConfig : public TripMapConfig {
public:
    // After removal the expected bottom inset is 12 here, so a padding that ignores the config's
    // value would show up.
    CGFloat defaultPadding() const override { return 12; }
};

class MapPaddingTest : public TripTest {};

TEST_F(MapPaddingTest, RemovingTheBottomPaddingLeavesTheConfigsDefaultAndNothingElse) {
    // The list is typed by the protocol so that both configs run through the same steps.
    for (const auto& config : {std::shared_ptr<ZMapConfigProtocol>(std::make_shared<TripMapConfig>()),
                               std::shared_ptr<ZMapConfigProtocol>(std::make_shared<ShallowMapConfig>())}) {
        auto map = ZMapView::create(config);
        place(map, CGRect(0, 100, 375, 500));
        map->addBottomPaddingToMap(220);
        // The bottom inset is exactly the 220 asked for, with no default added on top.
        EXPECT_EQ(map->googleMapView()->padding(), (UIEdgeInsets{0, 0, 220, 0}));
        map->removePadding();
        // Compared as whole insets, so top, left and right must be 0 as well.
        EXPECT_EQ(map->googleMapView()->padding(), (UIEdgeInsets{0, 0, config->defaultPadding(), 0}));
    }
}

}  // namespace
}  // namespace vyn::test
