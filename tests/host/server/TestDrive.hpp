#pragma once

#include <cstdint>
#include <vector>

#include "server/TrackPoint.hpp"

namespace vyn::test {

// Points one second apart heading due north from (12.9, 77.6): between point i - 1 and point i the car
// covers speedsKmh[i - 1] for one second.
inline std::vector<TrackPoint> testDrive(const std::vector<double>& speedsKmh,
                                         std::int64_t startMs = 1'700'000'000'000) {
    constexpr double kMetresPerDegree = 111194.93;
    std::vector<TrackPoint> points{{startMs, 12.9, 77.6}};
    for (const double kmh : speedsKmh) {
        const auto& last = points.back();
        points.push_back({last.time + 1000, last.lat + kmh / 3.6 / kMetresPerDegree, last.lng});
    }
    return points;
}

// `seconds` entries of `kmh`.
inline std::vector<double> steady(double kmh, int seconds) {
    return std::vector<double>(static_cast<std::size_t>(seconds), kmh);
}

// From `from` to `to` km/h in equal steps over `seconds`, ending at `to`.
inline std::vector<double> ramp(double from, double to, int seconds) {
    std::vector<double> speeds;
    for (int i = 1; i <= seconds; ++i) {
        speeds.push_back(from + (to - from) * i / seconds);
    }
    return speeds;
}

inline std::vector<double> joined(std::initializer_list<std::vector<double>> parts) {
    std::vector<double> speeds;
    for (const auto& part : parts) {
        speeds.insert(speeds.end(), part.begin(), part.end());
    }
    return speeds;
}

}  // namespace vyn::test
