#pragma once

#include <optional>
#include <string>

namespace vyn {

// One of the user's saved places: "HOME" or "WORK".
struct SavedPlace {
    std::string label;
    std::optional<double> lat;
    std::optional<double> lng;
    std::optional<std::string> address;
};

}  // namespace vyn
