#pragma once

#include <memory>

#include "coregraphics/CGRect.hpp"

namespace vyn {

class UIView;
class UIViewController;

// What a custom transition animator is told: the view the transition happens in, the two controllers and
// their views, and how to say it is done.
class UIViewControllerContextTransitioning {
public:
    enum class Key { from, to };

    virtual ~UIViewControllerContextTransitioning() = default;
    virtual UIView& containerView() = 0;
    virtual UIViewController* viewController(Key key) = 0;
    virtual UIView* view(Key key) = 0;
    virtual CGRect initialFrame(const UIViewController& controller) = 0;
    virtual CGRect finalFrame(const UIViewController& controller) = 0;
    virtual bool isAnimated() const = 0;
    virtual bool transitionWasCancelled() const = 0;
    // Ends the transition; the presentation's callbacks and completion follow. Later calls do nothing.
    virtual void completeTransition(bool didComplete) = 0;
};

// Animates one presentation or dismissal.
class UIViewControllerAnimatedTransitioning {
public:
    virtual ~UIViewControllerAnimatedTransitioning() = default;
    virtual double transitionDuration(UIViewControllerContextTransitioning* context) = 0;
    // Must call context.completeTransition when done (at once or from an animation's completion).
    virtual void animateTransition(UIViewControllerContextTransitioning& context) = 0;
};

// Supplies the animators of a presented controller; nullptr keeps the platform's own transition.
class UIViewControllerTransitioningDelegate {
public:
    virtual ~UIViewControllerTransitioningDelegate() = default;
    virtual std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForPresented(
        UIViewController& presented, UIViewController& presenting, UIViewController& source);
    virtual std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForDismissed(
        UIViewController& dismissed);
};

}  // namespace vyn
