// Writes one PNG per kind of view into the folder named on the command line: layers, scroll and table
// clipping, a map, an alert and an action sheet, a navigation bar, the standard controls, a web view, the
// in-app browser and text inputs.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "coregraphics/CGContext.hpp"
#include "dispatch/RunLoop.hpp"
#include "maps/GMSMapView.hpp"
#include "maps/GMSStyleSpans.hpp"
#include "material/MDCTextField.hpp"
#include "material/MDCTextInputControllerFilled.hpp"
#include "material/MDCTextInputControllerOutlined.hpp"
#include "quartzcore/CAGradientLayer.hpp"
#include "quartzcore/CAReplicatorLayer.hpp"
#include "quartzcore/CAShapeLayer.hpp"
#include "safariservices/SFSafariViewController.hpp"
#include "uikit/UIActivityIndicatorView.hpp"
#include "uikit/UIAlertController.hpp"
#include "uikit/UIImageView.hpp"
#include "uikit/UILabel.hpp"
#include "uikit/UINavigationController.hpp"
#include "uikit/UIPageControl.hpp"
#include "uikit/UIScrollView.hpp"
#include "uikit/UISlider.hpp"
#include "uikit/UISwitch.hpp"
#include "uikit/UITableView.hpp"
#include "uikit/UITextField.hpp"
#include "uikit/UITextView.hpp"
#include "uikit/UIWindow.hpp"
#include "webkit/WKWebView.hpp"

namespace {

using namespace vyn;
using namespace std::chrono_literals;

constexpr UIColor kInk{0.1, 0.12, 0.2};
constexpr UIColor kPaper{0.95, 0.96, 0.98};

// Sizes above 15 come out bold: the page title at 24 and the band names at 17 are bold, while the
// default 13 and the panel captions at 11 are regular. Zero lines means no limit, so long text
// wraps inside the frame instead of being cut after one line.
std::shared_ptr<UILabel> caption(const std::string& text, const CGRect& frame, CGFloat size = 13) {
    auto label = std::make_shared<UILabel>(frame);
    label->setFont(UIFont::systemFont(size, size > 15 ? UIFont::Weight::bold : UIFont::Weight::regular));
    label->setTextColor(kInk);
    label->setNumberOfLines(0);
    label->setText(text);
    return label;
}

// The title takes y 50 to 84, so pages built on this window place their first view at 90 or lower.
// They lay their content out between x 20 and 355.
std::shared_ptr<UIWindow> pageWindow(const std::string& title) {
    auto window = std::make_shared<UIWindow>();
    window->setBackgroundColor(kPaper);
    window->addSubview(caption(title, CGRect(20, 50, 335, 34), 24));
    return window;
}

// The caption fills the bottom 34 points, enough for two short lines. In a panel 150 high it
// starts at y 116, so anything a page draws into the panel should end above that.
std::shared_ptr<UIView> panel(const CGRect& frame, const std::string& text) {
    auto view = std::make_shared<UIView>(frame);
    view->addSubview(caption(text, CGRect(0, frame.size.height - 34, frame.size.width, 34), 11));
    return view;
}

// The arc is one full turn that begins at the top of the circle, at minus a quarter turn, and not
// at the right. A stroke fraction is therefore measured from twelve o'clock: strokeEnd 0.7 covers
// 252 of the 360 degrees.
CGPath circle(CGPoint centre, CGFloat radius) {
    CGPath path;
    path.addArc(centre, radius, -M_PI / 2, 3 * M_PI / 2, true);
    return path;
}

std::shared_ptr<UIWindow> layersPage() {
    auto window = pageWindow("Layers");
    // Stroke stretches.
    auto ring =
        panel(CGRect(20, 100, 160, 150), "strokeEnd 0.7 on a circle, strokeStart 0.2 / End 0.8 on a line");
    auto track = CAShapeLayer::make();
    track->setPath(circle({80, 50}, 40));
    // A shape layer fills with opaque black unless told otherwise, so without this the track would
    // be a black disc and not a ring.
    track->setFillColor(std::nullopt);
    track->setStrokeColor(CGColor{0.85, 0.87, 0.92, 1});
    track->setLineWidth(10);
    ring->layer()->addSublayer(track);
    // Same path and width as the track, and added after it, so the blue arc lies exactly over the
    // grey ring and leaves its last 30% visible.
    auto progress = CAShapeLayer::make();
    progress->setPath(circle({80, 50}, 40));
    progress->setFillColor(std::nullopt);
    progress->setStrokeColor(CGColor{0.16, 0.42, 0.95, 1});
    progress->setLineWidth(10);
    progress->setLineCap(CGLineCap::round);
    progress->setStrokeEnd(0.7);
    ring->layer()->addSublayer(progress);
    // The path is 160 long, so the fractions 0.2 and 0.8 draw it from x 32 to x 128. No fill has
    // to be cleared here, since a straight line encloses no area. At y 105 with width 6 it stays
    // between the ring, which ends at 95, and the caption.
    auto line = CAShapeLayer::make();
    CGPath straight;
    straight.move({0, 105});
    straight.addLine({160, 105});
    line->setPath(straight);
    line->setStrokeColor(CGColor{0.9, 0.3, 0.2, 1});
    line->setLineWidth(6);
    line->setStrokeStart(0.2);
    line->setStrokeEnd(0.8);
    ring->layer()->addSublayer(line);
    window->addSubview(ring);
    // A conic gradient.
    auto wheel = panel(CGRect(195, 100, 160, 150), "conic gradient from the right, clockwise");
    auto conic = CAGradientLayer::make();
    conic->setType(CAGradientLayer::GradientType::conic);
    conic->setFrame(CGRect(35, 0, 100, 100));
    // Half the side of the 100 point square, so together with masksToBounds the gradient is cut to
    // a circle.
    conic->setCornerRadius(50);
    conic->setMasksToBounds(true);
    // Red stands at both ends so that the sweep closes without a visible seam. With no locations
    // given the six colours are spread evenly, which makes five steps of 72 degrees.
    conic->setColors({CGColor{1, 0, 0, 1}, CGColor{1, 1, 0, 1}, CGColor{0, 0.8, 0, 1}, CGColor{0, 0.6, 1, 1},
                      CGColor{0.6, 0, 1, 1}, CGColor{1, 0, 0, 1}});
    // In unit coordinates the start point is the centre of the sweep and the end point gives the
    // direction in which the first colour lies. From (0.5, 0.5) to (1, 0.5) that is straight to
    // the right.
    conic->setStartPoint({0.5, 0.5});
    conic->setEndPoint({1, 0.5});
    wheel->layer()->addSublayer(conic);
    window->addSubview(wheel);
    // Replicators.
    auto copies =
        panel(CGRect(20, 270, 160, 150), "replicator: 12 dots turned about the centre, 5 bars moved right");
    auto dial = CAReplicatorLayer::make();
    dial->setFrame(CGRect(0, 0, 80, 80));
    auto dot = CALayer::make();
    // The dot's centre is (40, 7), which is 33 points above the dial's centre at (40, 40). The
    // instance transform turns about that centre, so this distance is the radius of the ring of
    // dots.
    dot->setFrame(CGRect(35, 2, 10, 10));
    dot->setCornerRadius(5);
    dot->setBackgroundColor(CGColor{0.36, 0.2, 0.85, 1});
    dial->addSublayer(dot);
    dial->setInstanceCount(12);
    // Each copy is turned by this angle relative to the one before it. With 12 copies at 30
    // degrees the ring closes exactly; a change to the count needs the divisor changed with it.
    dial->setInstanceTransform(CATransform3DMakeRotation(2 * M_PI / 12, 0, 0, 1));
    copies->layer()->addSublayer(dial);
    auto bars = CAReplicatorLayer::make();
    bars->setFrame(CGRect(90, 20, 70, 60));
    auto bar = CALayer::make();
    bar->setFrame(CGRect(0, 10, 8, 40));
    bar->setBackgroundColor(CGColor{0.1, 0.7, 0.5, 1});
    bars->addSublayer(bar);
    bars->setInstanceCount(5);
    // Steps add up from copy to copy, so the bars start at x 0, 14, 28, 42 and 56. Each is 8 wide,
    // which leaves gaps of 6 and ends the last one at 64, within the layer's 70.
    bars->setInstanceTransform(CATransform3DMakeTranslation(14, 0, 0));
    copies->layer()->addSublayer(bars);
    window->addSubview(copies);
    // Shadows with and without clipping.
    auto shadows =
        panel(CGRect(195, 270, 160, 150), "shadow: left casts one, right masks to bounds and casts none");
    // Both cards get the same shadow settings and differ only in position and masking. A layer's
    // shadow lies outside its bounds, so masking to bounds cuts it away on the right card.
    for (const bool masks : {false, true}) {
        auto card = std::make_shared<UIView>(CGRect(masks ? 90 : 10, 20, 60, 60));
        card->setBackgroundColor(UIColor::white());
        card->layer()->setCornerRadius(10);
        card->layer()->setShadowOpacity(0.5f);
        card->layer()->setShadowRadius(6);
        card->layer()->setShadowOffset({0, 6});
        card->layer()->setMasksToBounds(masks);
        shadows->addSubview(card);
    }
    window->addSubview(shadows);
    return window;
}

// Feeds the table on the clipping page. It holds no state: the text of a row is worked out from
// its index each time the table asks for a cell.
class Rows : public UITableViewDataSource {
public:
    int tableViewNumberOfRowsInSection(UITableView&, int) override { return 30; }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAt(UITableView& table,
                                                           const IndexPath& path) override {
        // The identifier has to match the one registered on the table in clippingPage. A dequeued
        // cell may have served another row before, so its text is set on each request. Rows count
        // from 0, so row 4 reads "Trip 5".
        auto cell = table.dequeueReusableCell("row", path);
        cell->textLabel().setText("Trip " + std::to_string(path.row + 1));
        return cell;
    }
};

// Both views are scrolled by setting the offset directly, so their content is cut at the top edge
// as well as at the bottom one. The caller owns the data source and must hold it until the
// snapshot is taken.
std::shared_ptr<UIWindow> clippingPage(const std::shared_ptr<Rows>& rows) {
    auto window = pageWindow("Scroll and table clipping");
    window->addSubview(caption("A scroll view scrolled 120 points: its striped content stops at its edges.",
                               CGRect(20, 90, 335, 34)));
    auto scroll = std::make_shared<UIScrollView>(CGRect(20, 130, 335, 200));
    scroll->setBackgroundColor(UIColor::white());
    for (int stripe = 0; stripe < 10; ++stripe) {
        auto band = std::make_shared<UIView>(CGRect(0, stripe * 60, 335, 60));
        band->setBackgroundColor(stripe % 2 == 0 ? UIColor(0.16, 0.42, 0.95) : UIColor(0.95, 0.6, 0.2));
        band->addSubview(caption("Band " + std::to_string(stripe + 1), CGRect(12, 0, 200, 60), 17));
        scroll->addSubview(band);
    }
    // Ten bands of 60 points make the 600; a change to either number in the loop has to be carried
    // over here.
    scroll->setContentSize({335, 600});
    // Two whole bands are scrolled away, so Band 3 starts at the top edge. The 200 points of
    // height show Bands 3, 4 and 5 in full and the first 20 points of Band 6.
    scroll->setContentOffset({0, 120});
    window->addSubview(scroll);
    window->addSubview(
        caption("A table of 30 rows in 260 points, scrolled to row 5.", CGRect(20, 350, 335, 30)));
    auto table = std::make_shared<UITableView>(CGRect(20, 390, 335, 260));
    table->registerClass<UITableViewCell>("row");
    table->setRowHeight(44);
    table->setDataSource(rows);
    // Four rows of 44 points are passed, which puts "Trip 5" at the top. The 260 points below hold
    // five full rows and 40 points of a sixth, so "Trip 10" is cut at the bottom edge.
    table->setContentOffset({0, 176});
    window->addSubview(table);
    return window;
}

class MapListener : public GMSMapViewDelegate {
public:
    // Called for the selected marker, which mapPage sets to the harsh braking one. The bubble has
    // a fixed size, and a marker without a title or snippet gets an empty caption in that place,
    // not a missing view.
    std::shared_ptr<UIView> mapViewMarkerInfoWindow(GMSMapView&,
                                                    const std::shared_ptr<GMSMarker>& marker) override {
        auto bubble = std::make_shared<UIView>(CGRect(0, 0, 170, 56));
        bubble->setBackgroundColor(UIColor::white());
        bubble->layer()->setCornerRadius(10);
        bubble->addSubview(caption(marker->title().value_or(""), CGRect(12, 6, 150, 22), 17));
        bubble->addSubview(caption(marker->snippet().value_or(""), CGRect(12, 28, 150, 20), 12));
        return bubble;
    }
};

// A round badge made by constraints only: it shows only once the icon is laid out.
std::shared_ptr<UIView> badgeIcon(UIColor color) {
    auto icon = std::make_shared<UIView>(CGRect(0, 0, 30, 30));
    auto badge = std::make_shared<UIView>();
    // Without this the badge's empty frame would be turned into constraints of its own, which
    // would conflict with the four edge constraints below.
    badge->setTranslatesAutoresizingMaskIntoConstraints(false);
    badge->setBackgroundColor(color);
    // Half of the icon's 30 points, so the badge is a full circle once the constraints have
    // stretched it to the icon's size.
    badge->layer()->setCornerRadius(15);
    badge->layer()->setBorderWidth(3);
    badge->layer()->setBorderColor(CGColor{1, 1, 1, 1});
    icon->addSubview(badge);
    // The badge must already be a subview of the icon here, because constraints between two views
    // need a common ancestor when they are activated.
    NSLayoutConstraint::activate({badge->leadingAnchor().constraintEqualTo(icon->leadingAnchor()),
                                  badge->trailingAnchor().constraintEqualTo(icon->trailingAnchor()),
                                  badge->topAnchor().constraintEqualTo(icon->topAnchor()),
                                  badge->bottomAnchor().constraintEqualTo(icon->bottomAnchor())});
    return icon;
}

// Sets up one marker for each way an icon can be given, on a route whose points the markers reuse.
// The start, empty, harsh and end markers sit on its first, second, third and last points, so
// moving a route point means moving its marker too.
std::shared_ptr<UIWindow> mapPage(const std::shared_ptr<MapListener>& listener) {
    auto window = pageWindow("Map");
    auto map =
        GMSMapView::mapWithFrame(CGRect(20, 100, 335, 600), GMSCameraPosition::camera(12.9716, 77.5946, 14));
    map->setDelegate(listener);
    const GMSPath route(
        {{12.985, 77.585}, {12.978, 77.592}, {12.972, 77.590}, {12.962, 77.600}, {12.955, 77.606}});
    auto dashed = GMSPolyline::polylineWithPath(route);
    dashed->setStrokeWidth(5);
    dashed->setStrokeColor(UIColor(0.16, 0.42, 0.95));
    // The two styles alternate along the route, 200 metres of blue and then 120 metres of clear,
    // until the path ends. The clear spans let the map show through and so make the dashes.
    dashed->setSpans(GMSStyleSpans(
        route,
        {GMSStrokeStyle::solidColor(UIColor(0.16, 0.42, 0.95)), GMSStrokeStyle::solidColor(UIColor::clear())},
        {200, 120}, GMSLengthKind::rhumb));
    dashed->setMap(map);
    auto start = GMSMarker::markerWithPosition({12.985, 77.585});
    start->setIconView(badgeIcon(UIColor(0.1, 0.7, 0.4)));
    // A marker's default anchor is the bottom centre, which suits a pin. A round badge needs its
    // middle on the coordinate, so the anchor moves to the centre.
    start->setGroundAnchor({0.5, 0.5});
    start->setMap(map);
    // No icon view is set, so this marker shows the default pin. Its title and snippet are not
    // drawn either, because another marker is the selected one.
    auto end = GMSMarker::markerWithPosition({12.955, 77.606});
    end->setTitle("Drop-off");
    end->setSnippet("MG Road, 8 min");
    end->setMap(map);
    auto harsh = GMSMarker::markerWithPosition({12.972, 77.590});
    harsh->setIconView(badgeIcon(UIColor(0.9, 0.3, 0.2)));
    harsh->setGroundAnchor({0.5, 0.5});
    harsh->setTitle("Harsh braking");
    harsh->setSnippet("42 km/h to 8 km/h");
    harsh->setMap(map);
    auto empty = GMSMarker::markerWithPosition({12.978, 77.592});
    // The image is a real 4 by 4 bitmap, but the view that carries it has a zero frame. This tests
    // a marker that has an icon view with no size.
    auto emptyIcon = std::make_shared<UIImageView>(CGRect::zero());
    auto pixels = CGContext::makeBitmap(4, 4);
    pixels->fill(CGRect(0, 0, 4, 4));
    emptyIcon->setImage(UIImage::make(pixels->makeImage()));
    empty->setIconView(emptyIcon);
    empty->setMap(map);
    // On the map's right edge: the half outside it is clipped.
    auto edge = GMSMarker::markerWithPosition({12.9716, 77.6090});
    edge->setIconView(badgeIcon(UIColor(0.36, 0.2, 0.85)));
    edge->setGroundAnchor({0.5, 0.5});
    edge->setMap(map);
    map->setMyLocationEnabled(true);
    map->setMyLocation(CLLocation(12.9650, 77.5890));
    // Selecting in code opens the info window without a tap. The delegate was set above, so the
    // bubble comes from MapListener.
    map->setSelectedMarker(harsh);
    window->addSubview(map);
    window->addSubview(
        caption("Dashed route, icon views laid out, the kit's pin, an empty icon, the user "
                "and the info window above its marker; the map clips.",
                CGRect(20, 710, 335, 50)));
    return window;
}

// The title becomes visible only when the screen sits in a navigation controller, whose bar shows
// it.
std::shared_ptr<UIViewController> titled(const std::string& title, UIColor color) {
    auto screen = std::make_shared<UIViewController>();
    screen->setTitle(title);
    screen->view()->setBackgroundColor(color);
    return screen;
}

// Serves both styles from one path: the style picks the texts and the actions, while the screen
// below and the way of presenting are shared.
std::shared_ptr<UIWindow> alertPage(UIAlertController::Style style) {
    auto window = std::make_shared<UIWindow>();
    auto screen = titled("Trips", UIColor::white());
    screen->view()->addSubview(caption("The screen under the alert", CGRect(20, 120, 335, 30), 17));
    window->setRootViewController(std::make_shared<UINavigationController>(screen));
    // The screen has to be in a visible window before it can present anything, so this comes
    // before present.
    window->makeKeyAndVisible();
    const bool alert = style == UIAlertController::Style::alert;
    auto controller = std::make_shared<UIAlertController>(
        alert ? std::optional<std::string>("End the trip?") : std::optional<std::string>("Share your score"),
        alert ? std::optional<std::string>("Your score is saved when the trip ends.")
              : std::optional<std::string>("Choose where to send it"),
        style);
    // Cancel is added first for both styles; its place on screen follows from its style and not
    // from the order of the calls.
    controller->addAction(std::make_shared<UIAlertAction>("Cancel", UIAlertAction::Style::cancel));
    if (alert) {
        controller->addAction(std::make_shared<UIAlertAction>("End trip", UIAlertAction::Style::destructive));
    } else {
        controller->addAction(
            std::make_shared<UIAlertAction>("Messages", UIAlertAction::Style::defaultStyle));
        controller->addAction(std::make_shared<UIAlertAction>("Mail", UIAlertAction::Style::defaultStyle));
        controller->addAction(
            std::make_shared<UIAlertAction>("Delete score", UIAlertAction::Style::destructive));
    }
    screen->present(controller, false);
    // Turns the main loop so that work queued by the presentation is done before the caller takes
    // the snapshot. Returning at once could catch the alert half shown.
    RunLoop::main().runFor(600ms);
    return window;
}

std::shared_ptr<UIWindow> navigationPage() {
    auto window = std::make_shared<UIWindow>();
    auto screen = titled("My driving", kPaper);
    auto safe = std::make_shared<UIView>();
    safe->setTranslatesAutoresizingMaskIntoConstraints(false);
    safe->setBackgroundColor(UIColor(0.16, 0.42, 0.95, 0.2));
    safe->addSubview(
        caption("This view is pinned to the safe area: it starts below the bar.", CGRect(12, 8, 300, 40)));
    screen->view()->addSubview(safe);
    // The guide belongs to the screen's view, so it is held by reference. The constraints are tied
    // to its anchors and not to fixed numbers, so the pinned view moves when the navigation
    // controller, created afterwards, adds its bar to the safe area.
    UILayoutGuide& guide = screen->view()->safeAreaLayoutGuide();
    NSLayoutConstraint::activate({safe->topAnchor().constraintEqualTo(guide.topAnchor()),
                                  safe->leadingAnchor().constraintEqualTo(guide.leadingAnchor()),
                                  safe->trailingAnchor().constraintEqualTo(guide.trailingAnchor()),
                                  safe->bottomAnchor().constraintEqualTo(guide.bottomAnchor())});
    auto navigation = std::make_shared<UINavigationController>(screen);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    // Gives the layout time to settle with the bar in place before the snapshot.
    RunLoop::main().runFor(100ms);
    return window;
}

std::shared_ptr<UIWindow> controlsPage() {
    auto window = pageWindow("Standard controls");
    window->addSubview(caption("UISwitch off and on", CGRect(20, 100, 200, 20)));
    // A switch has a fixed size of its own, so only the origin of the frame matters and the zeros
    // are left as they are.
    auto off = std::make_shared<UISwitch>(CGRect(20, 125, 0, 0));
    window->addSubview(off);
    auto on = std::make_shared<UISwitch>(CGRect(90, 125, 0, 0));
    on->setOn(true);
    window->addSubview(on);
    window->addSubview(caption("UISlider at 30% and one tinted at 75%", CGRect(20, 175, 300, 20)));
    auto slider = std::make_shared<UISlider>(CGRect(20, 200, 335, 31));
    // A slider runs from 0 to 1 by default, so the value is the fraction shown in the caption.
    slider->setValue(0.3f);
    window->addSubview(slider);
    auto tinted = std::make_shared<UISlider>(CGRect(20, 240, 335, 31));
    tinted->setValue(0.75f);
    tinted->setMinimumTrackTintColor(UIColor(0.9, 0.3, 0.2));
    window->addSubview(tinted);
    window->addSubview(caption("UIPageControl: 5 pages on page 2, on a dark strip and with tints",
                               CGRect(20, 290, 335, 20)));
    // The default dots are light and would hardly show on the pale page, hence the dark strip. The
    // control is 26 high at y 7, which centres it in the 40 points.
    auto strip = std::make_shared<UIView>(CGRect(20, 315, 335, 40));
    strip->setBackgroundColor(kInk);
    auto dots = std::make_shared<UIPageControl>(CGRect(0, 7, 335, 26));
    // The count is set before the current page because a page control keeps the current page
    // within its count.
    dots->setNumberOfPages(5);
    // Pages count from 0, so 1 is the second dot; the tinted control below uses 3 and marks the
    // fourth.
    dots->setCurrentPage(1);
    strip->addSubview(dots);
    window->addSubview(strip);
    auto tintedDots = std::make_shared<UIPageControl>(CGRect(20, 360, 335, 26));
    tintedDots->setNumberOfPages(5);
    tintedDots->setCurrentPage(3);
    tintedDots->setPageIndicatorTintColor(UIColor(0.8, 0.82, 0.88));
    tintedDots->setCurrentPageIndicatorTintColor(UIColor(0.16, 0.42, 0.95));
    window->addSubview(tintedDots);
    window->addSubview(
        caption("UIActivityIndicatorView medium, large and coloured", CGRect(20, 400, 335, 20)));
    auto medium = std::make_shared<UIActivityIndicatorView>();
    medium->setFrame(CGRect(20, 430, 20, 20));
    // An indicator hides itself while it is stopped, so each of the three has to be started to
    // appear in the picture.
    medium->startAnimating();
    window->addSubview(medium);
    auto large = std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorView::Style::large);
    // The larger size starts 8 points higher so that its middle, at 440.5, lines up with that of
    // the medium one at 440.
    large->setFrame(CGRect(70, 422, 37, 37));
    large->startAnimating();
    window->addSubview(large);
    auto coloured = std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorView::Style::large);
    coloured->setFrame(CGRect(130, 422, 37, 37));
    coloured->setColor(UIColor(0.16, 0.42, 0.95));
    coloured->startAnimating();
    window->addSubview(coloured);
    return window;
}

// Turns the web view's callbacks into two flags that a run loop can wait on: webPage waits for
// started and main waits for ended. Neither flag is ever cleared, so one listener serves one load;
// with a second load the waits would return at once.
class Started : public WKNavigationDelegate {
public:
    void webViewDidStartProvisionalNavigation(WKWebView&, const std::shared_ptr<WKNavigation>&) override {
        started = true;
    }
    void webViewDidFailProvisionalNavigation(WKWebView&, const std::shared_ptr<WKNavigation>&,
                                             const WKError&) override {
        // Only a failed provisional load sets this flag. The last wait in main therefore depends
        // on the load being refused, and an address that answers would leave it waiting.
        ended = true;
    }
    bool started = false;
    bool ended = false;
    // Kept until its load has ended.
    std::shared_ptr<WKWebView> webView;
};

std::shared_ptr<UIWindow> webPage(const std::shared_ptr<Started>& listener) {
    auto window = pageWindow("WKWebView");
    auto web = std::make_shared<WKWebView>(CGRect(20, 100, 335, 500));
    web->layer()->setBorderWidth(1);
    web->layer()->setBorderColor(CGColor{0.8, 0.82, 0.88, 1});
    // Set before load is called so that the start of the navigation cannot be missed.
    web->setNavigationDelegate(listener);
    // The window is released after its snapshot, when the load may still be running. This second
    // owner keeps the web view alive so that its failure can still be reported.
    listener->webView = web;
    window->addSubview(web);
    // Nothing listens on this loopback port: the page starts loading and is drawn before it fails.
    web->load(URLRequest(*URL::make("http://127.0.0.1:9/help/driving-score?from=app")));
    // Returns as soon as the navigation has started, without waiting for a result, so the snapshot
    // shows a page that is still loading.
    RunLoop::main().runUntil([&] { return listener->started; });
    return window;
}

// Follows the same order as alertPage: show the window, present without animation, then turn the
// main loop before returning.
std::shared_ptr<UIWindow> browserPage() {
    auto window = std::make_shared<UIWindow>();
    auto screen = titled("Help", UIColor::white());
    window->setRootViewController(std::make_shared<UINavigationController>(screen));
    window->makeKeyAndVisible();
    auto browser =
        std::make_shared<SFSafariViewController>(*URL::make("https://help.vyn.example/score/how-it-works"));
    browser->setModalPresentationStyle(UIViewController::ModalPresentationStyle::fullScreen);
    screen->present(browser, false);
    RunLoop::main().runFor(600ms);
    return window;
}

// Shared look of the five plain fields. They are 36 high and placed 46 apart, which leaves 10
// points between neighbours.
std::shared_ptr<UITextField> field(const CGRect& frame) {
    auto input = std::make_shared<UITextField>(frame);
    input->setBorderStyle(UITextField::BorderStyle::roundedRect);
    input->setBackgroundColor(UIColor::white());
    return input;
}

// The two Material controllers are created here but must outlive this call, because the snapshot
// is taken after it returns. They are handed to the caller through keep, which has to live until
// then.
std::shared_ptr<UIWindow> textInputsPage(std::vector<std::shared_ptr<MDCTextInputControllerBase>>& keep) {
    auto window = pageWindow("Text inputs");
    auto plain = field(CGRect(20, 100, 335, 36));
    plain->setText("Plain text");
    window->addSubview(plain);
    auto secure = field(CGRect(20, 146, 335, 36));
    secure->setSecureTextEntry(true);
    secure->setText("secret");
    window->addSubview(secure);
    auto centred = field(CGRect(20, 192, 335, 36));
    centred->setTextAlignment(NSTextAlignment::center);
    centred->setText("Centred");
    window->addSubview(centred);
    auto placeholder = field(CGRect(20, 238, 335, 36));
    placeholder->setPlaceholder("Placeholder: licence number");
    window->addSubview(placeholder);
    auto sides = field(CGRect(20, 284, 335, 36));
    sides->setText("With left and right views");
    auto left = std::make_shared<UIView>(CGRect(0, 0, 24, 24));
    left->setBackgroundColor(UIColor(0.16, 0.42, 0.95));
    sides->setLeftView(left);
    // Side views are hidden by default, so setting the view alone would show nothing; the mode has
    // to be set as well.
    sides->setLeftViewMode(UITextField::ViewMode::always);
    auto right = std::make_shared<UIView>(CGRect(0, 0, 24, 24));
    right->setBackgroundColor(UIColor(0.9, 0.3, 0.2));
    sides->setRightView(right);
    sides->setRightViewMode(UITextField::ViewMode::always);
    window->addSubview(sides);
    auto textView = std::make_shared<UITextView>(CGRect(20, 330, 335, 90));
    textView->setText(
        "A text view with several lines of text. It wraps at its width and starts at the top "
        "left, inside its text container inset.");
    window->addSubview(textView);
    auto outlined = std::make_shared<MDCTextField>(CGRect(20, 440, 335, 80));
    window->addSubview(outlined);
    auto outline = std::make_shared<MDCTextInputControllerOutlined>(outlined);
    outline->setPlaceholderText("Outlined: email");
    // This field has text and the filled one below has none, so the picture shows one placeholder
    // moved out of the way of text and one at rest.
    outlined->setText("driver@example.com");
    keep.push_back(outline);
    auto filled = std::make_shared<MDCTextField>(CGRect(20, 530, 335, 80));
    window->addSubview(filled);
    auto fill = std::make_shared<MDCTextInputControllerFilled>(filled);
    fill->setPlaceholderText("Filled: phone");
    keep.push_back(fill);
    return window;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: view-gallery <folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Creates missing parent folders too and accepts a folder that already exists. If it cannot
    // create one it throws, which ends the program before a page is built.
    std::filesystem::create_directories(folder);
    // The listeners, the data source and the controllers live here, outside the loop, so they
    // outlast each window that uses them. The lambdas below capture them by reference and are
    // called only within main.
    auto rows = std::make_shared<Rows>();
    auto mapListener = std::make_shared<MapListener>();
    auto webListener = std::make_shared<Started>();
    std::vector<std::shared_ptr<MDCTextInputControllerBase>> controllers;
    // Pairs a file name with the function that builds its page. Nothing is built until the loop
    // calls the function, so only one page window is held by the loop at a time.
    const std::vector<std::pair<std::string, std::function<std::shared_ptr<UIWindow>()>>> pages{
        {"layers.png", layersPage},
        {"clipping.png", [&] { return clippingPage(rows); }},
        {"map.png", [&] { return mapPage(mapListener); }},
        {"alert.png", [] { return alertPage(UIAlertController::Style::alert); }},
        {"action-sheet.png", [] { return alertPage(UIAlertController::Style::actionSheet); }},
        {"navigation-bar.png", navigationPage},
        {"controls.png", controlsPage},
        {"web-view.png", [&] { return webPage(webListener); }},
        {"in-app-browser.png", browserPage},
        {"text-inputs.png", [&] { return textInputsPage(controllers); }},
    };
    int failures = 0;
    for (const auto& [name, make] : pages) {
        const auto window = make();
        // A page that cannot be written is counted and the loop goes on, so one failure does not
        // cost the remaining pictures.
        if (window->snapshot(folder / name)) {
            std::printf("wrote %s\n", (folder / name).c_str());
        } else {
            ++failures;
        }
    }
    // The web view's refused load comes to its end before the process does.
    RunLoop::main().runUntil([&] { return webListener->ended; });
    // The exit code is 0 when all pages were written and 1 when at least one was not; 2 is kept
    // for a wrong command line.
    return failures == 0 ? 0 : 1;
}
