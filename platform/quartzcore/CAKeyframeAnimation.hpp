#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "coregraphics/CGPath.hpp"
#include "quartzcore/CAAnimationValue.hpp"
#include "quartzcore/CAPropertyAnimation.hpp"

namespace vyn {

// Moves one property through a list of values, each reached at its key time (a fraction of the duration).
class CAKeyframeAnimation : public CAPropertyAnimation {
public:
    enum class CalculationMode { linear, discrete, paced, cubic, cubicPaced };

    CAKeyframeAnimation() = default;
    explicit CAKeyframeAnimation(std::string path) : CAPropertyAnimation(std::move(path)) {}

    std::shared_ptr<CAAnimation> copy() const override {
        return std::make_shared<CAKeyframeAnimation>(*this);
    }

    std::vector<CAAnimationValue> values;
    std::vector<double> keyTimes;
    // One per span between key times.
    std::vector<CAMediaTimingFunction> timingFunctions;
    CalculationMode calculationMode = CalculationMode::linear;
    // A path for a point property to follow, in place of `values`.
    std::optional<CGPath> path;
};

}  // namespace vyn
