#pragma once

#include "corelocation/CLRegion.hpp"

namespace vyn {

// A circle on the ground: a point is inside when its great-circle distance from the centre is at most the
// radius.
class CLCircularRegion final : public CLRegion {
public:
    CLCircularRegion(CLLocationCoordinate2D center, CLLocationDistance radius, std::string identifier);

    static std::shared_ptr<CLCircularRegion> make(CLLocationCoordinate2D center, CLLocationDistance radius,
                                                  std::string identifier) {
        return std::make_shared<CLCircularRegion>(center, radius, std::move(identifier));
    }

    CLLocationCoordinate2D center() const { return center_; }
    CLLocationDistance radius() const { return radius_; }

    bool contains(CLLocationCoordinate2D coordinate) const override;

private:
    CLLocationCoordinate2D center_;
    CLLocationDistance radius_;
};

}  // namespace vyn
