#include "material/MDCShadowLayer.hpp"

#include <algorithm>

namespace vyn {

namespace {

// The key light of the material scheme: straight above, a little in front.
constexpr float kShadowOpacity = 0.24f;

}  // namespace

void MDCShadowLayer::setElevation(CGFloat elevation) {
    elevation = std::max<CGFloat>(0, elevation);
    if (elevation == elevation_) {
        return;
    }
    elevation_ = elevation;
    setShadowColor(CGColor{0, 0, 0, 1});
    setShadowOpacity(elevation > 0 ? kShadowOpacity : 0);
    setShadowRadius(elevation);
    setShadowOffset({0, elevation / 2});
}

}  // namespace vyn
