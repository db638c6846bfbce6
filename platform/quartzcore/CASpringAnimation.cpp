#include "quartzcore/CASpringAnimation.hpp"

#include <cmath>

namespace vyn {

double CASpringAnimation::settlingDuration() const {
    if (mass <= 0 || stiffness <= 0 || damping <= 0) {
        return 0;
    }
    // The motion dies out as exp(-rate * t): rate = zeta * omega when it oscillates, the slower root of
    // the characteristic equation when it does not. Settled means within 0.1 % of the travel.
    const double omega = std::sqrt(stiffness / mass);
    const double zeta = damping / (2 * std::sqrt(stiffness * mass));
    const double rate = zeta < 1 ? zeta * omega : omega * (zeta - std::sqrt(zeta * zeta - 1));
    return std::log(1000.0) / rate;
}

}  // namespace vyn
