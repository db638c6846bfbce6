#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/SavedPlace.hpp"

namespace vyn {

// What the settings routes read and update: the car and the saved places. Unset fields are left out of
// the reply.
struct UserSettings {
    // "SUV", "HATCHBACK" or "SEDAN".
    std::optional<std::string> vehicleType;
    std::optional<std::string> brandAndMake;
    std::vector<SavedPlace> places;
};

}  // namespace vyn
