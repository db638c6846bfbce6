#pragma once

#include <memory>

#include "foundation/NSObject.hpp"

namespace vyn {

class GMSMapView;

// Something drawn on a map: it is shown while its map is set, and the map keeps it alive until then.
class GMSOverlay : public NSObject {
public:
    std::shared_ptr<GMSMapView> map() const { return map_.lock(); }
    // Moves the overlay onto `map`, on top of what is there; nullptr takes it off its map.
    void setMap(const std::shared_ptr<GMSMapView>& map);

private:
    friend class GMSMapView;

    std::weak_ptr<GMSMapView> map_;
};

}  // namespace vyn
