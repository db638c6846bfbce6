#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "coregraphics/CGRect.hpp"
#include "uikit/UIColor.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

// What a snapshot of a map view shows, in the view's own coordinates, bottom first: the land colour, the
// polylines (one stroke per styled stretch), the marker icons, the user's location dot and the selected
// marker's info window. The renderer draws it; the map has no tiles.
struct MapSnapshotContent {
    struct Stroke {
        std::vector<CGPoint> points;
        CGFloat width = 1;
        UIColor color;
    };
    struct Icon {
        // The marker's icon view; nullptr for a marker without one (drawn as the kit's pin).
        std::shared_ptr<UIView> view;
        CGRect frame;
    };

    // The size of the kit's pin, for markers without an icon view.
    static constexpr CGSize kDefaultPinSize{27, 43};

    UIColor background;
    std::vector<Stroke> strokes;
    std::vector<Icon> markers;
    std::optional<CGPoint> myLocationDot;
    // The delegate's info window, its bottom centre on the selected marker's info-window anchor.
    std::optional<Icon> infoWindow;
};

}  // namespace vyn
