/*
 * Exercises ZMapView and the views it puts on the map: the dashed route with its ends, alert
 * stretches and markers, the info bubble, the user's location and reverse geocoding. The tests
 * drive the map view and then read the result from the map kit object under it, or from the pixels
 * of a snapshot where shapes and colours matter. Most of them start from makeMap(), which places
 * the map on screen before anything is drawn. Location permission lives in a shared device object,
 * so it has to be set before the map is made.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Home/Setting/View/AlertSeverity.hpp"
#include "Home/Setting/View/TripMapConfig.hpp"
#include "Home/Setting/View/ZCustomInfoWindow.hpp"
#include "Home/Setting/View/ZMapAlertAnnotationView.hpp"
#include "Home/Setting/View/ZMapView.hpp"
#include "Location/VYNLocationManager.hpp"
#include "TripTest.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/Labels/ZLabel.hpp"

namespace vyn::test {
namespace {

// A straight route along the equator, from (0, 0) to (0, 0.001): 111 m.
constexpr const char* kEquatorRoute = "???gE";
// Serves both as a route and as an alert stretch, so the two lines can be told apart by object and
// colour but not by shape.
constexpr const char* kTripRoute = "_l}mAk`eyMoAoAoAwB";

// Counts what the map view reports to its delegate.
class Owner : public ZMapViewDelegate {
public:
    // Packs two counts into one number: a camera at rest adds 1, a moving one adds 100. Two rests
    // give 2, two rests and one move give 102, so a value from 1 to 99 means that no move was
    // reported.
    void mapViewDidChangePosition(ZMapView&, bool idle) override { idles += idle ? 1 : 100; }
    void mapViewLocationUpdated(ZMapView&) override { ++locationUpdates; }
    void mapView(ZMapView&, CLAuthorizationStatus) override {}
    void mapViewDidTapMyLocationButton(ZMapView&) override { ++myLocationTaps; }

    int idles = 0;
    int locationUpdates = 0;
    int myLocationTaps = 0;
};

class MapViewTest : public TripTest {
protected:
    // The returned map already has its frame; camera fitting and the projection depend on the
    // map's size.
    std::shared_ptr<ZMapView> makeMap() {
        auto map = ZMapView::create(std::make_shared<TripMapConfig>());
        place(map, CGRect(0, 100, 375, 500));
        return map;
    }

    // A label without text reads as an empty string, so a missing snippet can be compared with "".
    static std::string labelText(const ZLabel& label) { return label.text().value_or(""); }
};

TEST_F(MapViewTest, TheRouteIsAFiveptLineDashedInTwoColoursWithAGreenDotAtTheStartAndARedSquareAtTheEnd) {
    const auto map = makeMap();
    const auto owner = std::make_shared<Owner>();
    map->setDelegate(owner);
    const auto kit = map->googleMapView();
    EXPECT_EQ(kit->camera().zoom, 17);
    EXPECT_EQ(kit->minZoom(), 8);
    EXPECT_EQ(kit->maxZoom(), 21);
    // Read before the route is drawn, because drawing moves the camera and the dashes are compared
    // with the scale of this moment.
    const double pointsFor10m = kit->projection().points(10, kit->camera().target);

    const auto path = *GMSPath::pathFromEncodedPath(kEquatorRoute);
    ASSERT_EQ(path.count(), 2U);
    map->drawRoute(kEquatorRoute, path.coordinate(0), path.coordinate(1), "1", true, std::nullopt);

    const auto& route = map->routePath();
    ASSERT_TRUE(route);
    EXPECT_EQ(route->strokeWidth(), 5);
    EXPECT_EQ(route->strokeColor(), ZColor::midnightblue03());
    // Dashes of 10 and gaps of 5 "scaled lengths": 10 and 5 times the metres one point covers now.
    const auto& spans = route->spans();
    // Stops the test before the indexed reads below, and shows that the two-colour pattern repeats
    // along the line.
    ASSERT_GT(spans.size(), 4U);
    EXPECT_EQ(spans[0].style.color, ZColor::midnightblue03());
    EXPECT_EQ(spans[1].style.color, ZColor::evergreen01());
    EXPECT_EQ(spans[2].style.color, ZColor::midnightblue03());
    // The length of the route's single segment: 0.001 degrees on a sphere of radius 6371009 m,
    // about 111.19 m. Span lengths are given as a fraction of a segment, so multiplying by this
    // turns them into metres.
    const double segmentMeters = 6371009.0 * 0.001 * std::numbers::pi / 180;
    // Lengths are compared with a tolerance of 1 %; the solid part is twice as long as the gap.
    EXPECT_NEAR(spans[0].segments * segmentMeters, 10 / pointsFor10m, 0.01 * 10 / pointsFor10m);
    EXPECT_NEAR(spans[1].segments * segmentMeters, 5 / pointsFor10m, 0.01 * 5 / pointsFor10m);

    struct End {
        const std::shared_ptr<GMSMarker>& marker;
        CLLocationCoordinate2D position;
        const char* title;
        UIColor colour;
        CGFloat radius;
    };
    for (const auto& end :
         {End{map->pickupMarker(), path.coordinate(0), "Trip started here", ZColor::evergreen06(), 6},
          End{map->dropoffMarker(), path.coordinate(1), "Trip ended here", ZColor::firered06(), 0}}) {
        ASSERT_TRUE(end.marker);
        EXPECT_EQ(end.marker->position(), end.position) << end.title;
        EXPECT_EQ(end.marker->title(), end.title);
        EXPECT_FALSE(end.marker->snippet());
        EXPECT_EQ(end.marker->iconView()->frame().size, (CGSize{12, 12})) << end.title;
        EXPECT_EQ(end.marker->iconView()->backgroundColor(), end.colour) << end.title;
        EXPECT_EQ(end.marker->iconView()->layer()->cornerRadius(), end.radius) << end.title;
        // The anchor at the middle of the view puts the centre of the dot or square on the
        // coordinate, rather than its lower edge.
        EXPECT_EQ(end.marker->groundAnchor(), (CGPoint{0.5, 0.5}));
        EXPECT_EQ(end.marker->infoWindowAnchor(), (CGPoint{0.4, 1.0}));
        EXPECT_EQ(end.marker->appearAnimation(), GMSMarkerAnimation::pop);
    }
    // The camera fits the route, then zooms back to 17.
    advance(1);
    EXPECT_TRUE(GMSCoordinateBounds(path).containsCoordinate(kit->camera().target));
    EXPECT_EQ(kit->camera().zoom, 17);
    // Told of the camera at rest, never of a camera on the move.
    EXPECT_GE(owner->idles, 1);
    EXPECT_LT(owner->idles, 100);
}

TEST_F(MapViewTest, ANewRouteReplacesTheOldOneAndItsEndsButAlertsStay) {
    const auto map = makeMap();
    const auto kit = map->googleMapView();
    const auto first = *GMSPath::pathFromEncodedPath(kTripRoute);
    map->drawRoute(kTripRoute, first.coordinate(0), first.coordinate(first.count() - 1), "1", true,
                   std::nullopt);
    const auto stretch = map->drawAlertRoute(kTripRoute, AlertSeverity::moderate);
    ASSERT_TRUE(stretch);
    EXPECT_EQ(stretch->strokeColor(), ZColor::sunriseyellow06());
    EXPECT_EQ(stretch->strokeWidth(), 5);
    std::vector<std::shared_ptr<GMSMarker>> alerts;
    for (int i = 0; i < 3; ++i) {
        // Three markers at latitudes 12.930, 12.931 and 12.932, so each is an object of its own at
        // its own place.
        alerts.push_back(map->createAlertMarker({12.93 + i * 0.001, 77.69}, AlertState::hardBraking,
                                                AlertSeverity::severe, "Harsh Braking", "12:05 AM"));
    }
    // Holds the marker created last, not a collection; earlier ones stay on the map all the same.
    EXPECT_EQ(map->alertMarker(), alerts[2]);
    // Two route ends plus three alerts.
    EXPECT_EQ(kit->markers().size(), 5U);

    const auto second = *GMSPath::pathFromEncodedPath(kEquatorRoute);
    map->drawRoute(kEquatorRoute, second.coordinate(0), second.coordinate(1), "1", true, std::nullopt);
    // The new route and the alert stretch. The unchanged total of 5 markers below likewise means
    // that the first route's ends were taken off when the new ones were added.
    EXPECT_EQ(kit->polylines().size(), 2U);
    EXPECT_EQ(kit->markers().size(), 5U);
    EXPECT_EQ(map->pickupMarker()->position(), second.coordinate(0));

    // Text that is no encoded polyline: the route and its ends are gone, nothing else is drawn.
    map->drawRoute("not a route!", {}, {}, "1", true, std::nullopt);
    EXPECT_FALSE(map->routePath());
    EXPECT_FALSE(map->pickupMarker());
    EXPECT_THAT(kit->polylines(), ::testing::ElementsAre(stretch));
    // Compares the same marker objects in the order they were created, so alerts that had been
    // removed and drawn again would not pass.
    EXPECT_EQ(kit->markers(), alerts);
    // An alert stretch that cannot be decoded gives null and draws nothing.
    EXPECT_FALSE(map->drawAlertRoute("not a route!", AlertSeverity::low));
}

TEST_F(MapViewTest, SelectingAMarkerShowsTheDarkBubbleWithItsTitleAndSnippet) {
    const auto map = makeMap();
    const auto kit = map->googleMapView();
    const auto path = *GMSPath::pathFromEncodedPath(kTripRoute);
    map->drawRoute(kTripRoute, path.coordinate(0), path.coordinate(path.count() - 1), "1", true,
                   std::nullopt);
    const auto alert = map->createAlertMarker(path.coordinate(1), AlertState::overSpeeding,
                                              AlertSeverity::low, "Over Speeding", "12:15 AM");
    const auto icon = std::dynamic_pointer_cast<ZMapAlertAnnotationView>(alert->iconView());
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->frame(), CGRect(0, 0, 24, 24));
    EXPECT_EQ(icon->overlayView()->backgroundColor(), ZColor::evergreen06());
    EXPECT_EQ(alert->infoWindowAnchor(), (CGPoint{0.5, 0.7}));
    // Alert markers fade in, whereas the route's ends pop.
    EXPECT_EQ(alert->appearAnimation(), GMSMarkerAnimation::fadeIn);

    struct Case {
        std::shared_ptr<GMSMarker> marker;
        const char* title;
        const char* subtitle;
    };
    // The route's end has no snippet, so its bubble must show an empty subtitle; the alert fills
    // both labels. The second tap also shows that the bubble changes with the selected marker.
    for (const auto& test :
         {Case{map->pickupMarker(), "Trip started here", ""}, Case{alert, "Over Speeding", "12:15 AM"}}) {
        kit->tapMarker(test.marker);
        const auto bubble = std::dynamic_pointer_cast<ZCustomInfoWindow>(kit->infoWindow());
        ASSERT_TRUE(bubble) << test.title;
        EXPECT_EQ(bubble->frame().size, (CGSize{180, 80}));
        EXPECT_EQ(labelText(*bubble->titleLabel()), test.title);
        EXPECT_EQ(labelText(*bubble->subtitleLabel()), test.subtitle);
    }
}

// Lays out one marker for each pairing of three states and three severities in a row on a white
// screen, then measures them in a single snapshot.
TEST_F(MapViewTest, AnAlertMarkerHoldsItsIconInsideItsDiscOnEverySeverity) {
    const auto screen = navigation->topViewController()->view();
    screen->setBackgroundColor(ZColor::white());
    struct Shown {
        AlertState state;
        AlertSeverity severity;
        std::shared_ptr<ZMapAlertAnnotationView> marker;
    };
    std::vector<Shown> shown;
    CGFloat x = 20;
    for (const auto state :
         {AlertState::hardAcceleration, AlertState::hardBraking, AlertState::overSpeeding}) {
        for (const auto severity : {AlertSeverity::severe, AlertSeverity::moderate, AlertSeverity::low}) {
            auto marker = std::make_shared<ZMapAlertAnnotationView>(state, severity, CGRect(0, 0, 24, 24));
            marker->setCenter({x, 300});
            screen->addSubview(marker);
            shown.push_back({state, severity, std::move(marker)});
            // Centres run from 20 to 308, all within the 375-point screen. With a step of 36 and
            // discs 24 wide, the 6-point margins examined below just meet (the first ends at x =
            // 38, where the second begins), so no marker counts towards its neighbour.
            x += 36;
        }
    }
    window->layoutIfNeeded();
    const auto image = snapshot();
    ASSERT_TRUE(image);
    // The snapshot may have more than one pixel per point, so point areas are multiplied by this
    // factor squared.
    const double pixelsPerPoint = image->width() / 375.0;
    for (const auto& test : shown) {
        const auto disc = onScreen(*test.marker->overlayView());
        const auto where = std::to_string(static_cast<int>(test.state)) + "/" +
                           std::to_string(static_cast<int>(test.severity));
        EXPECT_EQ(disc.size, (CGSize{24, 24})) << where;
        const auto icon = onScreen(*test.marker->alertImageView());
        EXPECT_TRUE(disc.insetBy(3, 3).contains(icon)) << where << ": the icon stays inside the disc";
        // Around the disc nothing but the screen's white.
        const auto ring = disc.insetBy(-6, -6);
        // The margin's area in points: 36 x 36 - 24 x 24 = 720, or 2880 pixels at two pixels per
        // point. Subtracting the white pixels inside the disc's frame cancels the icon and the
        // corners, leaving just the margin, which must be white throughout.
        const int around =
            static_cast<int>(ring.size.width * ring.size.height - disc.size.width * disc.size.height);
        EXPECT_GE(countNear(*image, ring, ZColor::white()) - countNear(*image, disc, ZColor::white()),
                  static_cast<int>(around * pixelsPerPoint * pixelsPerPoint))
            << where << ": nothing spills out of the disc";
        // Inside it both the severity's colour and the white icon show.
        EXPECT_GT(countNear(*image, disc, color(test.severity)), 200) << where;
        // The square is cut down to 16 x 16 so that its corners lie about 11.3 points from the
        // centre, inside a circle of radius 12. White found here belongs to the icon and not to
        // the screen behind the corners.
        EXPECT_GT(countNear(*image, disc.insetBy(4, 4), ZColor::white(), 0.15), 20)
            << where << ": the icon shows";
    }
}

TEST_F(MapViewTest, TheBubblesPointerHasTheBubblesColour) {
    const auto screen = navigation->topViewController()->view();
    screen->setBackgroundColor(ZColor::white());
    const auto bubble =
        std::make_shared<ZCustomInfoWindow>(CGRect(100, 200, 180, 80), "Over Speeding", "12:15 AM");
    screen->addSubview(bubble);
    window->layoutIfNeeded();
    const auto image = snapshot();
    ASSERT_TRUE(image);
    const auto body = onScreen(*bubble->mainContentView());
    const auto pixels = image->width() / 375.0;
    // Samples the colour as drawn, 4 points in from the body's lower left corner, instead of
    // naming one; the pointer has to match whatever the body really shows.
    const auto bubbleColour = image->pixel(static_cast<int>((body.minX() + 4) * pixels),
                                           static_cast<int>((body.maxY() - 4) * pixels));
    const UIColor inBubble(bubbleColour.red, bubbleColour.green, bubbleColour.blue, 1);
    // Guards the comparison below: had the sample hit the white screen, a missing pointer would
    // match it too.
    EXPECT_LT(bubbleColour.red, 0.3) << "a dark bubble";
    const CGRect pointer(body.midX() - 2, body.maxY() + 1, 4, 4);
    // The count at the wide tolerance of 1.0 stands for all pixels of the 4 x 4 point area, so
    // equal counts mean that none differs visibly from the bubble.
    EXPECT_EQ(countNear(*image, pointer, inBubble), countNear(*image, pointer, inBubble, 1.0))
        << "the pointer below the bubble is the bubble's colour";
}

TEST_F(MapViewTest, TheUsersLocationShowsWhenAuthorisedWhileInUseOrAlways) {
    struct Case {
        const char* name;
        bool servicesOn;
        CLAuthorizationStatus status;
        bool shown;
    };
    // Services and permission are both needed: "services off" is authorised but must still show
    // nothing.
    for (const auto& test : {Case{"when in use", true, CLAuthorizationStatus::authorizedWhenInUse, true},
                             Case{"always", true, CLAuthorizationStatus::authorizedAlways, true},
                             Case{"denied", true, CLAuthorizationStatus::denied, false},
                             Case{"services off", false, CLAuthorizationStatus::authorizedAlways, false}}) {
        // Set before makeMap(), so that the new map finds this state when it is created.
        LocationDevice::shared().setServicesEnabled(test.servicesOn);
        LocationDevice::shared().setAuthorizationStatus(test.status);
        const auto map = makeMap();
        const auto owner = std::make_shared<Owner>();
        map->setDelegate(owner);
        EXPECT_EQ(map->googleMapView()->isMyLocationEnabled(), test.shown) << test.name;
        EXPECT_EQ(map->googleMapView()->settings().myLocationButton(), test.shown) << test.name;
        // The location manager hands its updates to the map view made last.
        EXPECT_EQ(VYNLocationManager::shared()->delegate().get(), map.get()) << test.name;
        // Calls the delegate method directly, so no real location is needed. The map passes the
        // update on to its owner just when the location may be shown.
        map->locationManager(*VYNLocationManager::shared(), {CLLocation(12.97, 77.58)});
        EXPECT_EQ(owner->locationUpdates, test.shown ? 1 : 0) << test.name;
        // Without the button on the map, the tap must not reach the owner.
        map->googleMapView()->tapMyLocationButton();
        EXPECT_EQ(owner->myLocationTaps, test.shown ? 1 : 0) << test.name;
        // Takes this map off the screen before the next case places its own.
        map->removeFromSuperview();
    }
}

TEST_F(MapViewTest, ReverseGeocodingAnswersOnceWithTheAddressOrTheFailure) {
    struct Case {
        const char* name;
        LoopbackReply reply;
        std::optional<std::string> line;
    };
    // An answer with no results counts as a failure just like a lost connection: an error and no
    // address.
    const std::vector<Case> cases = {
        {"an address",
         LoopbackReply::json(R"({"status":"OK","results":[{"formatted_address":"12 MG Road, Bengaluru"}]})"),
         "12 MG Road, Bengaluru"},
        {"open sea", LoopbackReply::json(R"({"status":"ZERO_RESULTS","results":[]})"), std::nullopt},
        {"no connection", LoopbackReply::dropped(), std::nullopt},
    };
    for (const auto& test : cases) {
        server().on("GET", "/maps/api/geocode/json", test.reply);
        int calls = 0;
        std::optional<GMSAddress> address;
        std::optional<GMSError> error;
        ZMapView::reverseGeocodeCoordinate({12.97, 77.58},
                                           [&](std::optional<GMSAddress> a, std::optional<GMSError> e) {
                                               ++calls;
                                               address = std::move(a);
                                               error = std::move(e);
                                           });
        // The callback writes to this round's locals by reference, so the wait has to finish
        // before they are read.
        EXPECT_TRUE(waitFor([&] { return calls > 0; })) << test.name;
        EXPECT_EQ(calls, 1) << test.name;
        // Exactly one of the two comes back: an error when no line is expected, otherwise an
        // address whose first line is compared next.
        EXPECT_EQ(error.has_value(), !test.line) << test.name;
        EXPECT_EQ(address && address->lines ? std::optional(address->lines->front()) : std::nullopt,
                  test.line)
            << test.name;
    }
}

}  // namespace
}  // namespace vyn::test
