#pragma once

#include <memory>
#include <string>

#include "quartzcore/CABasicAnimation.hpp"

namespace vyn {

// A basic animation paced by a damped spring.
class CASpringAnimation : public CABasicAnimation {
public:
    CASpringAnimation() = default;
    explicit CASpringAnimation(std::string path) : CABasicAnimation(std::move(path)) {}

    std::shared_ptr<CAAnimation> copy() const override { return std::make_shared<CASpringAnimation>(*this); }

    double mass = 1;
    double stiffness = 100;
    double damping = 10;
    double initialVelocity = 0;

    // Seconds until the spring comes to rest (within 0.1 % of its travel).
    double settlingDuration() const;
};

}  // namespace vyn
