/*
 * Follows one touch by keeping its latest and previous points in window coordinates and converting
 * them when a view asks.
 */
#include "uikit/UITouch.hpp"

#include "uikit/UIView.hpp"

namespace vyn {

UITouch::UITouch(UIView* view, CGPoint locationInWindow, int tapCount)
    : view_(view), location_(locationInWindow), previous_(locationInWindow), tapCount_(tapCount) {}

UIView* UITouch::view() const {
    return view_.get();
}

UIWindow* UITouch::window() const {
    UIView* view = view_.get();
    return view != nullptr ? view->window() : nullptr;
}

CGPoint UITouch::location(const UIView* view) const {
    return view == nullptr ? location_ : view->convertFrom(location_, nullptr);
}

CGPoint UITouch::previousLocation(const UIView* view) const {
    return view == nullptr ? previous_ : view->convertFrom(previous_, nullptr);
}

// The old point must be saved before it is overwritten, or both would read the same.
void UITouch::moveTo(CGPoint locationInWindow) {
    previous_ = location_;
    location_ = locationInWindow;
}

}  // namespace vyn
