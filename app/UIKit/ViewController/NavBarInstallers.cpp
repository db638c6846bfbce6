/*
 * Adds a bar to a screen's view, raises it, pins it and records it on the screen; it must be a
 * subview before constraints can tie it to that view.
 */
#include "UIKit/ViewController/NavBarInstallers.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Constants/ZConstants.hpp"

namespace vyn {

void installNavBar(ZBaseViewController& screen, const std::shared_ptr<UINavigationBar>& bar,
                   bool withHeight) {
    auto& view = *screen.view();
    view.addSubview(bar);
    view.bringSubviewToFront(bar.get());
    setSameLeadingTrailingConstraints(*bar, view, 0);
    setTopConstraint(*bar, view, 0);
    if (withHeight) {
        // With a top safe area of 44 the height is 56 + 44 = 100 points.
        setHeightConstraint(*bar, ZConstants::navBarHeight + topSafeArea());
    }
    screen.setZBaseNavigationBar(bar);
}

}  // namespace vyn
