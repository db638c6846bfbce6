#pragma once

#include <cmath>

namespace vyn::test {

// The locations a crash trial records: the index of a point is written into its latitude, so the store and
// the server can both name it.
constexpr double kCrashPointLongitude = 8.0;

inline double crashPointLatitude(int index) {
    return 40.0 + index * 1e-5;
}

inline int crashPointIndex(double latitude) {
    return static_cast<int>(std::lround((latitude - 40.0) / 1e-5));
}

}  // namespace vyn::test
