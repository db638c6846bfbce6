#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "corelocation/CLLocationCoordinate2D.hpp"
#include "maps/GMSError.hpp"
#include "maps/GMSReverseGeocodeResponse.hpp"

namespace vyn {

// Turns coordinates into addresses with the map service's reverse-geocoding JSON API
// (GET <base>/maps/api/geocode/json?latlng=<lat>,<lng>&key=<key>, base and key from GMSServices).
class GMSGeocoder {
public:
    using Completion =
        std::function<void(std::shared_ptr<GMSReverseGeocodeResponse>, std::optional<GMSError>)>;

    // Returns at once; `completion` runs once on the main queue, with a response (maybe without results) or
    // an error. The geocoder may be destroyed before the answer arrives.
    void reverseGeocodeCoordinate(CLLocationCoordinate2D coordinate, Completion completion) const;
};

}  // namespace vyn
