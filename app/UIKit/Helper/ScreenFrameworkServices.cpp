/*
 * Flips a view's hidden flag, either directly or inside a view animation; both public calls go
 * through one helper and differ only in the flag they pass.
 */
#include "UIKit/Helper/ScreenFrameworkServices.hpp"

namespace vyn {

namespace {

constexpr double visibilityAnimationDuration = 0.35;

void setHidden(UIView& view, bool hidden, bool withAnimation) {
    if (!withAnimation) {
        view.setHidden(hidden);
        return;
    }
    UIView::animate(visibilityAnimationDuration, [&view, hidden] { view.setHidden(hidden); });
}

}  // namespace

void zShow(UIView& view, bool withAnimation) {
    setHidden(view, false, withAnimation);
}
void zHide(UIView& view, bool withAnimation) {
    setHidden(view, true, withAnimation);
}

}  // namespace vyn
