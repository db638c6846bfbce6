/*
 * Implements a circular region on top of CLRegion, testing points by distance.
 */
#include "corelocation/CLCircularRegion.hpp"

namespace vyn {

CLCircularRegion::CLCircularRegion(CLLocationCoordinate2D center, CLLocationDistance radius,
                                   std::string identifier)
    : CLRegion(std::move(identifier)), center_(center), radius_(radius) {}

bool CLCircularRegion::contains(CLLocationCoordinate2D coordinate) const {
    // A NaN distance or radius compares false, so the point counts as outside.
    return greatCircleDistance(center_, coordinate) <= radius_;
}

}  // namespace vyn
