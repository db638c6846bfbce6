/*
 * Implements scrolling by moving the bounds' origin, with the scroll callbacks sent synchronously
 * except the delayed end of an animation. Offset changes made here, by code or by a drag, pass
 * through the one-argument setContentOffset, which runs the subclass hook and then the delegate. A
 * drag also uses restingOffset to find where the content settles.
 */
#include "uikit/UIScrollView.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "dispatch/DispatchQueue.hpp"

namespace vyn {

namespace {
constexpr double kScrollAnimationSeconds = 0.3;
}

void UIScrollView::setContentSize(CGSize size) {
    if (contentSize_ == size) {
        return;
    }
    contentSize_ = size;
    // A copy: an observer may remove itself.
    const auto observers = contentSizeObservers_;
    // The new size is already stored when observers run. One removed during this loop is still
    // called this time, because the copy holds it.
    for (const auto& [token, observer] : observers) {
        observer(size);
    }
    setNeedsLayout();
}

void UIScrollView::setContentOffset(CGPoint offset) {
    CGRect b = bounds();
    if (b.origin == offset) {
        return;
    }
    b.origin = offset;
    setBounds(b);
    contentOffsetDidChange();
    if (auto d = delegate()) {
        d->scrollViewDidScroll(*this);
    }
}

void UIScrollView::setContentOffset(CGPoint offset, bool animated) {
    // Must be read before the move, as afterwards the two are equal. An animated call that moves
    // nothing gets no end callback.
    const bool moves = offset != contentOffset();
    setContentOffset(offset);
    if (!animated || !moves) {
        return;
    }
    // The offset has already jumped to its final value; only the end callback waits. The weak
    // pointer lets the view be destroyed meanwhile, and then nothing is sent.
    const std::weak_ptr<NSObject> weak = weak_from_this();
    DispatchQueue::main()->asyncAfter(
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kScrollAnimationSeconds)),
        [weak] {
            auto self = std::static_pointer_cast<UIScrollView>(weak.lock());
            if (self != nullptr) {
                if (auto d = self->delegate()) {
                    d->scrollViewDidEndScrollingAnimation(*self);
                }
            }
        });
}

void UIScrollView::setContentInset(const UIEdgeInsets& insets) {
    contentInset_ = insets;
    setNeedsLayout();
}

void UIScrollView::setScrollIndicatorInsets(const UIEdgeInsets& insets) {
    verticalIndicatorInsets_ = insets;
    horizontalIndicatorInsets_ = insets;
}

UIEdgeInsets UIScrollView::adjustedContentInset() const {
    // The other three behaviours are treated alike and add the safe area on every side.
    if (adjustmentBehavior_ == ContentInsetAdjustmentBehavior::never) {
        return contentInset_;
    }
    const UIEdgeInsets safe = safeAreaInsets();
    return {contentInset_.top + safe.top, contentInset_.left + safe.left, contentInset_.bottom + safe.bottom,
            contentInset_.right + safe.right};
}

int UIScrollView::addContentSizeObserver(ContentSizeObserver observer) {
    const int token = nextObserverToken_++;
    contentSizeObservers_.emplace(token, std::move(observer));
    return token;
}

void UIScrollView::removeContentSizeObserver(int token) {
    contentSizeObservers_.erase(token);
}

CGPoint UIScrollView::restingOffset(CGPoint offset) const {
    const UIEdgeInsets inset = adjustedContentInset();
    const CGSize size = bounds().size;
    const auto settle = [&](CGFloat value, CGFloat page, CGFloat low, CGFloat content, CGFloat high) {
        if (pagingEnabled_ && page > 0) {
            // Rounds to the nearest page: with pages of 375, 600 / 375 = 1.6 gives page 2, so 750.
            // The clamp below comes after, so the content's end wins over a page boundary.
            value = std::round(value / page) * page;
        }
        // Content shorter than the page would put the maximum below the minimum. With low 20, page
        // 800, content 300 and high 0, max(-20, -500) = -20, so it rests at -20.
        const CGFloat maximum = std::max(-low, content - page + high);
        return std::clamp(value, -low, maximum);
    };
    return {settle(offset.x, size.width, inset.left, contentSize_.width, inset.right),
            settle(offset.y, size.height, inset.top, contentSize_.height, inset.bottom)};
}

bool UIScrollView::dragContent(CGPoint offset) {
    if (!scrollEnabled_) {
        return false;
    }
    // Keeps the view alive to the end of the sequence, even if a callback drops its last other
    // owner.
    const auto keep = std::static_pointer_cast<UIScrollView>(shared_from_this());
    auto d = delegate();
    dragging_ = true;
    if (d) {
        d->scrollViewWillBeginDragging(*this);
    }
    setContentOffset(offset);
    // Starts from the requested offset. What the delegate writes into it is used as it is, without
    // another clamp.
    CGPoint target = restingOffset(offset);
    if (d) {
        d->scrollViewWillEndDragging(*this, CGPoint{}, &target);
    }
    dragging_ = false;
    // Compared with the offset now in force, which a callback may have moved.
    const bool decelerates = target != contentOffset();
    if (d) {
        d->scrollViewDidEndDragging(*this, decelerates);
    }
    if (decelerates) {
        // The deceleration is one jump, made with the flag set so that isDecelerating() is true
        // during its scroll callback.
        decelerating_ = true;
        if (d) {
            d->scrollViewWillBeginDecelerating(*this);
        }
        setContentOffset(target);
        decelerating_ = false;
        if (d) {
            d->scrollViewDidEndDecelerating(*this);
        }
    }
    return true;
}

}  // namespace vyn
