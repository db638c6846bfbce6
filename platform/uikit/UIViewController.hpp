#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "uikit/UIResponder.hpp"
#include "uikit/UIStatusBarStyle.hpp"
#include "uikit/UIView.hpp"
#include "uikit/UIViewControllerTransitioning.hpp"

namespace vyn {

class UINavigationController;

// Manages one screen: its view (made on first use, then viewDidLoad), the appearance callbacks in the
// platform's order, child controllers, and the controllers it presents modally.
//
// Ownership: a controller owns its view, its children and the controller it presents; its parent and the
// controller presenting it are back pointers kept by those owners. Delegates are held weakly.
//
// Appearance: every transition calls viewWill(Dis)Appear on the controllers involved at once, the one
// leaving first, and viewDid(Dis)Appear with the completion when the transition ends: at once when not
// animated, else after the transition's duration on the main run loop's clock (0.35 s for navigation,
// 0.5 s for presentation) or when a custom animator completes it. Children whose views are in the
// controller's view are told along with it. Main thread only.
class UIViewController : public UIResponder {
public:
    enum class ModalPresentationStyle {
        automatic = -2,
        none = -1,
        fullScreen = 0,
        pageSheet = 1,
        formSheet = 2,
        currentContext = 3,
        custom = 4,
        overFullScreen = 5,
        overCurrentContext = 6,
        popover = 7,
    };
    enum class ModalTransitionStyle {
        coverVertical = 0,
        flipHorizontal = 1,
        crossDissolve = 2,
        partialCurl = 3
    };
    enum class AppearState { disappeared, appearing, appeared, disappearing };

    static constexpr double navigationTransitionDuration = 0.35;
    static constexpr double modalTransitionDuration = 0.5;

    // The platform's init(nibName:bundle:) with neither.
    UIViewController();
    ~UIViewController() override;

    // The view, loaded on first use (loadView, then viewDidLoad).
    const std::shared_ptr<UIView>& view();
    std::shared_ptr<UIView> viewIfLoaded() const { return view_; }
    bool isViewLoaded() const { return view_ != nullptr; }
    void setView(std::shared_ptr<UIView> view);
    void loadViewIfNeeded() { view(); }

    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }

    // Life cycle; overrides call the base first.
    virtual void loadView();
    virtual void viewDidLoad();
    virtual void viewWillAppear(bool animated);
    virtual void viewDidAppear(bool animated);
    virtual void viewWillDisappear(bool animated);
    virtual void viewDidDisappear(bool animated);
    virtual void viewWillLayoutSubviews();
    virtual void viewDidLayoutSubviews();

    AppearState appearState() const { return appearState_; }
    // For containers: starts or ends telling this controller (and its visible children) that it appears or
    // disappears. A begin that changes nothing (appearing while appeared) is ignored.
    void beginAppearanceTransition(bool isAppearing, bool animated);
    void endAppearanceTransition();

    // Containment.
    UIViewController* parent() const { return parent_; }
    const std::vector<std::shared_ptr<UIViewController>>& children() const { return children_; }
    // Calls willMove(this) on the child. The caller adds the child's view and then calls didMove.
    void addChild(const std::shared_ptr<UIViewController>& child);
    // Calls didMove(nullptr) once the controller has left its parent.
    void removeFromParent();
    // For containers: ends a move out of the parent begun with detachChild (clears the parent link and
    // calls didMove(nullptr)).
    void finishLeavingParent();
    virtual void willMove(UIViewController* parent);
    virtual void didMove(UIViewController* parent);
    // What the bars of the container this controller is in (a navigation bar) cover of its view, as insets
    // of the view's bounds; the view's safe area keeps clear of them.
    UIEdgeInsets containerBarInsets() const;
    // The nearest navigation controller among this controller and its ancestors.
    UINavigationController* navigationController() const;
    bool isMovingToParent() const { return movingToParent_; }
    bool isMovingFromParent() const { return movingFromParent_; }

    // Presentation.
    // Presents over the presentation context (the root of this controller's tree, or the nearest
    // ancestor that defines one for the current-context styles). A context already presenting refuses a
    // second one: the call is logged and the completion is not run.
    void present(const std::shared_ptr<UIViewController>& controller, bool animated,
                 std::function<void()> completion = nullptr);
    // Dismisses what this controller (or an ancestor) presents, or else the presentation this controller
    // belongs to. The completion runs when the dismissal ends, or at once when there is nothing to dismiss.
    void dismiss(bool animated, std::function<void()> completion = nullptr);
    // What this controller or one of its ancestors presents.
    std::shared_ptr<UIViewController> presentedViewController() const;
    // Who presents this controller or its nearest presented ancestor.
    UIViewController* presentingViewController() const;
    bool isBeingPresented() const { return beingPresented_; }
    bool isBeingDismissed() const { return beingDismissed_; }

    ModalPresentationStyle modalPresentationStyle() const { return modalPresentationStyle_; }
    void setModalPresentationStyle(ModalPresentationStyle style) { modalPresentationStyle_ = style; }
    ModalTransitionStyle modalTransitionStyle() const { return modalTransitionStyle_; }
    void setModalTransitionStyle(ModalTransitionStyle style) { modalTransitionStyle_ = style; }
    bool modalPresentationCapturesStatusBarAppearance() const { return capturesStatusBar_; }
    void setModalPresentationCapturesStatusBarAppearance(bool captures) { capturesStatusBar_ = captures; }
    bool definesPresentationContext() const { return definesPresentationContext_; }
    void setDefinesPresentationContext(bool defines) { definesPresentationContext_ = defines; }
    std::shared_ptr<UIViewControllerTransitioningDelegate> transitioningDelegate() const {
        return transitioningDelegate_.lock();
    }
    void setTransitioningDelegate(const std::shared_ptr<UIViewControllerTransitioningDelegate>& delegate) {
        transitioningDelegate_ = delegate;
    }

    // Status bar.
    virtual UIStatusBarStyle preferredStatusBarStyle() const { return UIStatusBarStyle::defaultStyle; }
    virtual bool prefersStatusBarHidden() const { return false; }
    void setNeedsStatusBarAppearanceUpdate() { ++statusBarUpdates_; }
    int statusBarAppearanceUpdateCount() const { return statusBarUpdates_; }

    // The view's superview, or the parent or presenter when the view is not in one.
    UIResponder* next() const override;

protected:
    // The children told about appearance along with this controller: by default those whose views are in
    // this controller's view.
    virtual std::vector<UIViewController*> childrenForAppearance() const;
    // Whether children appear when their views enter a window (custom containers); a container that runs
    // its children's transitions itself says no.
    virtual bool forwardsAppearanceOnWindowChange() const { return true; }
    // For containers that keep a child's parent link during a transition out: drops the child from
    // `children` only; the child's finishLeavingParent completes the move.
    void detachChild(const UIViewController* child);
    // Puts `children` in the order of `order`, which must hold the same controllers.
    void reorderChildren(const std::vector<std::shared_ptr<UIViewController>>& order);
    // For containers: what their bars cover of a child's view (a navigation bar at the top), as insets of
    // its bounds; the child's safe area keeps clear of them.
    virtual UIEdgeInsets barInsetsForChild(const UIViewController& child) const;

private:
    friend class UIView;
    friend class UIWindow;

    void viewDidMoveToWindow();
    UIViewController* presentationContext(ModalPresentationStyle style);
    void dismissPresented(bool animated, std::function<void()> completion);

    std::shared_ptr<UIView> view_;
    std::string title_;
    AppearState appearState_ = AppearState::disappeared;
    bool transitionAnimated_ = false;

    UIViewController* parent_ = nullptr;
    std::vector<std::shared_ptr<UIViewController>> children_;
    bool movingToParent_ = false;
    bool movingFromParent_ = false;

    std::shared_ptr<UIViewController> presented_;
    UIViewController* presenting_ = nullptr;
    bool beingPresented_ = false;
    bool beingDismissed_ = false;
    ModalPresentationStyle modalPresentationStyle_ = ModalPresentationStyle::automatic;
    ModalTransitionStyle modalTransitionStyle_ = ModalTransitionStyle::coverVertical;
    bool capturesStatusBar_ = false;
    bool definesPresentationContext_ = false;
    std::weak_ptr<UIViewControllerTransitioningDelegate> transitioningDelegate_;
    int statusBarUpdates_ = 0;
};

}  // namespace vyn
