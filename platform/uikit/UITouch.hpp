#pragma once

#include <memory>
#include <vector>

#include "coregraphics/CGPoint.hpp"
#include "foundation/NSObject.hpp"
#include "uikit/LayoutItem.hpp"

namespace vyn {

class UIView;
class UIWindow;

// One finger on the screen: where it is (in window coordinates), which view it first landed on, and its
// phase. Made by the event simulation (UserEvents); views and gesture recognisers read it.
class UITouch : public NSObject {
public:
    enum class Phase { began, moved, stationary, ended, cancelled };

    UITouch(UIView* view, CGPoint locationInWindow, int tapCount = 1);

    // The view hit when the touch began; nullptr once that view is gone.
    UIView* view() const;
    UIWindow* window() const;
    Phase phase() const { return phase_; }
    int tapCount() const { return tapCount_; }
    // The touch's point in `view`'s coordinates; window coordinates for nullptr.
    CGPoint location(const UIView* view) const;
    CGPoint previousLocation(const UIView* view) const;

    void setPhase(Phase phase) { phase_ = phase; }
    void moveTo(CGPoint locationInWindow);

private:
    LayoutItemPointer<UIView> view_;
    CGPoint location_;
    CGPoint previous_;
    int tapCount_;
    Phase phase_ = Phase::began;
};

using UITouches = std::vector<std::shared_ptr<UITouch>>;

// The event a set of touches belongs to.
class UIEvent : public NSObject {
public:
    enum class EventType { touches, motion, presses };

    explicit UIEvent(UITouches touches) : touches_(std::move(touches)) {}

    EventType type() const { return EventType::touches; }
    const UITouches& allTouches() const { return touches_; }

private:
    UITouches touches_;
};

}  // namespace vyn
