/*
 * Works out how long an animation occupies its layer, from its begin time, speed, repeats and
 * reversal.
 */
#include "quartzcore/CAAnimation.hpp"

#include <cmath>

namespace vyn {

double CAAnimation::activeDuration() const {
    const double rate = speed > 0 ? speed : 1;
    double cycles = 0;
    if (repeatDuration > 0) {
        cycles = repeatDuration / effectiveDuration();
    } else if (repeatCount > 0) {
        cycles = repeatCount;
    } else {
        cycles = 1;
    }
    if (!std::isfinite(cycles) || cycles >= std::numeric_limits<float>::max()) {
        return std::numeric_limits<double>::infinity();
    }
    // Duration 0.5, repeatCount 3, autoreverses and speed 2 with beginTime 1 give 1 + 0.5 * 3 * 2
    // / 2 = 2.5 seconds.
    const double oneWay = effectiveDuration() * cycles * (autoreverses ? 2 : 1);
    return beginTime + oneWay / rate;
}

}  // namespace vyn
