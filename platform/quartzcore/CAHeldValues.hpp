#pragma once

#include <string>
#include <utility>
#include <vector>

#include "quartzcore/CAAnimationValue.hpp"

namespace vyn {

class CALayer;

// While it lives, a layer shows the end values of the animations it holds after they ran (see
// CALayer::finishedHeldAnimations) in place of its own; its own come back when it goes. Drawing uses it so
// that what a layer says of itself stays what was set, as on the platform, while the screen shows the
// animation's end.
class CAHeldValues {
public:
    explicit CAHeldValues(CALayer& layer);
    ~CAHeldValues();
    CAHeldValues(const CAHeldValues&) = delete;
    CAHeldValues& operator=(const CAHeldValues&) = delete;

private:
    CALayer& layer_;
    // The layer's own values of the properties changed, by property name, to put back.
    std::vector<std::pair<std::string, CAAnimationValue>> own_;
};

}  // namespace vyn
