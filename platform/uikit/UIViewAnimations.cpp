// The animation entry points of UIView. Nothing moves gradually here: the block's changes apply at once,
// which is what every reader of view state sees on the platform too (the model values change at once,
// only the presentation lags). What the platform times is the completion, and so do we.

#include <chrono>

#include "dispatch/Clock.hpp"
#include "dispatch/DispatchQueue.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

namespace {

constexpr std::size_t kLogLimit = 256;

struct AnimationState {
    int disabledDepth = 0;
    std::vector<UIView::AnimationRecord> log;
};

AnimationState& state() {
    static AnimationState instance;
    return instance;
}

void run(UIView::AnimationRecord record, const UIView::Animations& animations,
         UIView::Completion completion) {
    AnimationState& s = state();
    record.animated = s.disabledDepth == 0;
    if (s.log.size() == kLogLimit) {
        s.log.erase(s.log.begin());
    }
    s.log.push_back(record);
    if (animations) {
        animations();
    }
    if (!completion) {
        return;
    }
    const double seconds = record.animated ? record.delay + record.duration : 0;
    const auto wait = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    DispatchQueue::main()->asyncAfter(wait, [completion = std::move(completion)] { completion(true); });
}

}  // namespace

void UIView::animate(double duration, Animations animations, Completion completion) {
    run({AnimationRecord::Kind::animate, duration}, animations, std::move(completion));
}

void UIView::animate(double duration, double delay, UIViewAnimationOptions options, Animations animations,
                     Completion completion) {
    AnimationRecord record{AnimationRecord::Kind::animate, duration, delay};
    record.options = options;
    run(record, animations, std::move(completion));
}

void UIView::animate(double duration, double delay, CGFloat dampingRatio, CGFloat initialSpringVelocity,
                     UIViewAnimationOptions options, Animations animations, Completion completion) {
    AnimationRecord record{AnimationRecord::Kind::spring, duration, delay, dampingRatio,
                           initialSpringVelocity};
    record.options = options;
    run(record, animations, std::move(completion));
}

void UIView::transition(UIView* view, double duration, UIViewAnimationOptions options, Animations animations,
                        Completion completion) {
    (void)view;  // The transition's snapshot of `view` is a drawing matter; its state changes at once.
    AnimationRecord record{AnimationRecord::Kind::transition, duration};
    record.options = options;
    run(record, animations, std::move(completion));
}

void UIView::performWithoutAnimation(const std::function<void()>& actions) {
    struct Disabled {
        Disabled() { ++state().disabledDepth; }
        ~Disabled() { --state().disabledDepth; }
        Disabled(const Disabled&) = delete;
        Disabled& operator=(const Disabled&) = delete;
    } disabled;
    if (actions) {
        actions();
    }
}

bool UIView::areAnimationsEnabled() {
    return state().disabledDepth == 0;
}

const std::vector<UIView::AnimationRecord>& UIView::animationLog() {
    return state().log;
}

void UIView::clearAnimationLog() {
    state().log.clear();
}

}  // namespace vyn
