/*
 * Supplies the trip map's pickup image and route colour, which equal the defaults of the base
 * configuration.
 */
#include "Home/Setting/View/TripMapConfig.hpp"

#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Helper/ImageConfig.hpp"

namespace vyn {

std::shared_ptr<UIImage> TripMapConfig::pickupMarker() const {
    return ImageConfig::locationMarker();
}

UIColor TripMapConfig::polylineStrokeColor() const {
    return ZColor::midnightblue03();
}

}  // namespace vyn
