#pragma once

#include <memory>
#include <optional>
#include <string>

#include "coregraphics/CGPoint.hpp"
#include "corelocation/CLLocationCoordinate2D.hpp"
#include "maps/GMSOverlay.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

enum class GMSMarkerAnimation { none = 0, pop = 1, fadeIn = 2 };

// A marker at a coordinate, drawn as its icon view. Anchors are fractions of the icon's width and height
// from its top left corner: the ground anchor sits on the coordinate, the info window hangs from the
// info-window anchor. Main thread only.
class GMSMarker : public GMSOverlay {
public:
    explicit GMSMarker(CLLocationCoordinate2D position) : position_(position) {}
    static std::shared_ptr<GMSMarker> markerWithPosition(CLLocationCoordinate2D position) {
        return std::make_shared<GMSMarker>(position);
    }

    CLLocationCoordinate2D position() const { return position_; }
    void setPosition(CLLocationCoordinate2D position) { position_ = position; }
    const std::shared_ptr<UIView>& iconView() const { return iconView_; }
    void setIconView(std::shared_ptr<UIView> view) { iconView_ = std::move(view); }
    // What the kit's own info window shows.
    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title) { title_ = std::move(title); }
    const std::optional<std::string>& snippet() const { return snippet_; }
    void setSnippet(std::optional<std::string> snippet) { snippet_ = std::move(snippet); }
    GMSMarkerAnimation appearAnimation() const { return appearAnimation_; }
    void setAppearAnimation(GMSMarkerAnimation animation) { appearAnimation_ = animation; }
    bool tracksViewChanges() const { return tracksViewChanges_; }
    void setTracksViewChanges(bool tracks) { tracksViewChanges_ = tracks; }
    CGPoint groundAnchor() const { return groundAnchor_; }
    void setGroundAnchor(CGPoint anchor) { groundAnchor_ = anchor; }
    CGPoint infoWindowAnchor() const { return infoWindowAnchor_; }
    void setInfoWindowAnchor(CGPoint anchor) { infoWindowAnchor_ = anchor; }

private:
    CLLocationCoordinate2D position_;
    std::shared_ptr<UIView> iconView_;
    std::optional<std::string> title_;
    std::optional<std::string> snippet_;
    GMSMarkerAnimation appearAnimation_ = GMSMarkerAnimation::none;
    bool tracksViewChanges_ = true;
    CGPoint groundAnchor_{0.5, 1};
    CGPoint infoWindowAnchor_{0.5, 0};
};

}  // namespace vyn
