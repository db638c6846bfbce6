#pragma once

namespace vyn {

// What the app uses location for; only stored.
enum class CLActivityType {
    other = 1,
    automotiveNavigation = 2,
    fitness = 3,
    otherNavigation = 4,
    airborne = 5,
};

}  // namespace vyn
