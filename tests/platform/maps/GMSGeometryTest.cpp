#include <gmock/gmock.h>

#include <cmath>

#include "maps/GMSCameraUpdate.hpp"
#include "maps/GMSPath.hpp"
#include "maps/GMSProjection.hpp"

namespace vyn {
namespace {

TEST(GMSPathTest, DecodesEncodedPolylinesAndRefusesInvalidText) {
    struct Case {
        const char* name;
        std::string_view text;
        std::optional<std::vector<CLLocationCoordinate2D>> points;
    };
    using Points = std::vector<CLLocationCoordinate2D>;
    const std::vector<Case> cases = {
        {"three points", "_p~iF~ps|U_ulLnnqC_mqNvxq`@",
         Points{{38.5, -120.2}, {40.7, -120.95}, {43.252, -126.453}}},
        {"a point repeated", "wtdnA_noxM??", Points{{12.97244, 77.58064}, {12.97244, 77.58064}}},
        {"origin", "??", Points{{0, 0}}},
        {"empty", "", Points{}},
        {"latitude without longitude", "_p~iF", std::nullopt},
        {"value cut off", "_p~iF~ps|", std::nullopt},
        {"character below the alphabet", "_p~iF~ps|U _ulLnnqC", std::nullopt},
        {"character above the alphabet", "_p~iF~ps|U\x7f", std::nullopt},
        {"endless value", "~~~~~~~~~~~~????", std::nullopt},
        {"off the globe", "_gjaR?", std::nullopt},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto path = GMSPath::pathFromEncodedPath(testCase.text);
        ASSERT_EQ(path.has_value(), testCase.points.has_value());
        if (!path) {
            continue;
        }
        ASSERT_EQ(path->count(), testCase.points->size());
        for (std::size_t i = 0; i < path->count(); ++i) {
            EXPECT_NEAR(path->coordinate(i).latitude, (*testCase.points)[i].latitude, 1e-9);
            EXPECT_NEAR(path->coordinate(i).longitude, (*testCase.points)[i].longitude, 1e-9);
        }
    }
}

TEST(GMSCameraUpdateTest, FitsBoundsAtTheGreatestZoomThatShowsThemWhole) {
    const GMSCameraPosition start = GMSCameraPosition::camera(1, 1, 17);
    const GMSCoordinateBounds equatorSquare({-0.5, 0}, {0.5, 1});  // as tall as wide on the plane
    struct Case {
        const char* name;
        GMSCoordinateBounds bounds;
        CGFloat padding;
        CGSize viewport;
        float minZoom, maxZoom;
        CLLocationCoordinate2D target;
        float zoom;
    };
    const std::vector<Case> cases = {
        // 1° spans 256/360 points at zoom 0, so 256 points hold it at zoom log2(360).
        {"width decides", equatorSquare, 0, {256, 512}, 2, 21, {0, 0.5}, 8.491853f},
        {"height decides", equatorSquare, 0, {1024, 256}, 2, 21, {0, 0.5}, 8.491853f},
        {"padding on every side", equatorSquare, 28, {312, 312}, 2, 21, {0, 0.5}, 8.491853f},
        {"centred on the plane, not in degrees",
         GMSCoordinateBounds({0, 0}, {60, 10}),
         0,
         {375, 812},
         2,
         21,
         {35.26439, 5},
         3.91962f},
        {"single point",
         GMSCoordinateBounds({12.97, 77.58}, {12.97, 77.58}),
         0,
         {375, 812},
         2,
         21,
         {12.97, 77.58},
         21},
        {"single point, lower limit",
         GMSCoordinateBounds({12.97, 77.58}, {12.97, 77.58}),
         0,
         {375, 812},
         2,
         15,
         {12.97, 77.58},
         15},
        {"too wide for the minimum",
         GMSCoordinateBounds({-60, -170}, {60, 170}),
         0,
         {100, 100},
         8,
         21,
         {0, 0},
         8},
        {"0 x 0 view keeps the zoom", equatorSquare, 0, {0, 0}, 2, 21, {0, 0.5}, 17},
        {"padding that leaves no room", equatorSquare, 200, {375, 375}, 2, 21, {0, 0.5}, 17},
        {"empty bounds change nothing", GMSCoordinateBounds(), 0, {375, 812}, 2, 21, {1, 1}, 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto camera =
            GMSCameraUpdate::fitBounds(c.bounds, c.padding).apply(start, c.viewport, c.minZoom, c.maxZoom);
        EXPECT_NEAR(camera.target.latitude, c.target.latitude, 1e-5);
        EXPECT_NEAR(camera.target.longitude, c.target.longitude, 1e-9);
        EXPECT_NEAR(camera.zoom, c.zoom, 1e-4);
    }

    const auto moved = GMSCameraUpdate::setTarget({12.97, 77.58}).apply(start, {375, 812}, 2, 21);
    EXPECT_EQ(moved, GMSCameraPosition::camera(12.97, 77.58, 17));
}

TEST(GMSProjectionTest, MetresAndCoordinatesBecomePointsOnWebMercator) {
    const GMSProjection world(GMSCameraPosition::camera(0, 0, 0), CGRect(0, 0, 256, 256));
    EXPECT_NEAR(world.points(1000, {0, 0}), 1000 * 256 / 40'075'016.686, 1e-9);
    const GMSProjection street(GMSCameraPosition::camera(0, 0, 21), CGRect(0, 0, 375, 812));
    EXPECT_NEAR(street.points(10, {0, 0}), 133.9665, 1e-3);
    EXPECT_NEAR(street.points(10, {60, 0}), 2 * 133.9665, 2e-3) << "twice as long at 60 degrees";

    EXPECT_EQ(world.point({0, 0}), (CGPoint{128, 128}));
    const CGPoint east = world.point({0, 90});
    EXPECT_NEAR(east.x, 192, 1e-9);
    EXPECT_NEAR(east.y, 128, 1e-9);
    const GMSProjection padded(GMSCameraPosition::camera(12.97, 77.58, 15), CGRect(0, 100, 375, 600));
    const CGPoint target = padded.point({12.97, 77.58});
    EXPECT_NEAR(target.x, 187.5, 1e-9);
    EXPECT_NEAR(target.y, 400, 1e-9);
    const auto back = padded.coordinate({20, 30});
    const CGPoint again = padded.point(back);
    EXPECT_NEAR(again.x, 20, 1e-6);
    EXPECT_NEAR(again.y, 30, 1e-6);
}

}  // namespace
}  // namespace vyn
