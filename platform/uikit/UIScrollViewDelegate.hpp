#pragma once

#include "coregraphics/CGPoint.hpp"

namespace vyn {

class UIScrollView;

// Hears about scrolling; every call has a default that does nothing.
class UIScrollViewDelegate {
public:
    virtual ~UIScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(UIScrollView&) {}
    virtual void scrollViewWillBeginDragging(UIScrollView&) {}
    // `targetContentOffset` may be changed to make the scroll view come to rest elsewhere.
    virtual void scrollViewWillEndDragging(UIScrollView&, CGPoint velocity, CGPoint* targetContentOffset) {
        (void)velocity;
        (void)targetContentOffset;
    }
    virtual void scrollViewDidEndDragging(UIScrollView&, bool willDecelerate) { (void)willDecelerate; }
    virtual void scrollViewWillBeginDecelerating(UIScrollView&) {}
    virtual void scrollViewDidEndDecelerating(UIScrollView&) {}
    virtual void scrollViewDidEndScrollingAnimation(UIScrollView&) {}
};

}  // namespace vyn
