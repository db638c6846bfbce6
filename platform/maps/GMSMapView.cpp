/*
 * Keeps a camera and a list of overlays, and either paints them into the current graphics context
 * or hands them out as snapshot data. Both take marker, dot and info-window frames from
 * collectOverlays and lines from PolylineStrokes, so they agree on placement. Camera changes after
 * construction go through moveCamera, which clamps the zoom; animated ones wait in a queue that
 * settle drains on a later main-queue turn before it tells the delegate.
 */
#include "maps/GMSMapView.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "coregraphics/CGPath.hpp"
#include "dispatch/DispatchQueue.hpp"
#include "log/Logger.hpp"
#include "maps/PolylineStrokes.hpp"
#include "uikit/UIGraphics.hpp"

namespace vyn {

namespace {

// The kit's land colour where the style names none.
constexpr UIColor kDefaultLand{0.96, 0.95, 0.93};
constexpr UIColor kPinColor{0.92, 0.26, 0.21};
constexpr UIColor kLocationColor{0.26, 0.52, 0.96};
constexpr CGFloat kLocationDotRadius = 8;

// The kit's pin in `frame`: a round head over a point at the bottom centre.
CGPath pinPath(const CGRect& frame) {
    // The arc stops at the lower left and lower right of the head, where the sides run to the tip.
    // In a frame 20 wide the radius is 10 and the arc ends lie about 8.1 to either side of the
    // head's centre.
    const CGFloat radius = frame.size.width / 2;
    const CGPoint head{frame.midX(), frame.minY() + radius};
    CGPath path;
    path.addArc(head, radius, M_PI * 0.8, M_PI * 0.2, true);
    path.addLine({frame.midX(), frame.maxY()});
    path.closeSubpath();
    return path;
}

template <class Overlay>
std::vector<std::shared_ptr<Overlay>> overlaysOfKind(
    const std::vector<std::shared_ptr<GMSOverlay>>& overlays) {
    std::vector<std::shared_ptr<Overlay>> found;
    for (const auto& overlay : overlays) {
        if (auto kind = std::dynamic_pointer_cast<Overlay>(overlay)) {
            found.push_back(std::move(kind));
        }
    }
    return found;
}

// The part of the context's clip that the map's bounds hold, in the map's points.
CGRect visibleArea(CGContext& context, const CGRect& bounds) {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    // Cairo reports the clip in the current user space, so the result is in map points only while
    // the context has the map's own transform.
    cairo_clip_extents(context.cairo(), &x1, &y1, &x2, &y2);
    const CGRect clip(x1, y1, x2 - x1, y2 - y1);
    const CGRect visible = clip.intersection(bounds);
    // A null rectangle would stand for everything; an empty one keeps everything out.
    return visible.isNull() ? CGRect(bounds.minX(), bounds.minY(), 0, 0) : visible;
}

// Only the frame's origin is used; its size does not scale the view. Restoring the state keeps the
// shift from what is painted next.
void drawView(const UIView& view, const CGRect& frame, CGContext& context) {
    context.saveGState();
    context.translateBy(frame.minX(), frame.minY());
    view.layer()->render(context);
    context.restoreGState();
}

}  // namespace

// Does not call scheduleSettle, since shared_from_this cannot work before a shared_ptr owns the
// map; the initial camera is therefore not reported to the delegate.
GMSMapView::GMSMapView(const CGRect& frame, const GMSCameraPosition& camera) : UIView(frame) {
    camera_ = clamped(camera);
    setClipsToBounds(true);
}

GMSMapView::~GMSMapView() = default;

void GMSMapView::setCamera(const GMSCameraPosition& camera) {
    // Moving the camera outright ends the animations still queued.
    animations_.clear();
    moveCamera(camera);
    scheduleSettle();
}

// The closure copies the update but reads the padding and zoom limits when settle runs it, so
// changes made to them meanwhile count.
void GMSMapView::animateWithCameraUpdate(const GMSCameraUpdate& update) {
    animate([this, update](const GMSCameraPosition& from) {
        return update.apply(from, paddedBounds().size, minZoom_, maxZoom_);
    });
}

void GMSMapView::animateToZoom(float zoom) {
    animate([zoom](GMSCameraPosition from) {
        from.zoom = zoom;
        return from;
    });
}

void GMSMapView::animateToViewingAngle(double viewingAngle) {
    animate([viewingAngle](GMSCameraPosition from) {
        from.viewingAngle = viewingAngle;
        return from;
    });
}

void GMSMapView::setMinZoom(float minZoom, float maxZoom) {
    if (minZoom > maxZoom) {
        Logger::w("Map zoom limits refused: the minimum is above the maximum.");
        return;
    }
    minZoom_ = std::max(minZoom, kGMSMinZoomLevel);
    maxZoom_ = std::min(maxZoom, kGMSMaxZoomLevel);
    // Goes through setCamera only when the new limits move the camera, so limits that already fit
    // drop no queued animations and cause no idle report. Lowering the maximum to 15 with the
    // camera at 17 brings it to 15.
    if (camera_ != clamped(camera_)) {
        setCamera(camera_);
    }
}

UIColor GMSMapView::landColor() const {
    return mapStyle_ && mapStyle_->landColor() ? *mapStyle_->landColor() : kDefaultLand;
}

std::optional<CLLocation> GMSMapView::myLocation() const {
    return myLocationEnabled_ ? myLocation_ : std::nullopt;
}

std::vector<std::shared_ptr<GMSPolyline>> GMSMapView::polylines() const {
    return overlaysOfKind<GMSPolyline>(overlays_);
}

std::vector<std::shared_ptr<GMSMarker>> GMSMapView::markers() const {
    return overlaysOfKind<GMSMarker>(overlays_);
}

MapSnapshotContent GMSMapView::snapshotContent() const {
    MapSnapshotContent content;
    content.background = landColor();
    const auto projection = this->projection();
    // The null rectangle sets no limit, so a snapshot also holds lines outside the view.
    PolylineStrokes strokes(projection, CGRect::null());
    for (const auto& line : polylines()) {
        strokes.paint(*line, [&](std::span<const CGPoint> points, CGFloat width, UIColor color) {
            content.strokes.push_back({{points.begin(), points.end()}, width, color});
        });
    }
    collectOverlays(content);
    return content;
}

void GMSMapView::collectOverlays(MapSnapshotContent& content) const {
    const auto projection = this->projection();
    for (const auto& marker : markers()) {
        const auto& icon = marker->iconView();
        const CGSize size = icon ? icon->bounds().size : MapSnapshotContent::kDefaultPinSize;
        const CGPoint at = projection.point(marker->position());
        const CGPoint anchor = marker->groundAnchor();
        // Shifts the icon so that its ground anchor lands on the coordinate. A 20 by 40 icon with
        // anchor (0.5, 1) at (100, 200) gets its origin at (90, 160); an info-window anchor of
        // (0.5, 0) then puts the hook at (100, 160), and a 60 by 30 window goes above it at (70,
        // 130).
        const CGRect frame(at.x - anchor.x * size.width, at.y - anchor.y * size.height, size.width,
                           size.height);
        content.markers.push_back({icon, frame});
        if (marker == selectedMarker_ && infoWindow_ != nullptr) {
            const CGPoint hook{frame.minX() + marker->infoWindowAnchor().x * frame.width(),
                               frame.minY() + marker->infoWindowAnchor().y * frame.height()};
            const CGSize window = infoWindow_->bounds().size;
            content.infoWindow = MapSnapshotContent::Icon{
                infoWindow_,
                CGRect(hook.x - window.width / 2, hook.y - window.height, window.width, window.height)};
        }
    }
    if (const auto location = myLocation()) {
        content.myLocationDot = projection.point(location->coordinate());
    }
}

void GMSMapView::draw(const CGRect&) {
    const auto context = UIGraphicsGetCurrentContext();
    if (context == nullptr) {
        return;
    }
    // Icon views and the info window are drawn as they lay themselves out.
    for (const auto& marker : markers()) {
        if (marker->iconView()) {
            marker->iconView()->layoutIfNeeded();
        }
    }
    if (infoWindow_) {
        infoWindow_->layoutIfNeeded();
    }
    context->setFillColor(landColor().cgColor());
    context->fill(bounds());
    context->setLineCap(CGLineCap::round);
    context->setLineJoin(CGLineJoin::round);
    // Lines are stroked piece by piece as they are walked, and only where they can be seen: a long route
    // costs what is drawn of it.
    const auto projection = this->projection();
    PolylineStrokes strokes(projection, visibleArea(*context, bounds()));
    for (const auto& line : polylines()) {
        strokes.paint(*line, [&](std::span<const CGPoint> points, CGFloat width, UIColor color) {
            CGPath path;
            path.addLines({points.begin(), points.end()});
            context->beginPath();
            context->addPath(path);
            context->setLineWidth(width);
            context->setStrokeColor(color.cgColor());
            context->strokePath();
        });
    }
    // Only the overlay part is filled, since the lines are already painted. This must follow the
    // layout above because the frames are computed from the views' bounds.
    MapSnapshotContent content;
    collectOverlays(content);
    for (const auto& marker : content.markers) {
        if (marker.view == nullptr) {
            context->beginPath();
            context->addPath(pinPath(marker.frame));
            context->setFillColor(kPinColor.cgColor());
            context->fillPath();
            continue;
        }
        drawView(*marker.view, marker.frame, *context);
    }
    if (content.myLocationDot) {
        const CGPoint dot = *content.myLocationDot;
        // A white disc of radius 10 goes first and the location colour at radius 8 over it,
        // leaving a ring 2 points wide.
        for (const auto& [radius, color] : {std::pair(kLocationDotRadius + 2, UIColor::white()),
                                            std::pair(kLocationDotRadius, kLocationColor)}) {
            context->beginPath();
            context->addPath(CGPath::ellipse(CGRect(dot.x - radius, dot.y - radius, 2 * radius, 2 * radius)));
            context->setFillColor(color.cgColor());
            context->fillPath();
        }
    }
    if (content.infoWindow) {
        drawView(*content.infoWindow->view, content.infoWindow->frame, *context);
    }
}

// A marker of another map leaves the selection as it was, while nullptr clears it. Selecting the
// same marker again asks the delegate for its window again.
void GMSMapView::setSelectedMarker(const std::shared_ptr<GMSMarker>& marker) {
    if (marker && marker->map().get() != this) {
        return;
    }
    selectedMarker_ = marker;
    infoWindow_ = nullptr;
    if (marker) {
        if (auto listener = delegate()) {
            infoWindow_ = listener->mapViewMarkerInfoWindow(*this, marker);
        }
    }
}

// Unlike setSelectedMarker, ignores nullptr. The position is read at the tap, so moving the marker
// before settle runs does not change where the camera goes.
void GMSMapView::tapMarker(const std::shared_ptr<GMSMarker>& marker) {
    if (!marker || marker->map().get() != this) {
        return;
    }
    if (auto listener = delegate(); listener && listener->mapViewDidTap(*this, marker)) {
        return;
    }
    setSelectedMarker(marker);
    animateWithCameraUpdate(GMSCameraUpdate::setTarget(marker->position()));
}

void GMSMapView::tapMyLocationButton() {
    if (!myLocationEnabled_ || !settings_.myLocationButton()) {
        return;
    }
    if (auto listener = delegate(); listener && listener->didTapMyLocationButton(*this)) {
        return;
    }
    if (const auto location = myLocation()) {
        animateWithCameraUpdate(GMSCameraUpdate::setTarget(location->coordinate()));
    }
}

void GMSMapView::addOverlay(const std::shared_ptr<GMSOverlay>& overlay) {
    overlays_.push_back(overlay);
}

// Clears the selection too, as selectedMarker_ would otherwise keep the marker alive after it left
// the map.
void GMSMapView::removeOverlay(const GMSOverlay* overlay) {
    if (selectedMarker_.get() == overlay) {
        selectedMarker_ = nullptr;
        infoWindow_ = nullptr;
    }
    std::erase_if(overlays_,
                  [&](const std::shared_ptr<GMSOverlay>& entry) { return entry.get() == overlay; });
}

void GMSMapView::animate(std::function<GMSCameraPosition(const GMSCameraPosition&)> change) {
    animations_.push_back(std::move(change));
    scheduleSettle();
}

// Needs a map owned by a shared_ptr, such as mapWithFrame makes. One pending turn serves all
// requests made until it runs, and the weak pointer lets the map be destroyed first, in which case
// nothing is reported.
void GMSMapView::scheduleSettle() {
    if (settlePending_) {
        return;
    }
    settlePending_ = true;
    std::weak_ptr<GMSMapView> weak = std::static_pointer_cast<GMSMapView>(shared_from_this());
    DispatchQueue::main()->async([weak] {
        if (auto self = weak.lock()) {
            self->settle();
        }
    });
}

void GMSMapView::settle() {
    // Reset before the delegate is called, or a request it makes would find a turn still pending
    // and schedule none.
    settlePending_ = false;
    // A delegate that animates again from idleAt queues for the next turn.
    auto changes = std::move(animations_);
    animations_.clear();
    for (const auto& change : changes) {
        // Each change starts from the clamped result of the one before: with a maximum of 15,
        // animateToZoom(18) followed by animateToViewingAngle(45) ends at zoom 15 and angle 45.
        moveCamera(change(camera_));
    }
    // Reports even when no change was queued, which is how a plain setCamera is heard.
    if (auto listener = delegate()) {
        listener->mapView(*this, camera_);
    }
}

void GMSMapView::moveCamera(GMSCameraPosition camera) {
    camera_ = clamped(camera);
}

GMSCameraPosition GMSMapView::clamped(GMSCameraPosition camera) const {
    camera.zoom = std::clamp(camera.zoom, minZoom_, maxZoom_);
    return camera;
}

}  // namespace vyn
