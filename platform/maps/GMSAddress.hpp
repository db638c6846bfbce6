#pragma once

#include <optional>
#include <string>
#include <vector>

#include "corelocation/CLLocationCoordinate2D.hpp"

namespace vyn {

// One address the map service found for a coordinate. Parts the service did not name are absent. A value.
struct GMSAddress {
    CLLocationCoordinate2D coordinate;
    // Street number and street, as "12 MG Road".
    std::optional<std::string> thoroughfare;
    std::optional<std::string> subLocality;
    std::optional<std::string> locality;
    std::optional<std::string> administrativeArea;
    std::optional<std::string> postalCode;
    std::optional<std::string> country;
    // The formatted address, one line per element; absent when the service gave none.
    std::optional<std::vector<std::string>> lines;
};

}  // namespace vyn
