#pragma once

#include <memory>
#include <vector>

#include "uikit/UIGestureRecognizer.hpp"
#include "uikit/UINavigationBar.hpp"
#include "uikit/UIViewController.hpp"

namespace vyn {

// A stack of controllers, the top one's view filling the navigation controller's view under its bar.
// `viewControllers` changes at once with each push or pop; appearance callbacks and the willMove/didMove
// pair run as UIViewController describes, and a popped controller keeps its navigationController until
// the transition has ended, then leaves (and is destroyed when nothing else holds it).
class UINavigationController : public UIViewController {
public:
    explicit UINavigationController(std::shared_ptr<UIViewController> rootViewController = nullptr);
    ~UINavigationController() override;

    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const { return children(); }
    void setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers, bool animated);
    UIViewController* topViewController() const;
    // The top controller, or what it presents.
    UIViewController* visibleViewController() const;

    // A controller already in a stack or presented is refused (logged).
    void pushViewController(const std::shared_ptr<UIViewController>& controller, bool animated);
    // nullptr when only the root is left.
    std::shared_ptr<UIViewController> popViewController(bool animated);
    std::vector<std::shared_ptr<UIViewController>> popToRootViewController(bool animated);
    std::vector<std::shared_ptr<UIViewController>> popToViewController(const UIViewController* controller,
                                                                       bool animated);

    const std::shared_ptr<UINavigationBar>& navigationBar() const { return navigationBar_; }
    bool isNavigationBarHidden() const { return navigationBar_->isHidden(); }
    void setNavigationBarHidden(bool hidden, bool animated);
    const std::shared_ptr<UIGestureRecognizer>& interactivePopGestureRecognizer() const {
        return popGesture_;
    }
    // The user's swipe from the left edge: the pop gesture begins and ends, telling its targets, and the
    // top controller is popped, animated. False (and nothing happens) with only the root on the stack, or
    // when the gesture is disabled or its delegate says no.
    bool performInteractivePop();

    void loadView() override;
    // Places the bar and the top controller's view.
    void layoutContainer();

protected:
    std::vector<UIViewController*> childrenForAppearance() const override;
    bool forwardsAppearanceOnWindowChange() const override { return false; }
    UIEdgeInsets barInsetsForChild(const UIViewController& child) const override;

private:
    void replaceStack(std::vector<std::shared_ptr<UIViewController>> stack, bool animated);
    void showTopView();

    std::shared_ptr<UINavigationBar> navigationBar_;
    std::shared_ptr<UIGestureRecognizer> popGesture_;
};

}  // namespace vyn
