#pragma once

#include <memory>
#include <string>

#include "quartzcore/CAAnimationValue.hpp"
#include "quartzcore/CAPropertyAnimation.hpp"

namespace vyn {

// Moves one property from a value to another (or by an amount).
class CABasicAnimation : public CAPropertyAnimation {
public:
    CABasicAnimation() = default;
    explicit CABasicAnimation(std::string path) : CAPropertyAnimation(std::move(path)) {}

    std::shared_ptr<CAAnimation> copy() const override { return std::make_shared<CABasicAnimation>(*this); }

    CAAnimationValue fromValue;
    CAAnimationValue toValue;
    CAAnimationValue byValue;
};

}  // namespace vyn
