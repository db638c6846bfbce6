/*
 * Keeps the current page within the pages there are, turns taps into single page steps and draws
 * the dots. A new page count and a tap both go through setCurrentPage, which clamps and asks for a
 * redraw. The tap handler alone sends valueChanged.
 */
#include "uikit/UIPageControl.hpp"

#include <algorithm>

#include "uikit/UIGraphics.hpp"
#include "uikit/render/ControlDrawing.hpp"

namespace vyn {

void UIPageControl::setNumberOfPages(int pages) {
    numberOfPages_ = std::max(0, pages);
    // Clamps the page again: going from 5 pages to 3 while on page 4 lands on page 2.
    setCurrentPage(currentPage_);
    invalidateIntrinsicContentSize();
}

void UIPageControl::setCurrentPage(int page) {
    // With no pages the inner max keeps the upper bound at 0, since std::clamp needs low <= high.
    currentPage_ = std::clamp(page, 0, std::max(0, numberOfPages_ - 1));
    setNeedsDisplay();
}

void UIPageControl::touchesEnded(const UITouches& touches, const UIEvent* event) {
    if (isEnabled() && !touches.empty() && pointInside(touches.front()->location(this), nullptr)) {
        const bool forward = touches.front()->location(this).x >= bounds().midX();
        const int before = currentPage_;
        setCurrentPage(currentPage_ + (forward ? 1 : -1));
        // At either end the clamp undoes the step, so no action is sent.
        if (currentPage_ != before) {
            sendActions(Event::valueChanged);
        }
    }
    UIControl::touchesEnded(touches, event);
}

void UIPageControl::draw(const CGRect&) {
    const auto context = UIGraphicsGetCurrentContext();
    if (context == nullptr || numberOfPages_ <= 0 || (hidesForSinglePage_ && numberOfPages_ == 1)) {
        return;
    }
    constexpr CGFloat kDot = 7;
    constexpr CGFloat kPitch = 16;
    const CGRect b = bounds();
    // No gap follows the last dot: 3 pages take 48 - 9 = 39 points.
    const CGFloat row = kPitch * numberOfPages_ - (kPitch - kDot);
    for (int page = 0; page < numberOfPages_; ++page) {
        const CGRect dot(b.midX() - row / 2 + kPitch * page, b.midY() - kDot / 2, kDot, kDot);
        const UIColor color = page == currentPage_
                                  ? currentPageTint_.value_or(UIColor::white())
                                  : pageTint_.value_or(UIColor::white().withAlphaComponent(0.35));
        ControlDrawing::fill(*context, CGPath::ellipse(dot), color);
    }
}

}  // namespace vyn
