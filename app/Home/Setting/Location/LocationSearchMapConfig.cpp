/*
 * Supplies the picker's map with its images, using the location marker for both the centre pin and
 * the pickup marker.
 */
#include "Home/Setting/Location/LocationSearchMapConfig.hpp"

#include "UIKit/Helper/ImageConfig.hpp"

namespace vyn {

std::shared_ptr<UIImage> LocationSearchMapConfig::centerePinImage() const {
    return ImageConfig::locationMarker();
}

std::shared_ptr<UIImage> LocationSearchMapConfig::pickupMarker() const {
    return ImageConfig::locationMarker();
}

}  // namespace vyn
