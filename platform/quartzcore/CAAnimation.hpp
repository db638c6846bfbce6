#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "quartzcore/CAMediaTimingFunction.hpp"

namespace vyn {

// What an animation leaves on its layer before it starts and after it ends.
enum class CAMediaTimingFillMode { removed, forwards, backwards, both };

// An animation of layer properties: a record of timing that a layer keeps while the animation runs. Layers
// copy an animation when it is added, so changing it afterwards changes nothing on screen; the fields are
// plain data, as the platform's properties are. Held by std::shared_ptr.
class CAAnimation {
public:
    // Repeat counts at or beyond this run until removed.
    static constexpr float infiniteRepeat = std::numeric_limits<float>::infinity();

    virtual ~CAAnimation() = default;
    virtual std::shared_ptr<CAAnimation> copy() const = 0;

    // Seconds for one cycle; 0 means the platform's default of 0.25 s.
    double duration = 0;
    // Seconds after being added before the animation starts.
    double beginTime = 0;
    float repeatCount = 0;
    double repeatDuration = 0;
    bool autoreverses = false;
    float speed = 1;
    CAMediaTimingFillMode fillMode = CAMediaTimingFillMode::removed;
    bool isRemovedOnCompletion = true;
    std::optional<CAMediaTimingFunction> timingFunction;

    // The duration of one cycle with the default applied.
    double effectiveDuration() const { return duration > 0 ? duration : 0.25; }
    // Seconds from being added until the animation is over (begin time and repeats included); infinity
    // for one that repeats without end.
    double activeDuration() const;

protected:
    CAAnimation() = default;
    CAAnimation(const CAAnimation&) = default;
    CAAnimation& operator=(const CAAnimation&) = default;
};

}  // namespace vyn
