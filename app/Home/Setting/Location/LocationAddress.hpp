#pragma once

#include <optional>
#include <string>

#include "corelocation/CLLocation.hpp"
#include "maps/GMSAddress.hpp"

namespace vyn {

// A place found by reverse geocoding, handed from the map location picker to the settings screen. A value.
struct LocationAddress {
    LocationAddress() = default;
    explicit LocationAddress(const GMSAddress& gmsAddress);

    // "<thoroughfare>, <sub-locality>, <locality>" of the parts present; the empty text with none.
    static std::string getAddressFromData(const GMSAddress& address);

    // Title and subtitle around " • ", which is always there.
    std::string completeAddress() const;
    // The coordinate, when both halves are present.
    std::optional<CLLocation> coreLocation() const;

    std::optional<std::string> title;
    std::optional<std::string> subTitle;
    std::optional<double> lat;
    std::optional<double> lng;
    std::optional<std::string> area;
    std::optional<std::string> pincode;
    std::optional<std::string> location;
    std::optional<std::string> city;
    std::optional<std::string> placeId;
};

}  // namespace vyn
