#pragma once

namespace vyn {

// The thresholds the scoring rules judge a drive by.
struct ScoringLimits {
    // Driving faster than this is over-speeding.
    double speedLimitKmh = 80.0;
    // A change of speed between consecutive points at least this sharp (m/s²) is a hard brake or a hard
    // acceleration.
    double hardBrakingMps2 = 3.0;
    double hardAccelerationMps2 = 3.0;
};

}  // namespace vyn
