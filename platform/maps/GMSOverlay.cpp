#include "maps/GMSOverlay.hpp"

#include "maps/GMSMapView.hpp"

namespace vyn {

void GMSOverlay::setMap(const std::shared_ptr<GMSMapView>& map) {
    auto current = map_.lock();
    if (current == map) {
        return;
    }
    // Keeps this overlay alive while it moves from one map's list to the other's.
    auto self = std::static_pointer_cast<GMSOverlay>(shared_from_this());
    if (current) {
        current->removeOverlay(this);
    }
    map_ = map;
    if (map) {
        map->addOverlay(self);
    }
}

}  // namespace vyn
