/*
 * Gives a TripMapView an encoded route and a set of alerts, then checks which markers and lines
 * reach the map kit beneath it. A view is placed on screen first and takes its data through
 * config; where alert markers are counted, refreshTripMarkers has run before. The view's own
 * arrays hold just what belongs to the alerts, while the kit's totals also include the route line
 * and its two end markers, so the expected numbers differ between the two.
 */
#include <gmock/gmock.h>

#include "Home/Setting/View/ZMapAlertAnnotationView.hpp"
#include "Home/Setting/View/ZMapView.hpp"
#include "Trip/Alerts/TripMapView.hpp"
#include "TripTest.hpp"
#include "UIKit/Color/ZColor.hpp"

namespace vyn::test {
namespace {

using Alert = std::shared_ptr<VynCoreVYNAlertsVO>;

constexpr const char* kRoute =
    "{e}mAgydyMe@]WW[c@g@m@a@e@U[_@Yg@e@]m@Wc@c@Ye@]Yg@Yk@g@a@c@YU]_@i@g@i@]a@WWc@_@e@k@";
constexpr const char* kStretch = "_l}mAk`eyMoAoAoAwB";

// Builds an alert from the fields that decide how it is drawn. The longitude is filled in exactly
// when a latitude is given, so an alert has either a full position or none.
Alert alert(const char* title, std::shared_ptr<VynCoreVYNTripAlertType> type,
            std::shared_ptr<VynCoreVYNTripAlertSeverity> severity, std::optional<double> lat,
            std::optional<std::string> range) {
    return std::make_shared<VynCoreVYNAlertsVO>(title, std::nullopt, std::move(severity), std::move(type),
                                                std::nullopt, std::nullopt, std::nullopt, lat,
                                                lat ? std::optional(77.69) : std::nullopt, std::move(range));
}

class AlertMapTest : public TripTest {};

TEST_F(AlertMapTest, LocatedAlertsGetMarkersAndAlertsWithARangeGetStretches) {
    const auto high = VynCoreVYNTripAlertSeverity::high();
    const auto low = VynCoreVYNTripAlertSeverity::low();
    // Each entry lacks or varies one thing. Expected markers: the first two, since "drive safely"
    // and "no severity" are located yet get none. Expected stretches: the first, third and last,
    // since a missing severity drops the stretch but a missing type does not.
    const std::vector<Alert> alerts = {
        alert("located with range", VynCoreVYNTripAlertType::overspeeding(), high, 12.937, kStretch),
        alert("located", VynCoreVYNTripAlertType::rapidacc(), low, 12.934, std::nullopt),
        alert("range only", VynCoreVYNTripAlertType::overspeeding(), low, std::nullopt, kStretch),
        alert("drive safely", VynCoreVYNTripAlertType::drivesafely(), high, 12.935, std::nullopt),
        alert("no severity", VynCoreVYNTripAlertType::hardbraking(), nullptr, 12.936, kStretch),
        alert("no type", nullptr, high, std::nullopt, kStretch),
    };
    auto half = std::make_shared<TripMapView>();
    place(half, CGRect(0, 0, 375, 600));
    half->config(kRoute, alerts);
    half->refreshTripMarkers();
    const auto kit = half->mapView()->googleMapView();

    std::vector<std::string> titles;
    for (const auto& marker : half->markerInstanceArray()) {
        titles.push_back(marker->title().value_or(""));
    }
    EXPECT_THAT(titles, ::testing::ElementsAre("located with range", "located"));
    const auto disc =
        std::dynamic_pointer_cast<ZMapAlertAnnotationView>(half->markerInstanceArray()[0]->iconView());
    ASSERT_TRUE(disc);
    EXPECT_EQ(disc->overlayView()->backgroundColor(), ZColor::firered06());
    EXPECT_EQ(half->markerInstanceArray()[0]->position(), (CLLocationCoordinate2D{12.937, 77.69}));
    std::vector<UIColor> stretches;
    for (const auto& polyline : half->alertPolyLineInstanceArray()) {
        stretches.push_back(polyline->strokeColor());
    }
    // Stretches keep the order of the alerts and take their colour from the severity: high, low,
    // high.
    EXPECT_THAT(stretches,
                ::testing::ElementsAre(ZColor::firered06(), ZColor::evergreen06(), ZColor::firered06()));
    // The route line under them, its ends included.
    EXPECT_EQ(kit->polylines().size(), 4U);
    // Two route ends plus the two alert markers.
    EXPECT_EQ(kit->markers().size(), 4U);

    // A new filter: exactly its alerts are drawn, the route stays.
    half->removeAllMarkers();
    // The old markers are removed before the new alerts go in. The alert chosen has a position but
    // no range, so the kit is left with 2 ends + 1 alert = 3 markers and the route as its one
    // line.
    half->refreshAlerts({alerts[1]});
    half->refreshTripMarkers();
    EXPECT_EQ(kit->markers().size(), 3U);
    EXPECT_THAT(kit->polylines(), ::testing::ElementsAre(half->mapView()->routePath()));
}

TEST_F(AlertMapTest, ARouteOfOnePointPutsBothEndsThereAndNoRouteDrawsOnlyTheAlerts) {
    auto single = std::make_shared<TripMapView>();
    place(single, CGRect(0, 0, 375, 600));
    single->config("_l}mAk`eyM", {});
    const auto& map = single->mapView();
    ASSERT_TRUE(map->routePath());
    EXPECT_EQ(map->pickupMarker()->position(), map->dropoffMarker()->position());

    // A missing, an empty and an undecodable route must all behave alike: no route line and no end
    // markers, while the alert still gets its one marker and one stretch.
    for (const auto& route : std::vector<std::optional<std::string>>{std::nullopt, "", "not a route!"}) {
        auto none = std::make_shared<TripMapView>();
        place(none, CGRect(0, 0, 375, 600));
        none->config(route, {alert("located", VynCoreVYNTripAlertType::rapidacc(),
                                   VynCoreVYNTripAlertSeverity::medium(), 12.934, kStretch)});
        none->refreshTripMarkers();
        const auto kit = none->mapView()->googleMapView();
        EXPECT_FALSE(none->mapView()->routePath());
        EXPECT_EQ(kit->markers().size(), 1U);
        EXPECT_EQ(kit->polylines().size(), 1U);
    }
}

}  // namespace
}  // namespace vyn::test
