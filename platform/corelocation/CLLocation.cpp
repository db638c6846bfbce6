/*
 * Builds position fixes, measures the distance between them and formats them as text.
 */
#include "corelocation/CLLocation.hpp"

#include <cstdio>

namespace vyn {

// The remaining fields take their member initialisers, among them -1 for vertical accuracy, course
// and speed.
CLLocation::CLLocation(CLLocationDegrees latitude, CLLocationDegrees longitude)
    : coordinate_{latitude, longitude} {}

CLLocation::CLLocation(CLLocationCoordinate2D coordinate, CLLocationDistance altitude,
                       CLLocationAccuracy horizontalAccuracy, CLLocationAccuracy verticalAccuracy,
                       CLLocationDirection course, CLLocationSpeed speed, Date timestamp)
    : coordinate_(coordinate),
      altitude_(altitude),
      horizontalAccuracy_(horizontalAccuracy),
      verticalAccuracy_(verticalAccuracy),
      course_(course),
      speed_(speed),
      timestamp_(timestamp) {}

CLLocationDistance CLLocation::distance(const CLLocation& from) const {
    return greatCircleDistance(from.coordinate_, coordinate_);
}

std::string CLLocation::description() const {
    char text[128];
    // snprintf cuts the text to the buffer if huge values make it too long, and still terminates
    // it. Unknown speed or course is printed as it is stored, such as -1.00.
    std::snprintf(text, sizeof text, "<%+.8f,%+.8f> +/- %.2fm (speed %.2f mps / course %.2f) @ ",
                  coordinate_.latitude, coordinate_.longitude, horizontalAccuracy_, speed_, course_);
    return text + timestamp_.iso8601String();
}

}  // namespace vyn
