#pragma once

#include <memory>

#include "UIKit/ZLoader/ZLoader.hpp"
#include "uikit/UIViewController.hpp"

namespace vyn {

// Owns the one loader of the process and places it on the screen that waits. There is no count of
// requests: showing again moves or re-pins the same loader, and one hide takes it away. Main thread only.
class ZLoaderPresenter {
public:
    static ZLoaderPresenter& shared();

    // Over the screen's view (over its navigation controller's view for a table view controller; nothing
    // without one), starting below the screen's own kit bar when it has one with a height.
    virtual void showLoader(UIViewController& viewController);
    virtual void hideLoader(UIViewController& viewController);

    const std::shared_ptr<ZLoader>& loader() const { return loader_; }

    virtual ~ZLoaderPresenter() = default;

private:
    ZLoaderPresenter() = default;

    std::shared_ptr<ZLoader> loader_ = std::make_shared<ZLoader>();
};

// The screen's wait indicator: the network activity indicator and the loader.
void showHUD(UIViewController& self);
void hideHUD(UIViewController& self);

}  // namespace vyn
