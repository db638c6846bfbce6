#include "uikit/UIPageControl.hpp"

#include <algorithm>

namespace vyn {

void UIPageControl::setNumberOfPages(int pages) {
    numberOfPages_ = std::max(0, pages);
    setCurrentPage(currentPage_);
    invalidateIntrinsicContentSize();
}

void UIPageControl::setCurrentPage(int page) {
    currentPage_ = std::clamp(page, 0, std::max(0, numberOfPages_ - 1));
    setNeedsDisplay();
}

void UIPageControl::touchesEnded(const UITouches& touches, const UIEvent* event) {
    if (isEnabled() && !touches.empty() && pointInside(touches.front()->location(this), nullptr)) {
        const bool forward = touches.front()->location(this).x >= bounds().midX();
        const int before = currentPage_;
        setCurrentPage(currentPage_ + (forward ? 1 : -1));
        if (currentPage_ != before) {
            sendActions(Event::valueChanged);
        }
    }
    UIControl::touchesEnded(touches, event);
}

}  // namespace vyn
