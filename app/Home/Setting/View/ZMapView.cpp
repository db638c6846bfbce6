/*
 * Hosts a Google map set up from a configuration object and draws trips on it: a dashed route with
 * two end markers, coloured alert stretches and alert markers. Control starts at create, which
 * builds the map that the drawing and camera methods then work on. Map events and location updates
 * arrive through weak delegate links and are passed on to this view's own delegate while it lives.
 * The current route and its ends are kept as members so that the next route can replace them,
 * whereas alert stretches and markers are returned to the caller.
 */
#include "Home/Setting/View/ZMapView.hpp"

#include "Home/Setting/View/ZCustomInfoWindow.hpp"
#include "Home/Setting/View/ZMapAlertAnnotationView.hpp"
#include "Location/VYNLocationManager.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Constants/ZConstants.hpp"
#include "UIKit/Helper/ZLog.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "corelocation/CLLocationManager.hpp"
#include "log/Logger.hpp"
#include "maps/GMSCoordinateBounds.hpp"
#include "maps/GMSGeocoder.hpp"
#include "maps/GMSPlacesClient.hpp"
#include "maps/GMSServices.hpp"
#include "maps/GMSStyleSpans.hpp"

namespace vyn {
namespace {

// Anchors are fractions of the icon, from 0,0 at its top left to 1,1 at its bottom right. This one
// puts the icon's middle on the coordinate.
constexpr CGPoint kCentreAnchor{0.5, 0.5};
// On the 12-point route icon this is 4.8 points from the left, at the bottom edge.
constexpr CGPoint kRouteInfoAnchor{0.4, 1.0};
// On the 24-point alert icon this is 12 points from the left and 16.8 down.
constexpr CGPoint kAlertInfoAnchor{0.5, 0.7};
// The bubble takes 56 of the 80 points in height, which leaves 24 below it for the arrow.
constexpr CGSize kInfoWindowSize{180, 80};
// The ground distance whose on-screen length scales the route's dash pattern.
constexpr double kPatternMeters = 10;

// The 12-point icon of a route end: a green dot at the start, a red square at the end.
std::shared_ptr<UIView> routeEndIcon(const UIColor& color, bool round) {
    const CGFloat side = rawValue(ZConstants::Padding::k12);
    auto icon = std::make_shared<ZUIView>(CGRect(0, 0, side, side));
    icon->setBackgroundColor(color);
    if (round) {
        // Half the side turns the square into a dot.
        icon->layer()->setCornerRadius(side / 2);
    }
    return icon;
}

}  // namespace

// Setup takes two steps because initialize calls shared_from_this, which works only once a
// shared_ptr owns the view and so cannot run in the constructor.
std::shared_ptr<ZMapView> ZMapView::create(std::shared_ptr<const ZMapConfigProtocol> config) {
    auto view = std::make_shared<ZMapView>(Passkey{}, std::move(config));
    view->initialize();
    return view;
}

ZMapView::ZMapView(Passkey, std::shared_ptr<const ZMapConfigProtocol> config)
    : UIView(CGRect::zero()), mapConfig_(std::move(config)) {}

ZMapView::~ZMapView() {
    ZLog::v("ZMapView deinit called");
}

void ZMapView::initialize() {
    const auto self = std::static_pointer_cast<ZMapView>(shared_from_this());
    // The link is weak, so the shared location manager does not keep this view alive.
    VYNLocationManager::shared()->setDelegate(std::weak_ptr<VYNLocationManagerDelegate>(self));
    setupGoogleMaps();
}

// Needs both the device-wide location switch and the app's own permission.
bool ZMapView::locationAllowed() {
    return CLLocationManager::locationServicesEnabled() &&
           isAuthorized(CLLocationManager::authorizationStatus());
}

void ZMapView::setupGoogleMaps() {
    const auto key = mapConfig_->key();
    // The keys have to be handed over before the first map is created.
    GMSServices::provideAPIKey(key);
    GMSPlacesClient::provideAPIKey(key);
    const auto camera = GMSCameraPosition::camera(mapConfig_->defaultLat(), mapConfig_->defaultLng(),
                                                  mapConfig_->defaultZoom());
    auto map = GMSMapView::mapWithFrame(bounds(), camera);
    map->setMinZoom(mapConfig_->minZoom(), mapConfig_->maxZoom());
    // The dot and the button need the configuration's consent as well as permission. If permission
    // comes later, handleUserLocation turns them on.
    const bool showsUser = mapConfig_->handleUserLocation() && locationAllowed();
    map->setMyLocationEnabled(showsUser);
    map->settings().setMyLocationButton(showsUser);
    applyStyle(*map);
    googleMapView_ = map;
    // The map becomes a subview owned by this view, so a strong link back would form a cycle and
    // neither would be freed.
    map->setDelegate(
        std::weak_ptr<GMSMapViewDelegate>(std::static_pointer_cast<ZMapView>(shared_from_this())));
    addSubview(map);
    setConstraintEqualTo(*map, *this);
    // The pin is inserted above the map, so the map must already be a subview.
    addCenterPin();
}

// A missing or unreadable style is not fatal: the map simply keeps its standard look.
void ZMapView::applyStyle(GMSMapView& map) const {
    const auto url = mapConfig_->styleJson();
    if (!url) {
        return;
    }
    auto style = GMSMapStyle::styleWithContentsOfFileURL(*url);
    // The result holds either an error or a style; returning here ensures that the std::get below
    // finds a style and does not throw.
    if (auto* error = std::get_if<GMSError>(&style)) {
        Logger::e("One or more of the map styles failed to load. " + error->localizedDescription);
        return;
    }
    map.setMapStyle(std::get<GMSMapStyle>(std::move(style)));
}

void ZMapView::addCenterPin() {
    const auto image = mapConfig_->centerePinImage();
    if (!image) {
        return;
    }
    auto pin = std::make_shared<UIImageView>(image);
    mapCenterPinImage_ = pin;
    insertSubviewAbove(pin, googleMapView().get());
    setCenterView(*pin, *this);
}

void ZMapView::setCameraPostionForRoute(const GMSPath& route) {
    const auto map = googleMapView();
    map->animateWithCameraUpdate(GMSCameraUpdate::fitBounds(GMSCoordinateBounds(route)));
    map->animateToZoom(mapConfig_->defaultZoom());
}

// Moves to the coordinate and also resets the zoom to the configured default, whatever zoom the
// user had chosen.
void ZMapView::setCameraPosition(CLLocationCoordinate2D coordinate) {
    const auto map = googleMapView();
    map->animateWithCameraUpdate(GMSCameraUpdate::setTarget(coordinate));
    map->animateToZoom(mapConfig_->defaultZoom());
}

void ZMapView::setZoomLevel(float zoom) {
    googleMapView()->animateToZoom(zoom);
}

void ZMapView::setAngle(double angle) {
    googleMapView()->animateToViewingAngle(angle);
}

// Does nothing until the map itself has a position for the user.
void ZMapView::setCurrentLocation() {
    if (const auto location = googleMapView()->myLocation()) {
        setCameraPosition(location->coordinate());
    }
}

// Prefers the map's own position, then the location manager's. With neither, the caller gets a
// default-constructed CLLocation, so an unknown position is not reported as an error.
CLLocation ZMapView::getCurrentLocation() const {
    if (auto location = googleMapView()->myLocation()) {
        return *location;
    }
    return VYNLocationManager::shared()->currentLocation().value_or(CLLocation());
}

void ZMapView::addBottomPaddingToMap(CGFloat padding) {
    const auto map = googleMapView();
    map->setPadding({0, 0, padding, 0});
    // The padding changes the visible area, so a route on show is fitted into it again. An empty
    // path has no bounds to fit and is skipped.
    if (routePath_ && routePath_->path().count() > 0) {
        map->animateWithCameraUpdate(
            GMSCameraUpdate::fitBounds(GMSCoordinateBounds(routePath_->path()), mapConfig_->boundPadding()));
    }
}

void ZMapView::removePadding() {
    // Goes back to the configured bottom padding, 48 points by default, not to zero, and leaves
    // the camera where it is.
    googleMapView()->setPadding({0, 0, mapConfig_->defaultPadding(), 0});
}

// Runs for every location update as well, so the delegate is told each time and not just when the
// dot first appears.
void ZMapView::handleUserLocation() {
    if (!locationAllowed() || !mapConfig_->handleUserLocation()) {
        return;
    }
    const auto map = googleMapView();
    map->setMyLocationEnabled(true);
    map->settings().setMyLocationButton(true);
    if (const auto owner = delegate()) {
        owner->mapViewLocationUpdated(*this);
    }
}

// Replaces the route on show with a newly decoded one. The duration, main-line flag and severity
// do not affect the drawing.
void ZMapView::drawRoute(const std::string& route, CLLocationCoordinate2D origin,
                         CLLocationCoordinate2D destination, const std::string& /*duration*/,
                         bool /*mainPolyline*/, std::optional<AlertSeverity> /*severity*/) {
    // Removal comes before decoding, so a text that cannot be decoded leaves the map with no route
    // at all.
    removeRoute();
    const auto path = GMSPath::pathFromEncodedPath(route);
    if (!path) {
        return;
    }
    routePath_ = GMSPolyline::polylineWithPath(*path);
    routePath_->setStrokeWidth(mapConfig_->polylineStrokeWidth());
    routePath_->setStrokeColor(mapConfig_->polylineStrokeColor());
    routePath_->setMap(googleMapView());
    createPickupMarker(origin);
    createDropOffMarker(destination);
    setCameraPostionForRoute(*path);
    // Comes after routePath_ is set, as the dash spans are laid on that line.
    setPathSpan();
}

void ZMapView::setPathSpan() {
    if (!routePath_) {
        return;
    }
    const auto map = googleMapView();
    const std::vector<GMSStrokeStyle> styles = {GMSStrokeStyle::solidColor(ZColor::midnightblue03()),
                                                GMSStrokeStyle::solidColor(ZColor::evergreen01())};
    // Converts the pattern with the zoom and latitude of this moment. If 10 metres cover 20
    // points, the scale is 0.05, and a pattern of 10 and 5 gives lengths of 0.5 and 0.25.
    const double scale = 1.0 / map->projection().points(kPatternMeters, map->camera().target);
    const auto pattern = mapConfig_->polylinePattern();
    // The at calls throw if a configuration returns fewer than two entries.
    const std::vector<double> lengths = {static_cast<float>(pattern.at(0)) * static_cast<float>(scale),
                                         static_cast<float>(pattern.at(1)) * static_cast<float>(scale)};
    // The two colours alternate along the whole path with these lengths, in place of the single
    // stroke colour.
    routePath_->setSpans(GMSStyleSpans(routePath_->path(), styles, lengths, GMSLengthKind::rhumb, 0));
}

// Harmless when nothing is drawn. Alert stretches and alert markers stay on the map; whoever
// received them has to clear them.
void ZMapView::removeRoute() {
    if (routePath_) {
        // The map holds its overlays itself, so dropping the pointer alone would leave the line on
        // screen.
        routePath_->setMap(nullptr);
        routePath_.reset();
    }
    // Goes through pointers to the members, so that reset empties the members and not copies of
    // them.
    for (auto* marker : {&pickupMarker_, &dropoffMarker_}) {
        if (*marker) {
            (*marker)->setMap(nullptr);
            marker->reset();
        }
    }
}

// Adds a stretch on top of whatever is drawn and returns it, or null if the text cannot be
// decoded. The view keeps no reference, so the caller needs the result to remove it.
std::shared_ptr<GMSPolyline> ZMapView::drawAlertRoute(const std::string& route, AlertSeverity severity) {
    const auto path = GMSPath::pathFromEncodedPath(route);
    if (!path) {
        return nullptr;
    }
    auto polyline = GMSPolyline::polylineWithPath(*path);
    polyline->setStrokeWidth(mapConfig_->polylineStrokeWidth());
    polyline->setStrokeColor(color(severity));
    polyline->setMap(googleMapView());
    return polyline;
}

void ZMapView::createPickupMarker(CLLocationCoordinate2D location) {
    pickupMarker_ = GMSMarker::markerWithPosition(location);
    pickupMarker_->setIconView(routeEndIcon(ZColor::evergreen06(), true));
    pickupMarker_->setTitle("Trip started here");
    pickupMarker_->setAppearAnimation(GMSMarkerAnimation::pop);
    // Lets the map redraw the icon when its view changes.
    pickupMarker_->setTracksViewChanges(true);
    pickupMarker_->setGroundAnchor(kCentreAnchor);
    pickupMarker_->setInfoWindowAnchor(kRouteInfoAnchor);
    pickupMarker_->setMap(googleMapView());
}

void ZMapView::createDropOffMarker(CLLocationCoordinate2D location) {
    dropoffMarker_ = GMSMarker::markerWithPosition(location);
    dropoffMarker_->setIconView(routeEndIcon(ZColor::firered06(), false));
    dropoffMarker_->setTitle("Trip ended here");
    dropoffMarker_->setAppearAnimation(GMSMarkerAnimation::pop);
    dropoffMarker_->setTracksViewChanges(true);
    dropoffMarker_->setGroundAnchor(kCentreAnchor);
    dropoffMarker_->setInfoWindowAnchor(kRouteInfoAnchor);
    dropoffMarker_->setMap(googleMapView());
}

std::shared_ptr<GMSMarker> ZMapView::createAlertMarker(CLLocationCoordinate2D location, AlertState alertType,
                                                       AlertSeverity alertSeverity, const std::string& title,
                                                       const std::string& subtitle) {
    const CGFloat side = rawValue(ZConstants::Padding::k24);
    // The member holds just the latest alert marker. Earlier ones stay on the map and can be
    // reached only through the pointers returned for them.
    alertMarker_ = GMSMarker::markerWithPosition(location);
    alertMarker_->setIconView(
        std::make_shared<ZMapAlertAnnotationView>(alertType, alertSeverity, CGRect(0, 0, side, side)));
    alertMarker_->setTitle(title);
    alertMarker_->setSnippet(subtitle);
    alertMarker_->setAppearAnimation(GMSMarkerAnimation::fadeIn);
    alertMarker_->setTracksViewChanges(true);
    alertMarker_->setGroundAnchor(kCentreAnchor);
    alertMarker_->setInfoWindowAnchor(kAlertInfoAnchor);
    alertMarker_->setMap(googleMapView());
    return alertMarker_;
}

// Completion gets either an address or an error, never both. The callback does not capture the
// view, so an answer can still be delivered after the view has gone.
void ZMapView::reverseGeocodeCoordinate(CLLocationCoordinate2D coordinate, GeocodeCompletion completion) {
    GMSGeocoder().reverseGeocodeCoordinate(
        coordinate, [completion = std::move(completion)](std::shared_ptr<GMSReverseGeocodeResponse> response,
                                                         std::optional<GMSError> error) {
            if (error) {
                completion(std::nullopt, std::move(error));
                return;
            }
            auto first = response ? response->firstResult() : std::nullopt;
            // An empty reply and a first result without address lines both count as no address.
            if (!first || !first->lines) {
                completion(std::nullopt, GMSError{GMSError::Code::badReply, "No address found"});
                return;
            }
            completion(std::move(first), std::nullopt);
        });
}

// Reports each camera change with the flag set to true, whether a gesture or the code moved the
// map.
void ZMapView::mapView(GMSMapView& /*mapView*/, const GMSCameraPosition& /*position*/) {
    if (const auto owner = delegate()) {
        owner->mapViewDidChangePosition(*this, true);
    }
}

bool ZMapView::didTapMyLocationButton(GMSMapView& /*mapView*/) {
    if (const auto owner = delegate()) {
        owner->mapViewDidTapMyLocationButton(*this);
    }
    // False leaves the map's standard reaction in place, which moves the camera to the user.
    return false;
}

std::shared_ptr<UIView> ZMapView::mapViewMarkerInfoWindow(GMSMapView& /*mapView*/,
                                                          const std::shared_ptr<GMSMarker>& marker) {
    // Route ends have a title but no snippet, so their second line is empty.
    return std::make_shared<ZCustomInfoWindow>(CGRect(CGPoint{}, kInfoWindowSize),
                                               marker->title().value_or(""), marker->snippet().value_or(""));
}

bool ZMapView::mapViewDidTap(GMSMapView& /*mapView*/, const std::shared_ptr<GMSMarker>& /*marker*/) {
    // False keeps the standard behaviour, which selects the marker and opens the info window built
    // above.
    return false;
}

void ZMapView::locationManager(VYNLocationManager& /*manager*/,
                               const std::vector<CLLocation>& /*locations*/) {
    // The positions themselves are not used; an update serves only as the signal to switch the
    // location display on and notify the delegate.
    handleUserLocation();
}

}  // namespace vyn
