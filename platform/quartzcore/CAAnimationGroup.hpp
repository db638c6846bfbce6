#pragma once

#include <memory>
#include <vector>

#include "quartzcore/CAAnimation.hpp"

namespace vyn {

// Runs several animations together on one layer, within the group's own timing.
class CAAnimationGroup : public CAAnimation {
public:
    CAAnimationGroup() = default;
    CAAnimationGroup(const CAAnimationGroup& other);
    CAAnimationGroup& operator=(const CAAnimationGroup&) = delete;

    std::shared_ptr<CAAnimation> copy() const override { return std::make_shared<CAAnimationGroup>(*this); }

    std::vector<std::shared_ptr<CAAnimation>> animations;
};

}  // namespace vyn
