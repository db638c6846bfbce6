#pragma once

namespace vyn {

// Metres; the negative constants name accuracy classes rather than distances.
using CLLocationAccuracy = double;
using CLLocationSpeed = double;      // metres per second; negative when unknown
using CLLocationDirection = double;  // degrees clockwise from north; negative when unknown

inline constexpr CLLocationAccuracy kCLLocationAccuracyBestForNavigation = -2;
inline constexpr CLLocationAccuracy kCLLocationAccuracyBest = -1;
inline constexpr CLLocationAccuracy kCLLocationAccuracyNearestTenMeters = 10;
inline constexpr CLLocationAccuracy kCLLocationAccuracyHundredMeters = 100;
inline constexpr CLLocationAccuracy kCLLocationAccuracyKilometer = 1000;
inline constexpr CLLocationAccuracy kCLLocationAccuracyThreeKilometers = 3000;

// A distance filter that lets every fix through.
inline constexpr double kCLDistanceFilterNone = -1;

}  // namespace vyn
