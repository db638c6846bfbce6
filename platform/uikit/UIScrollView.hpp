#pragma once

#include <functional>
#include <map>
#include <memory>

#include "uikit/UIScrollViewDelegate.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

// A view whose content (of `contentSize`) is larger than its bounds and moves under them: the content
// offset is the bounds' origin. Setting the offset tells the delegate (held weakly) that it scrolled;
// `dragContent` plays a user's drag to completion, paging and all. Observers of `contentSize` hear each
// change (the platform's key-value observing of that key).
class UIScrollView : public UIView {
public:
    enum class ContentInsetAdjustmentBehavior { automatic, scrollableAxes, never, always };
    using ContentSizeObserver = std::function<void(CGSize newValue)>;

    // Clips to its bounds, as the platform's scroll views (and so tables and collections) do.
    explicit UIScrollView(const CGRect& frame = CGRect::zero()) : UIView(frame) { setClipsToBounds(true); }

    CGSize contentSize() const { return contentSize_; }
    void setContentSize(CGSize size);
    CGPoint contentOffset() const { return bounds().origin; }
    void setContentOffset(CGPoint offset);
    // Animated: the delegate also hears that the scrolling animation ended, 0.3 s later.
    void setContentOffset(CGPoint offset, bool animated);
    UIEdgeInsets contentInset() const { return contentInset_; }
    void setContentInset(const UIEdgeInsets& insets);
    // The content inset plus, unless adjustment is off, the safe-area insets.
    UIEdgeInsets adjustedContentInset() const;
    ContentInsetAdjustmentBehavior contentInsetAdjustmentBehavior() const { return adjustmentBehavior_; }
    void setContentInsetAdjustmentBehavior(ContentInsetAdjustmentBehavior behavior) {
        adjustmentBehavior_ = behavior;
    }
    UIEdgeInsets scrollIndicatorInsets() const { return verticalIndicatorInsets_; }
    void setScrollIndicatorInsets(const UIEdgeInsets& insets);
    UIEdgeInsets verticalScrollIndicatorInsets() const { return verticalIndicatorInsets_; }
    void setVerticalScrollIndicatorInsets(const UIEdgeInsets& insets) { verticalIndicatorInsets_ = insets; }
    UIEdgeInsets horizontalScrollIndicatorInsets() const { return horizontalIndicatorInsets_; }
    void setHorizontalScrollIndicatorInsets(const UIEdgeInsets& insets) {
        horizontalIndicatorInsets_ = insets;
    }
    bool showsVerticalScrollIndicator() const { return showsVertical_; }
    void setShowsVerticalScrollIndicator(bool shows) { showsVertical_ = shows; }
    bool showsHorizontalScrollIndicator() const { return showsHorizontal_; }
    void setShowsHorizontalScrollIndicator(bool shows) { showsHorizontal_ = shows; }
    bool isPagingEnabled() const { return pagingEnabled_; }
    void setPagingEnabled(bool enabled) { pagingEnabled_ = enabled; }
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    bool bounces() const { return bounces_; }
    void setBounces(bool bounces) { bounces_ = bounces; }
    bool alwaysBounceVertical() const { return alwaysBounceVertical_; }
    void setAlwaysBounceVertical(bool bounce) { alwaysBounceVertical_ = bounce; }
    bool alwaysBounceHorizontal() const { return alwaysBounceHorizontal_; }
    void setAlwaysBounceHorizontal(bool bounce) { alwaysBounceHorizontal_ = bounce; }
    bool isDragging() const { return dragging_; }
    bool isDecelerating() const { return decelerating_; }

    std::shared_ptr<UIScrollViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UIScrollViewDelegate>& delegate) { delegate_ = delegate; }

    int addContentSizeObserver(ContentSizeObserver observer);
    void removeContentSizeObserver(int token);

    // The nearest offset at which the content rests: within the content and insets, on a page boundary
    // when paging.
    CGPoint restingOffset(CGPoint offset) const;
    // A user's drag that lets go at `offset`: will-begin-dragging, the move, will-end-dragging (which may
    // change where it comes to rest), did-end-dragging, and when the content then moves on to its resting
    // place, the deceleration callbacks. False (nothing happens) when scrolling is off.
    bool dragContent(CGPoint offset);

protected:
    // Called after every offset change, before the delegate hears of it.
    virtual void contentOffsetDidChange() {}

private:
    CGSize contentSize_;
    UIEdgeInsets contentInset_;
    UIEdgeInsets verticalIndicatorInsets_;
    UIEdgeInsets horizontalIndicatorInsets_;
    ContentInsetAdjustmentBehavior adjustmentBehavior_ = ContentInsetAdjustmentBehavior::automatic;
    bool showsVertical_ = true;
    bool showsHorizontal_ = true;
    bool pagingEnabled_ = false;
    bool scrollEnabled_ = true;
    bool bounces_ = true;
    bool alwaysBounceVertical_ = false;
    bool alwaysBounceHorizontal_ = false;
    bool dragging_ = false;
    bool decelerating_ = false;
    std::weak_ptr<UIScrollViewDelegate> delegate_;
    std::map<int, ContentSizeObserver> contentSizeObservers_;
    int nextObserverToken_ = 1;
};

}  // namespace vyn
