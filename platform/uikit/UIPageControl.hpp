#pragma once

#include <optional>

#include "uikit/UIControl.hpp"

namespace vyn {

// A row of page dots. A tap on the right half goes one page on, on the left half one page back, and sends
// valueChanged; setting the page in code sends nothing.
class UIPageControl : public UIControl {
public:
    explicit UIPageControl(const CGRect& frame = CGRect::zero()) : UIControl(frame) {}

    int numberOfPages() const { return numberOfPages_; }
    void setNumberOfPages(int pages);
    int currentPage() const { return currentPage_; }
    // Clamped to the pages there are.
    void setCurrentPage(int page);
    bool hidesForSinglePage() const { return hidesForSinglePage_; }
    void setHidesForSinglePage(bool hides) { hidesForSinglePage_ = hides; }
    std::optional<UIColor> pageIndicatorTintColor() const { return pageTint_; }
    void setPageIndicatorTintColor(std::optional<UIColor> color) { pageTint_ = color; }
    std::optional<UIColor> currentPageIndicatorTintColor() const { return currentPageTint_; }
    void setCurrentPageIndicatorTintColor(std::optional<UIColor> color) { currentPageTint_ = color; }

    // Room for the dots of `pages` pages.
    static CGSize size(int pages) { return {pages > 0 ? 7.0 + 16.0 * pages : 0.0, 26}; }
    CGSize intrinsicContentSize() const override { return size(numberOfPages_); }
    // A centred row of dots, the current page's in the current tint (white by default), the others in
    // the page tint (translucent white by default); nothing for a single page when it hides for one.
    void draw(const CGRect& rect) override;
    void touchesEnded(const UITouches& touches, const UIEvent* event) override;

private:
    int numberOfPages_ = 0;
    int currentPage_ = 0;
    bool hidesForSinglePage_ = false;
    std::optional<UIColor> pageTint_;
    std::optional<UIColor> currentPageTint_;
};

}  // namespace vyn
