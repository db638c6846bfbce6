/*
 * Keeps one assignable weak slot for the whole process; locking it gives null once the screen is
 * gone.
 */
#include "Live/TripScore/VYNTripScoreController.hpp"

namespace vyn {

std::weak_ptr<VYNTripScoreVC>& VYNTripScoreController::instance() {
    static std::weak_ptr<VYNTripScoreVC> tab;
    return tab;
}

}  // namespace vyn
