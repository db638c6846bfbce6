#pragma once

#include <functional>

namespace vyn {

// A change to one view, run at once or animated. Every command shares the one duration and the one way of
// running its change, so shows, hides and fades look alike everywhere.
class AnimationCommand {
public:
    static constexpr double animationDuration = 0.35;

    virtual ~AnimationCommand() = default;
    virtual void execute(bool withAnimation) const = 0;

protected:
    // The block at once when `animation` is false, else inside a view animation of animationDuration.
    static void execute(bool animation, const std::function<void()>& block);
};

}  // namespace vyn
