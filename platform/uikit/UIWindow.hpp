#pragma once

#include <filesystem>
#include <memory>

#include "uikit/UIEdgeInsets.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

class UIViewController;

// The root of a view tree on screen. It holds the root view controller (whose view fills it), knows the
// screen's safe-area insets (44 points at the top and 34 at the bottom unless set), becomes the
// application's key window, and runs the layout pass that views ask for with setNeedsLayout on the next
// turn of the main run loop.
//
// A window starts hidden; `makeKeyAndVisible` shows it, and its root controller appears then.
class UIWindow : public UIView {
public:
    explicit UIWindow(const CGRect& frame);
    UIWindow();
    ~UIWindow() override;

    std::shared_ptr<UIViewController> rootViewController() const { return rootViewController_; }
    // The old root disappears and leaves; the new one's view fills the window and it appears when the
    // window is visible.
    void setRootViewController(std::shared_ptr<UIViewController> controller);

    void makeKeyAndVisible();
    void makeKey();
    bool isKeyWindow() const;
    void setHidden(bool hidden) override;
    // The root controller's view follows the window's size, as a view that resizes with its superview.
    void layoutSubviews() override;

    // The screen's insets that content should keep clear of.
    UIEdgeInsets windowSafeAreaInsets() const { return insets_; }
    void setSafeAreaInsets(const UIEdgeInsets& insets);

    // Lays the window out and draws it into a PNG at the screen's scale; false when it cannot be written.
    bool snapshot(const std::filesystem::path& path);

    // Asks for one layout pass of the window on the next turn of the main run loop.
    void scheduleLayoutPass();

private:
    std::shared_ptr<UIViewController> rootViewController_;
    UIEdgeInsets insets_{44, 0, 34, 0};
    bool layoutScheduled_ = false;
};

}  // namespace vyn
