#pragma once

#include <memory>
#include <vector>

#include "UIKit/Color/ZGradientType.hpp"
#include "UIKit/NavigationBar/ZLargeNavBar.hpp"
#include "UIKit/NavigationBar/ZNavBar.hpp"
#include "UIKit/NavigationBar/ZTransparentNavBar.hpp"
#include "UIKit/ViewController/ZBaseViewController.hpp"

namespace vyn {

// Puts `bar` in front of the screen's content, pinned to the view's leading, trailing and top edges (under
// the status bar), 56 points plus the top safe area high when `withHeight`, and keeps it as the screen's bar.
void installNavBar(ZBaseViewController& screen, const std::shared_ptr<UINavigationBar>& bar, bool withHeight);

// The screen's standard bar: a data source of type D made with the screen as presenter, the bar built from
// the items. A second call adds a second bar and keeps that one.
template <class D>
std::shared_ptr<ZNavBar<D>> addNavBar(ZBaseViewController& screen, std::vector<typename D::Item> items,
                                      bool addGradient = false,
                                      ZGradientType gradientType = ZGradientType::grey) {
    auto bar = std::make_shared<ZNavBar<D>>(std::make_shared<D>(screen), std::move(items), addGradient,
                                            gradientType);
    installNavBar(screen, bar, true);
    return bar;
}

// The see-through bar, installed like the standard one.
template <class D>
std::shared_ptr<ZTransparentNavBar<D>> addTransparentNavBar(ZBaseViewController& screen,
                                                            std::vector<typename D::Item> items) {
    auto bar = std::make_shared<ZTransparentNavBar<D>>(std::make_shared<D>(screen), std::move(items));
    installNavBar(screen, bar, true);
    return bar;
}

// The large-title bar, installed like the standard one but without a height: its config sets it.
template <class D>
std::shared_ptr<ZLargeNavBar<D>> addLargeNavBar(ZBaseViewController& screen,
                                                std::vector<typename D::Item> items) {
    auto bar = std::make_shared<ZLargeNavBar<D>>(std::make_shared<D>(screen), std::move(items));
    installNavBar(screen, bar, false);
    return bar;
}

}  // namespace vyn
