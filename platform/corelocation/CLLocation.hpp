#pragma once

#include <string>

#include "corelocation/CLLocationAccuracy.hpp"
#include "corelocation/CLLocationCoordinate2D.hpp"
#include "foundation/Date.hpp"

namespace vyn {

// One position fix: where, how precisely, how fast and which way, and when. Immutable value;
// `CLLocation()` is (0, 0).
class CLLocation {
public:
    CLLocation() : CLLocation(0, 0) {}
    // A fix taken now with unknown accuracy, speed and course.
    CLLocation(CLLocationDegrees latitude, CLLocationDegrees longitude);
    CLLocation(CLLocationCoordinate2D coordinate, CLLocationDistance altitude,
               CLLocationAccuracy horizontalAccuracy, CLLocationAccuracy verticalAccuracy,
               CLLocationDirection course, CLLocationSpeed speed, Date timestamp);

    CLLocationCoordinate2D coordinate() const { return coordinate_; }
    CLLocationDistance altitude() const { return altitude_; }
    CLLocationAccuracy horizontalAccuracy() const { return horizontalAccuracy_; }
    CLLocationAccuracy verticalAccuracy() const { return verticalAccuracy_; }
    CLLocationDirection course() const { return course_; }
    CLLocationSpeed speed() const { return speed_; }
    Date timestamp() const { return timestamp_; }

    // Great-circle distance in metres.
    CLLocationDistance distance(const CLLocation& from) const;

    // "<+12.97244200,+77.58064300> +/- 5.00m (speed 13.20 mps / course 87.00) @ 2023-11-14T22:13:20Z"
    std::string description() const;

private:
    CLLocationCoordinate2D coordinate_;
    CLLocationDistance altitude_ = 0;
    CLLocationAccuracy horizontalAccuracy_ = 0;
    CLLocationAccuracy verticalAccuracy_ = -1;
    CLLocationDirection course_ = -1;
    CLLocationSpeed speed_ = -1;
    Date timestamp_;
};

}  // namespace vyn
