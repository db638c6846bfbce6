#include "quartzcore/CAAnimationGroup.hpp"

namespace vyn {

// A copy holds copies of the members, so a group added to a layer is not changed through the original.
CAAnimationGroup::CAAnimationGroup(const CAAnimationGroup& other) : CAAnimation(other) {
    for (const auto& animation : other.animations) {
        animations.push_back(animation != nullptr ? animation->copy() : nullptr);
    }
}

}  // namespace vyn
