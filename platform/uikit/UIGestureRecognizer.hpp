#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "coregraphics/CGPoint.hpp"
#include "foundation/NSObject.hpp"
#include "uikit/TargetAction.hpp"
#include "uikit/UITouch.hpp"

namespace vyn {

class UIGestureRecognizer;
class UIView;

// Lets an owner veto a recogniser: whether it may look at a touch, and whether it may begin.
class UIGestureRecognizerDelegate {
public:
    virtual ~UIGestureRecognizerDelegate() = default;
    virtual bool gestureRecognizerShouldReceive(UIGestureRecognizer& recognizer, const UITouch& touch);
    virtual bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer);
};

// Recognises a gesture in the touches of its view and tells its targets as its state changes. Attached to
// one view, which owns it (`view()` is a back pointer). The delegate is held weakly. The event simulation
// (UserEvents) drives the states; `state()` reads as the platform's, `.ended` being 3.
class UIGestureRecognizer : public NSObject {
public:
    enum class State { possible = 0, began = 1, changed = 2, ended = 3, cancelled = 4, failed = 5 };
    static constexpr State recognized = State::ended;

    UIGestureRecognizer() = default;
    template <class Target, class Owner, class Recognizer>
    requires std::derived_from<Target, Owner> UIGestureRecognizer(Target* target,
                                                                  void (Owner::*action)(Recognizer*)) {
        addTarget(target, action);
    }
    template <class Target, class Owner>
    requires std::derived_from<Target, Owner> UIGestureRecognizer(Target* target, void (Owner::*action)()) {
        addTarget(target, action);
    }
    ~UIGestureRecognizer() override;

    // The action receives the recogniser (the platform's action with a sender argument) or nothing; it may
    // be a member of a base class of the target.
    template <class Target, class Owner, class Recognizer>
    requires std::derived_from<Target, Owner>
    void addTarget(Target* target, void (Owner::*action)(Recognizer*)) {
        Owner* receiver = target;
        targets_.add(
            target, TargetAction<UIGestureRecognizer>::watch(target),
            [receiver, action](UIGestureRecognizer& sender) {
                (receiver->*action)(dynamic_cast<Recognizer*>(&sender));
            },
            1);
    }
    template <class Target, class Owner>
    requires std::derived_from<Target, Owner>
    void addTarget(Target* target, void (Owner::*action)()) {
        Owner* receiver = target;
        targets_.add(
            target, TargetAction<UIGestureRecognizer>::watch(target),
            [receiver, action](UIGestureRecognizer&) { (receiver->*action)(); }, 1);
    }
    // A block in place of a target.
    void addAction(std::function<void(UIGestureRecognizer&)> action);
    void removeTarget(const void* target) { targets_.remove(target, 1); }

    UIView* view() const { return view_; }
    State state() const { return state_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
    void setCancelsTouchesInView(bool cancels) { cancelsTouchesInView_ = cancels; }
    std::shared_ptr<UIGestureRecognizerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UIGestureRecognizerDelegate>& delegate) { delegate_ = delegate; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Where the gesture is, in `view`'s coordinates (the window's for nullptr).
    CGPoint location(const UIView* view) const;

    // For the event simulation: whether this recogniser looks at `touch` (enabled, and its delegate
    // agrees), and moving to a new state, which tells the targets on began, changed, ended and cancelled.
    bool shouldReceive(const UITouch& touch);
    bool shouldBegin();
    void setState(State state);
    void setLocationInWindow(CGPoint location) { locationInWindow_ = location; }
    // Back to `possible` once a gesture is over, as the platform does before the next touch.
    void reset() { state_ = State::possible; }

private:
    friend class UIView;

    UIView* view_ = nullptr;
    State state_ = State::possible;
    bool enabled_ = true;
    bool cancelsTouchesInView_ = true;
    std::weak_ptr<UIGestureRecognizerDelegate> delegate_;
    std::string name_;
    CGPoint locationInWindow_;
    TargetAction<UIGestureRecognizer> targets_;
};

}  // namespace vyn
