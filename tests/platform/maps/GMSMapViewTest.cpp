#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <span>

#include "dispatch/RunLoop.hpp"
#include "maps/GMSMapView.hpp"
#include "maps/GMSStyleSpans.hpp"
#include "maps/PolylineStrokes.hpp"
#include "support/TemporaryDirectory.hpp"
#include "uikit/UIGraphicsImageRenderer.hpp"
#include "uikit/UIImage.hpp"
#include "uikit/UIImageView.hpp"
#include "uikit/UIScreen.hpp"

namespace vyn {
namespace {

using testing::ElementsAre;

constexpr CLLocationCoordinate2D kCentre{12.972442, 77.580643};

CGImage bitmapOf(int width, int height) {
    auto context = CGContext::makeBitmap(width, height);
    context->setFillColor(CGColor{0, 0, 0, 1});
    context->fill(CGRect(0, 0, width, height));
    return context->makeImage();
}

class Listener : public GMSMapViewDelegate {
public:
    void mapView(GMSMapView&, const GMSCameraPosition& position) override { idles.push_back(position); }
    bool didTapMyLocationButton(GMSMapView&) override {
        ++locationTaps;
        return handles;
    }
    std::shared_ptr<UIView> mapViewMarkerInfoWindow(GMSMapView&,
                                                    const std::shared_ptr<GMSMarker>& marker) override {
        asked.push_back(marker->title().value_or(""));
        return infoWindow;
    }
    bool mapViewDidTap(GMSMapView&, const std::shared_ptr<GMSMarker>&) override {
        ++markerTaps;
        return handles;
    }

    std::vector<GMSCameraPosition> idles;
    std::vector<std::string> asked;
    std::shared_ptr<UIView> infoWindow = std::make_shared<UIView>(CGRect(0, 0, 180, 80));
    bool handles = false;
    int locationTaps = 0;
    int markerTaps = 0;
};

class GMSMapViewTest : public testing::Test {
protected:
    void SetUp() override { map_->setDelegate(listener_); }

    void settle() { ASSERT_TRUE(RunLoop::main().runUntilIdle()); }

    std::shared_ptr<GMSMapView> map_ = GMSMapView::mapWithFrame(
        CGRect(0, 0, 375, 812), GMSCameraPosition::camera(kCentre.latitude, kCentre.longitude, 17));
    std::shared_ptr<Listener> listener_ = std::make_shared<Listener>();
};

TEST_F(GMSMapViewTest, AnimationsApplyOnALaterTurnInOrderThenTheCameraIsIdleOnce) {
    const GMSCoordinateBounds route({12.95, 77.55}, {12.99, 77.60});
    map_->animateWithCameraUpdate(GMSCameraUpdate::fitBounds(route));
    map_->animateToZoom(17);
    map_->animateToViewingAngle(30);
    EXPECT_EQ(map_->camera(), GMSCameraPosition::camera(kCentre.latitude, kCentre.longitude, 17))
        << "not yet";
    EXPECT_TRUE(listener_->idles.empty());

    settle();
    ASSERT_EQ(listener_->idles.size(), 1u);
    const auto& camera = map_->camera();
    EXPECT_EQ(listener_->idles[0], camera);
    EXPECT_NEAR(camera.target.longitude, 77.575, 1e-9);
    EXPECT_NEAR(camera.target.latitude, 12.97, 1e-3);
    EXPECT_EQ(camera.zoom, 17) << "the zoom asked last wins";
    EXPECT_EQ(camera.viewingAngle, 30);

    map_->setCamera(GMSCameraPosition::camera(0, 0, 5));
    settle();
    EXPECT_EQ(listener_->idles.size(), 2u) << "an outright move comes to rest too";
}

TEST_F(GMSMapViewTest, TheZoomStaysWithinTheLimits) {
    map_->setMinZoom(8, 21);
    map_->setCamera(GMSCameraPosition::camera(0, 0, 3));
    EXPECT_EQ(map_->camera().zoom, 8);
    map_->animateToZoom(25);
    settle();
    EXPECT_EQ(map_->camera().zoom, 21);
    map_->setMinZoom(10, 5);
    EXPECT_EQ(map_->minZoom(), 8) << "a minimum above the maximum is refused";
    map_->setMinZoom(15, 16);
    EXPECT_EQ(map_->camera().zoom, 16);
}

TEST_F(GMSMapViewTest, AMarkerTapSelectsItShowsItsWindowAndCentresUnlessTheDelegateHandlesIt) {
    auto marker = GMSMarker::markerWithPosition({12.95, 77.55});
    marker->setTitle("Trip started here");
    marker->setMap(map_);

    listener_->handles = true;
    map_->tapMarker(marker);
    settle();
    EXPECT_EQ(listener_->markerTaps, 1);
    EXPECT_EQ(map_->selectedMarker(), nullptr);
    EXPECT_EQ(map_->camera().target, kCentre);

    listener_->handles = false;
    map_->tapMarker(marker);
    EXPECT_EQ(map_->selectedMarker(), marker);
    EXPECT_THAT(listener_->asked, ElementsAre("Trip started here"));
    EXPECT_EQ(map_->infoWindow(), listener_->infoWindow);
    settle();
    EXPECT_EQ(map_->camera().target, marker->position());

    marker->setMap(nullptr);
    EXPECT_EQ(map_->selectedMarker(), nullptr) << "a marker taken off the map is no longer selected";
    EXPECT_EQ(map_->infoWindow(), nullptr);
}

TEST_F(GMSMapViewTest, TheMyLocationButtonCentresOnTheUserUnlessTheDelegateHandlesIt) {
    const CLLocation user(12.93, 77.62);
    map_->setMyLocation(user);
    EXPECT_FALSE(map_->myLocation().has_value()) << "the layer is off";
    map_->tapMyLocationButton();
    EXPECT_EQ(listener_->locationTaps, 0) << "no button to tap";

    map_->setMyLocationEnabled(true);
    map_->settings().setMyLocationButton(true);
    listener_->handles = true;
    map_->tapMyLocationButton();
    settle();
    EXPECT_EQ(map_->camera().target, kCentre);

    listener_->handles = false;
    map_->tapMyLocationButton();
    settle();
    EXPECT_EQ(listener_->locationTaps, 2);
    EXPECT_EQ(map_->camera().target, user.coordinate());
}

TEST_F(GMSMapViewTest, OverlaysStayOnTheirMapUntilTakenOff) {
    auto other = GMSMapView::mapWithFrame(CGRect(), GMSCameraPosition::camera(0, 0, 2));
    auto route = GMSPolyline::polylineWithPath(*GMSPath::pathFromEncodedPath("_p~iF~ps|U_ulLnnqC"));
    std::weak_ptr<GMSPolyline> watched = route;
    route->setMap(map_);
    route.reset();
    ASSERT_EQ(map_->polylines().size(), 1u) << "the map keeps it";

    auto start = GMSMarker::markerWithPosition(kCentre);
    auto end = GMSMarker::markerWithPosition(kCentre);
    start->setMap(map_);
    end->setMap(map_);
    end->setMap(other);
    EXPECT_THAT(map_->markers(), ElementsAre(start));
    EXPECT_THAT(other->markers(), ElementsAre(end));

    watched.lock()->setMap(nullptr);
    EXPECT_TRUE(map_->polylines().empty());
    EXPECT_TRUE(watched.expired());
}

TEST_F(GMSMapViewTest, ASnapshotShowsLandLinesMarkersAndTheUserProjectedAtTheCamera) {
    map_->setCamera(GMSCameraPosition::camera(0, 0, 2));
    map_->setFrame(CGRect(0, 0, 256, 256));
    // At zoom 2 the world is 1024 points wide: (0, 0) is the centre, (0, 22.5) 64 points to its right.
    auto line = GMSPolyline::polylineWithPath(GMSPath({{0, 0}, {0, 22.5}, {0, 45}}));
    line->setStrokeWidth(5);
    line->setStrokeColor(UIColor::red());
    line->setSpans({{GMSStrokeStyle::solidColor(UIColor::blue()), 0.5},
                    {GMSStrokeStyle::solidColor(UIColor::green()), 1}});
    line->setMap(map_);
    auto pin = GMSMarker::markerWithPosition({0, -22.5});
    auto dot = std::make_shared<UIView>(CGRect(0, 0, 12, 12));
    pin->setIconView(dot);
    pin->setGroundAnchor({0.5, 0.5});
    pin->setMap(map_);
    map_->setMyLocationEnabled(true);
    map_->setMyLocation(CLLocation(0, 11.25));

    const auto content = map_->snapshotContent();
    EXPECT_EQ(content.background, map_->landColor());
    ASSERT_EQ(content.strokes.size(), 3u);
    EXPECT_THAT(content.strokes[0].points, ElementsAre(CGPoint{128, 128}, CGPoint{160, 128}));
    EXPECT_EQ(content.strokes[0].color, UIColor::blue());
    EXPECT_THAT(content.strokes[1].points,
                ElementsAre(CGPoint{160, 128}, CGPoint{192, 128}, CGPoint{224, 128}));
    EXPECT_EQ(content.strokes[1].color, UIColor::green());
    EXPECT_THAT(content.strokes[2].points, ElementsAre(CGPoint{224, 128}, CGPoint{256, 128}))
        << "past the spans";
    EXPECT_EQ(content.strokes[2].color, UIColor::red());
    EXPECT_EQ(content.strokes[2].width, 5);
    ASSERT_EQ(content.markers.size(), 1u);
    EXPECT_EQ(content.markers[0].view, dot);
    EXPECT_EQ(content.markers[0].frame, CGRect(58, 122, 12, 12));
    EXPECT_EQ(content.myLocationDot, (CGPoint{160, 128}));
}

TEST_F(GMSMapViewTest, DrawingPaintsLandLinesPinsIconViewsAndTheUser) {
    map_->setCamera(GMSCameraPosition::camera(0, 0, 2));
    map_->setFrame(CGRect(0, 0, 256, 256));
    auto line = GMSPolyline::polylineWithPath(GMSPath({{0, 0}, {0, 45}}));
    line->setStrokeWidth(6);
    line->setStrokeColor(UIColor(0, 0.5, 0));
    line->setMap(map_);
    auto iconMarker = GMSMarker::markerWithPosition({0, -22.5});
    auto icon = std::make_shared<UIView>(CGRect(0, 0, 12, 12));
    icon->setBackgroundColor(UIColor(0.5, 0, 0.5));
    iconMarker->setIconView(icon);
    iconMarker->setGroundAnchor({0.5, 0.5});
    iconMarker->setMap(map_);
    auto pin = GMSMarker::markerWithPosition({20, 0});  // the pin's point at the marker, its head above
    pin->setMap(map_);
    map_->setMyLocationEnabled(true);
    map_->setMyLocation(CLLocation(-20, 0));

    const auto image = UIGraphicsImageRenderer(map_->bounds()).image([&](CGContext& context) {
        map_->layer()->render(context);
    });
    const auto bitmap = image->cgImage();
    ASSERT_TRUE(bitmap.has_value());
    const CGFloat scale = UIScreen::main().scale();
    // Whether the pixel under `point` shows `color` (8-bit channels).
    const auto shows = [&](CGPoint point, UIColor color) {
        const CGColor pixel =
            bitmap->pixel(static_cast<int>(point.x * scale), static_cast<int>(point.y * scale));
        const CGColor want = color.cgColor();
        return std::abs(pixel.red - want.red) < 0.01 && std::abs(pixel.green - want.green) < 0.01 &&
               std::abs(pixel.blue - want.blue) < 0.01 && std::abs(pixel.alpha - want.alpha) < 0.01;
    };
    const auto projection = map_->projection();
    EXPECT_TRUE(shows({5, 5}, map_->landColor()));
    EXPECT_TRUE(shows(projection.point({0, 30}), UIColor(0, 0.5, 0))) << "on the line";
    EXPECT_TRUE(shows(projection.point({0, -22.5}), UIColor(0.5, 0, 0.5))) << "the icon view at its marker";
    const CGPoint pinPoint = projection.point({20, 0});
    EXPECT_FALSE(shows({pinPoint.x, pinPoint.y - 30}, map_->landColor())) << "the pin's head";
    EXPECT_TRUE(shows({pinPoint.x + 20, pinPoint.y - 30}, map_->landColor())) << "beside the pin";
    EXPECT_FALSE(shows(projection.point({-20, 0}), map_->landColor())) << "the location dot";
}

// Icon views are laid out before they are drawn, the delegate's info window stands above its marker, a
// zero-size icon spoils nothing and the map clips what sticks out of it.
TEST_F(GMSMapViewTest, DrawingLaysOutIconsShowsTheInfoWindowAboveItsMarkerAndClips) {
    map_->setCamera(GMSCameraPosition::camera(0, 0, 2));
    map_->setFrame(CGRect(20, 20, 200, 200));
    const UIColor badge(0.8, 0.1, 0.1);
    const UIColor bubble(0.1, 0.1, 0.8);
    // A 20-point icon whose coloured badge is placed by constraints only.
    auto icon = std::make_shared<UIView>(CGRect(0, 0, 20, 20));
    auto dot = std::make_shared<UIView>();
    dot->setTranslatesAutoresizingMaskIntoConstraints(false);
    dot->setBackgroundColor(badge);
    icon->addSubview(dot);
    NSLayoutConstraint::activate({dot->leadingAnchor().constraintEqualTo(icon->leadingAnchor()),
                                  dot->trailingAnchor().constraintEqualTo(icon->trailingAnchor()),
                                  dot->topAnchor().constraintEqualTo(icon->topAnchor()),
                                  dot->bottomAnchor().constraintEqualTo(icon->bottomAnchor())});
    // An empty image view as an icon, drawn first.
    auto empty = GMSMarker::markerWithPosition({0, -10});
    auto emptyIcon = std::make_shared<UIImageView>(CGRect::zero());
    emptyIcon->setImage(UIImage::make(bitmapOf(4, 4), 1));
    empty->setIconView(emptyIcon);
    empty->setMap(map_);
    auto marker = GMSMarker::markerWithPosition({0, 0});
    marker->setIconView(icon);
    marker->setMap(map_);
    // A marker at the map's right edge: half of its icon lies outside the map.
    auto edge = GMSMarker::markerWithPosition({0, 35.15625});  // 100 points right of the centre
    auto edgeIcon = std::make_shared<UIView>(CGRect(0, 0, 20, 20));
    edgeIcon->setBackgroundColor(badge);
    edge->setIconView(edgeIcon);
    edge->setMap(map_);
    listener_->infoWindow = std::make_shared<UIView>(CGRect(0, 0, 60, 30));
    listener_->infoWindow->setBackgroundColor(bubble);
    map_->setSelectedMarker(marker);

    auto screen = CALayer::make();
    screen->setFrame(CGRect(0, 0, 240, 240));
    screen->setBackgroundColor(CGColor{1, 1, 1, 1});
    screen->addSublayer(map_->layer());
    auto context = CGContext::makeBitmap(240, 240);
    screen->render(*context);
    const auto image = context->makeImage();
    const auto shows = [&](int x, int y, UIColor color) {
        const CGColor pixel = image.pixel(x, y);
        const CGColor want = color.cgColor();
        return std::abs(pixel.red - want.red) < 0.01 && std::abs(pixel.green - want.green) < 0.01 &&
               std::abs(pixel.blue - want.blue) < 0.01;
    };
    // The marker stands on (120, 120) in the screen: its icon spans 110...130 across, 100...120 down.
    EXPECT_TRUE(shows(120, 110, badge)) << "the icon's laid-out badge";
    EXPECT_TRUE(shows(120, 85, bubble)) << "the info window, above the icon's top centre";
    EXPECT_TRUE(shows(95, 99, bubble));
    EXPECT_FALSE(shows(120, 101, bubble)) << "the window ends where the icon begins";
    EXPECT_TRUE(shows(215, 110, badge)) << "the edge icon inside the map";
    EXPECT_TRUE(shows(225, 110, UIColor::white())) << "the edge icon cut off outside it";
}

// A zig-zag of `count` points across the map at zoom 2 around (0, 0).
GMSPath zigZag(std::size_t count) {
    std::vector<CLLocationCoordinate2D> points;
    for (std::size_t i = 0; i < count; ++i) {
        points.push_back({i % 2 == 0 ? -20.0 : 20.0, -60 + 120.0 * static_cast<double>(i) / count});
    }
    return GMSPath(std::move(points));
}

TEST(PolylineStrokesTest, ALongStrokeComesInPiecesThatShareTheirEndsAndOnlyWhereItCanBeSeen) {
    const GMSProjection projection(GMSCameraPosition::camera(0, 0, 2), CGRect(0, 0, 256, 256));
    GMSPolyline line(zigZag(3 * PolylineStrokes::kPieceLength));
    line.setStrokeWidth(4);
    line.setSpans({{GMSStrokeStyle::solidColor(UIColor::blue()), 10}});

    std::vector<std::vector<CGPoint>> pieces;
    const PolylineStrokes::Sink collect = [&](std::span<const CGPoint> points, CGFloat, UIColor) {
        pieces.emplace_back(points.begin(), points.end());
    };
    PolylineStrokes(projection, CGRect::null()).paint(line, collect);
    ASSERT_EQ(pieces.size(), 4u) << "the span, then the rest cut into three pieces";
    std::vector<CGPoint> joined = pieces[0];
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        EXPECT_LE(pieces[i].size(), PolylineStrokes::kPieceLength);
        EXPECT_EQ(pieces[i].front(), joined.back()) << "piece " << i << " starts where the last ended";
        joined.insert(joined.end(), pieces[i].begin() + 1, pieces[i].end());
    }
    ASSERT_EQ(joined.size(), line.path().count());
    for (std::size_t i = 0; i < joined.size(); i += 97) {
        EXPECT_EQ(joined[i], projection.point(line.path().coordinate(i))) << i;
    }

    // A small part of the map: only the few segments that cross it are handed over.
    pieces.clear();
    line.setPath(zigZag(60));
    line.setSpans({});
    const CGRect corner(120, 100, 16, 16);
    PolylineStrokes(projection, corner).paint(line, collect);
    std::size_t handed = 0;
    for (const auto& piece : pieces) {
        handed += piece.size();
        EXPECT_TRUE(std::any_of(piece.begin(), piece.end(),
                                [&](CGPoint point) { return corner.insetBy(-40, -40).contains(point); }));
    }
    EXPECT_GT(handed, 0u);
    EXPECT_LT(handed, 40u);
}

TEST_F(GMSMapViewTest, DrawingPartOfTheMapPaintsThosePixelsAsDrawingAllOfItDoes) {
    map_->setCamera(GMSCameraPosition::camera(0, 0, 2));
    map_->setFrame(CGRect(0, 0, 256, 256));
    auto line = GMSPolyline::polylineWithPath(zigZag(200));
    line->setStrokeWidth(6);
    line->setStrokeColor(UIColor::blue());
    line->setMap(map_);
    // A window onto the map that no vertex of the line falls in, nor comes near: only segments cross it.
    const CGRect part(100, 120, 12, 12);
    const auto whole = UIGraphicsImageRenderer(map_->bounds()).image([&](CGContext& context) {
        map_->layer()->render(context);
    });
    const auto window =
        UIGraphicsImageRenderer(CGRect(0, 0, part.width(), part.height())).image([&](CGContext& context) {
            context.translateBy(-part.minX(), -part.minY());
            map_->layer()->render(context);
        });
    const auto all = whole->cgImage();
    const auto some = window->cgImage();
    ASSERT_TRUE(all && some);
    const int scale = static_cast<int>(UIScreen::main().scale());
    int lined = 0;
    for (int y = 0; y < some->height(); ++y) {
        for (int x = 0; x < some->width(); ++x) {
            const auto expected = all->pixel(static_cast<int>(part.minX()) * scale + x,
                                             static_cast<int>(part.minY()) * scale + y);
            EXPECT_EQ(some->pixel(x, y), expected) << x << "," << y;
            lined += expected == map_->landColor().cgColor() ? 0 : 1;
        }
    }
    EXPECT_GT(lined, 0) << "the line crosses the part";
}

TEST(GMSMapStyleTest, AStyleFileIsCheckedAndNamesItsLandColour) {
    const auto style = GMSMapStyle::styleWithJSONString(R"([
        {"elementType": "geometry", "stylers": [{"color": "#f5f5f5"}]},
        {"featureType": "landscape", "elementType": "geometry", "stylers": [{"color": "#EBE3CD"}, {"lightness": 20}]},
        {"featureType": "water", "stylers": [{"color": "#aadaff"}]}
    ])");
    ASSERT_TRUE(std::holds_alternative<GMSMapStyle>(style));
    EXPECT_EQ(std::get<GMSMapStyle>(style).landColor(), UIColor(0xEB / 255.0, 0xE3 / 255.0, 0xCD / 255.0));

    for (const char* text : {"", "{\"featureType\": \"all\"}", "[1]", R"([{"featureType": "all"}])",
                             R"([{"featureType": 3, "stylers": []}])", R"([{"stylers": [{"color": "red"}]}])",
                             R"([{"stylers": [{"color": "#12345"}]}])", "[{\"stylers\": []"}) {
        SCOPED_TRACE(text);
        const auto refused = GMSMapStyle::styleWithJSONString(text);
        ASSERT_TRUE(std::holds_alternative<GMSError>(refused));
        EXPECT_EQ(std::get<GMSError>(refused).code, GMSError::Code::invalidStyle);
        EXPECT_FALSE(std::get<GMSError>(refused).localizedDescription.empty());
    }

    test::TemporaryDirectory folder;
    const auto file = folder.path() / "RUKMapStyle.json";
    std::ofstream(file) << R"([{"featureType": "landscape", "stylers": [{"color": "#102030"}]}])";
    const auto loaded = GMSMapStyle::styleWithContentsOfFileURL(URL::fileURL(file));
    ASSERT_TRUE(std::holds_alternative<GMSMapStyle>(loaded));
    auto map = GMSMapView::mapWithFrame(CGRect(), GMSCameraPosition());
    const UIColor kitLand = map->landColor();
    map->setMapStyle(std::get<GMSMapStyle>(loaded));
    EXPECT_EQ(map->landColor(), UIColor(0x10 / 255.0, 0x20 / 255.0, 0x30 / 255.0));
    EXPECT_NE(map->landColor(), kitLand);
    EXPECT_TRUE(std::holds_alternative<GMSError>(
        GMSMapStyle::styleWithContentsOfFileURL(URL::fileURL(folder.path() / "none.json"))));
}

TEST(GMSStyleSpansTest, SpansRepeatTheStylesWithTheLengthsAlongThePath) {
    const auto blue = GMSStrokeStyle::solidColor(UIColor::blue());
    const auto green = GMSStrokeStyle::solidColor(UIColor::green());
    constexpr double kMetresPerDegree = 111'195.08;  // of latitude, on the mean sphere
    auto north = [](double metres) { return CLLocationCoordinate2D{metres / kMetresPerDegree, 0}; };

    const auto dashes =
        GMSStyleSpans(GMSPath({north(0), north(100)}), {blue, green}, {10, 5}, GMSLengthKind::rhumb);
    ASSERT_EQ(dashes.size(), 13u);
    double covered = 0;
    for (std::size_t i = 0; i < dashes.size(); ++i) {
        EXPECT_EQ(dashes[i].style, i % 2 ? green : blue);
        covered += dashes[i].segments;
    }
    EXPECT_NEAR(dashes[0].segments, 0.10, 1e-6);
    EXPECT_NEAR(dashes[1].segments, 0.05, 1e-6);
    EXPECT_NEAR(dashes.back().segments, 0.10, 1e-6);
    EXPECT_NEAR(covered, 1, 1e-9);

    const auto uneven =
        GMSStyleSpans(GMSPath({north(0), north(100), north(300)}), {blue}, {150}, GMSLengthKind::rhumb);
    ASSERT_EQ(uneven.size(), 2u);
    EXPECT_NEAR(uneven[0].segments, 1.25, 1e-6) << "all of the first segment and a quarter of the second";
    EXPECT_NEAR(uneven[1].segments, 0.75, 1e-6);

    EXPECT_TRUE(GMSStyleSpans(GMSPath({north(0)}), {blue}, {10}, GMSLengthKind::rhumb).empty());
    EXPECT_TRUE(GMSStyleSpans(GMSPath({north(0), north(10)}), {blue}, {0, -1}, GMSLengthKind::rhumb).empty());
}

}  // namespace
}  // namespace vyn
