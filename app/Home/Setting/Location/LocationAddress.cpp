/*
 * Builds the app's address value from a reverse-geocoding result and derives display text and a
 * map location from it. The constructor leaves the subtitle and place id absent.
 */
#include "Home/Setting/Location/LocationAddress.hpp"

#include "ZLocalizable.hpp"

namespace vyn {
namespace {

// The thoroughfare and the sub-locality present, one space apart.
std::string areaOf(const GMSAddress& address) {
    // The space goes in only after a non-empty thoroughfare, so a sub-locality alone has no
    // leading blank.
    std::string area = address.thoroughfare.value_or("");
    if (address.subLocality) {
        area += (area.empty() ? "" : " ") + *address.subLocality;
    }
    return area;
}

}  // namespace

LocationAddress::LocationAddress(const GMSAddress& gmsAddress)
    : title(getAddressFromData(gmsAddress)),
      lat(gmsAddress.coordinate.latitude),
      lng(gmsAddress.coordinate.longitude),
      area(areaOf(gmsAddress)),
      pincode(gmsAddress.postalCode),
      location(title),
      city(gmsAddress.locality) {}

std::string LocationAddress::getAddressFromData(const GMSAddress& address) {
    std::string text;
    if (address.thoroughfare) {
        text += *address.thoroughfare + ", ";
    }
    if (address.subLocality) {
        text += *address.subLocality + ", ";
    }
    if (address.locality) {
        text += *address.locality;
    }
    return text;
}

std::string LocationAddress::completeAddress() const {
    return zLocalized(ZLocalizable::separatedWithDot, {title.value_or(""), subTitle.value_or("")});
}

std::optional<CLLocation> LocationAddress::coreLocation() const {
    // Tests presence, not value, so a coordinate of 0 still counts.
    if (!lat || !lng) {
        return std::nullopt;
    }
    return CLLocation(*lat, *lng);
}

}  // namespace vyn
