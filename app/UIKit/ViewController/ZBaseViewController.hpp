#pragma once

#include <memory>
#include <string>

#include "uikit/UIGestureRecognizer.hpp"
#include "uikit/UINavigationBar.hpp"
#include "uikit/UIStatusBarStyle.hpp"
#include "uikit/UIViewController.hpp"

namespace vyn {

// The base of every screen. While it is shown the platform navigation bar is hidden (the screen draws the
// kit's own bar, kept in zBaseNavigationBar), its background is white, and the status-bar style follows the
// colour actually drawn under the status bar, recomputed on every appearance and layout pass. It also
// listens to the navigation controller's interactive pop gesture as a hook for back navigation. Main
// thread only.
class ZBaseViewController : public UIViewController {
public:
    ZBaseViewController() = default;

    // The kit bar installed on this screen by the bar installers; never the platform's bar.
    virtual std::shared_ptr<UINavigationBar> zBaseNavigationBar() const { return zBaseNavigationBar_; }
    virtual void setZBaseNavigationBar(std::shared_ptr<UINavigationBar> bar) {
        zBaseNavigationBar_ = std::move(bar);
    }
    virtual const std::string& screenName() const { return screenName_; }
    virtual void setScreenName(std::string name) { screenName_ = std::move(name); }
    virtual UIStatusBarStyle statusBarStyle() const { return statusBarStyle_; }
    virtual void setStatusBarStyle(UIStatusBarStyle style) { statusBarStyle_ = style; }

    // The style for the pixel under the status bar, then a status-bar appearance update.
    virtual void updateStatusBar();
    // Hook for a back navigation; the base does nothing.
    virtual void triggerBackActionEvent();
    // The hook runs when the pop gesture has ended; other states are ignored.
    virtual void handlePopGesture(UIGestureRecognizer* gesture);

    UIStatusBarStyle preferredStatusBarStyle() const override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void viewWillDisappear(bool animated) override;

private:
    std::shared_ptr<UINavigationBar> zBaseNavigationBar_;
    std::string screenName_;
    UIStatusBarStyle statusBarStyle_ = UIStatusBarStyle::lightContent;
};

}  // namespace vyn
