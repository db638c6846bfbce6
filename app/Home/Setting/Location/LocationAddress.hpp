#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "corelocation/CLLocation.hpp"
#include "json/JsonField.hpp"
#include "maps/GMSAddress.hpp"

namespace vyn {

// A place found by reverse geocoding, handed from the map location picker to the settings screen. A value,
// coded by member name (JsonCodec): absent members are left out, unknown keys ignored.
struct LocationAddress {
    LocationAddress() = default;
    explicit LocationAddress(const GMSAddress& gmsAddress);

    // "<thoroughfare>, <sub-locality>, <locality>" of the parts present; the empty text with none.
    static std::string getAddressFromData(const GMSAddress& address);

    // Title and subtitle around " • ", which is always there.
    std::string completeAddress() const;
    // The coordinate, when both halves are present.
    std::optional<CLLocation> coreLocation() const;

    bool operator==(const LocationAddress&) const = default;

    std::optional<std::string> title;
    std::optional<std::string> subTitle;
    std::optional<double> lat;
    std::optional<double> lng;
    std::optional<std::string> area;
    std::optional<std::string> pincode;
    std::optional<std::string> location;
    std::optional<std::string> city;
    std::optional<std::string> placeId;

    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("title", &LocationAddress::title),
                          jsonOptional("subTitle", &LocationAddress::subTitle),
                          jsonOptional("lat", &LocationAddress::lat),
                          jsonOptional("lng", &LocationAddress::lng),
                          jsonOptional("area", &LocationAddress::area),
                          jsonOptional("pincode", &LocationAddress::pincode),
                          jsonOptional("location", &LocationAddress::location),
                          jsonOptional("city", &LocationAddress::city),
                          jsonOptional("placeId", &LocationAddress::placeId)};
    }
};

}  // namespace vyn
