/*
 * Provides the default map settings that a configuration inherits unless it overrides them. Most
 * are plain constants from the kit; the key and the style are looked up anew at each call.
 */
#include "Home/Setting/View/ZMapConfigProtocol.hpp"

#include <cstdlib>

#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Color/ZSeparatorColor.hpp"
#include "UIKit/Constants/ZConstants.hpp"
#include "UIKit/Helper/BundleExtensions.hpp"
#include "UIKit/Helper/ImageConfig.hpp"
#include "log/Logger.hpp"
#include "maps/GMSCameraPosition.hpp"

namespace vyn {

std::string ZMapConfigProtocol::key() const {
    const char* key = std::getenv("VYN_MAPS_API_KEY");
    // An unset variable gives a null pointer, which must not reach the std::string constructor, so
    // it becomes an empty text here.
    return key != nullptr ? key : "";
}

CGFloat ZMapConfigProtocol::defaultPadding() const {
    return rawValue(ZConstants::Padding::k48);
}

// A missing bundle gives nothing silently, while a bundle without the file also leaves a log line.
// The map view then keeps its standard style.
std::optional<URL> ZMapConfigProtocol::styleJson() const {
    const auto bundle = getResourceBundle();
    if (!bundle) {
        return std::nullopt;
    }
    auto url = bundle->url("RUKMapStyle", "json");
    if (!url) {
        Logger::e("Unable to find style.json");
    }
    return url;
}

float ZMapConfigProtocol::maxZoom() const {
    // The upper limit is the map library's own maximum.
    return kGMSMaxZoomLevel;
}

CGFloat ZMapConfigProtocol::polygonStrokeWidth() const {
    return rawValue(ZConstants::StrokeWidth::one);
}

UIColor ZMapConfigProtocol::polygonStrokeColor() const {
    return ZSeparatorColor::map();
}

UIColor ZMapConfigProtocol::polygonFillColor() const {
    return ZBackgroundColor::map();
}

CGFloat ZMapConfigProtocol::polylineStrokeWidth() const {
    return rawValue(ZConstants::StrokeWidth::two);
}

UIColor ZMapConfigProtocol::polylineStrokeColor() const {
    return ZColor::midnightblue03();
}

std::shared_ptr<UIImage> ZMapConfigProtocol::pickupMarker() const {
    return ImageConfig::locationMarker();
}

}  // namespace vyn
