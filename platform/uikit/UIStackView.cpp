/*
 * Keeps the ordered list of arranged views and answers how much room they ask for. Edits to the
 * list stamp the stack with a new arrangement version, while changes to spacing, axis or margins
 * invalidate the content size. Sizes come from each view's own content or constraints, with a
 * remembered pre-layout size as the last resort; layoutSubviews keeps that memory in step with the
 * frames the views were given.
 */
#include "uikit/UIStackView.hpp"

#include <algorithm>

namespace vyn {

UIStackView::UIStackView(const std::vector<std::shared_ptr<UIView>>& arrangedSubviews)
    : UIView(CGRect::zero()) {
    for (const auto& view : arrangedSubviews) {
        addArrangedSubview(view);
    }
}

std::uint64_t UIStackView::nextArrangementVersion() {
    // One counter serves all stacks, so two stacks can't hold the same version. Counting starts at
    // 1.
    static std::uint64_t next = 0;
    return ++next;
}

void UIStackView::setAxis(Axis axis) {
    axis_ = axis;
    invalidateIntrinsicContentSize();
}

void UIStackView::setDistribution(Distribution distribution) {
    distribution_ = distribution;
    // intrinsicContentSize does not read the distribution or the alignment, so a layout pass is
    // enough here; axis, spacing and margins do enter into it.
    setNeedsLayout();
}

void UIStackView::setAlignment(Alignment alignment) {
    alignment_ = alignment;
    setNeedsLayout();
}

void UIStackView::setSpacing(CGFloat spacing) {
    spacing_ = spacing;
    invalidateIntrinsicContentSize();
}

void UIStackView::setLayoutMarginsRelativeArrangement(bool relative) {
    marginsRelative_ = relative;
    invalidateIntrinsicContentSize();
}

void UIStackView::addArrangedSubview(const std::shared_ptr<UIView>& view) {
    insertArrangedSubview(view, arranged_.size());
}

void UIStackView::insertArrangedSubview(const std::shared_ptr<UIView>& view, std::size_t index) {
    if (view == nullptr || view.get() == this) {
        return;
    }
    // Only a subview can be arranged already: adding views one by one looks through none of the others.
    if (view->superview() == this) {
        std::erase(arranged_, view);
    }
    // Clamped after the erase, because moving a view shortens the list first: inserting A at 3
    // into A, B, C leaves B, C, so the index becomes 2 and the result is B, C, A.
    index = std::min(index, arranged_.size());
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    arranged_.insert(arranged_.begin() + static_cast<std::ptrdiff_t>(index), view);
    arrangementDidChange();
    if (view->superview() != this) {
        addSubview(view);
    }
    invalidateIntrinsicContentSize();
}

void UIStackView::removeArrangedSubview(const UIView* view) {
    if (std::erase_if(arranged_, [view](const auto& v) { return v.get() == view; }) > 0) {
        arrangementDidChange();
    }
    // Both maps are keyed by raw pointer and own nothing. layoutSubviews dereferences the keys of
    // sizing_, so an entry must not outlive its view.
    customSpacing_.erase(view);
    sizing_.erase(view);
    invalidateIntrinsicContentSize();
}

void UIStackView::willRemoveSubview(UIView* subview) {
    UIView::willRemoveSubview(subview);
    removeArrangedSubview(subview);
}

void UIStackView::setCustomSpacing(CGFloat spacing, const UIView* afterView) {
    customSpacing_[afterView] = spacing;
    invalidateIntrinsicContentSize();
}

CGFloat UIStackView::customSpacing(const UIView* afterView) const {
    auto found = customSpacing_.find(afterView);
    return found == customSpacing_.end() ? spacingUseDefault : found->second;
}

CGFloat UIStackView::spacingAfter(const UIView* view) const {
    const CGFloat custom = customSpacing(view);
    return custom == spacingUseDefault ? spacing_ : custom;
}

std::vector<UIView*> UIStackView::visibleArranged() const {
    std::vector<UIView*> out;
    for (const auto& view : arranged_) {
        if (!view->isHidden()) {
            out.push_back(view.get());
        }
    }
    return out;
}

CGSize UIStackView::placedSize(const UIView& view) const {
    const CGSize current = view.bounds().size;
    auto found = sizing_.find(&view);
    // A size other than the one layout last assigned was set by someone else and becomes the new
    // natural size. A view of 100 x 40 stretched to 200 x 40 by layout still reports 100 x 40; set
    // to 80 x 40 afterwards, it reports 80 x 40.
    if (found == sizing_.end() || found->second.assigned != current) {
        found = sizing_.insert_or_assign(&view, Sizing{current, current}).first;
    }
    return found->second.natural;
}

CGSize UIStackView::naturalSize(const UIView& view) const {
    CGSize natural = view.intrinsicContentSize();
    if (!view.constraints().empty()) {
        natural = const_cast<UIView&>(view).systemLayoutSizeFitting(layoutFittingCompressedSize);
    }
    // Each dimension falls back separately: a view with only a height of its own keeps it and
    // takes the width from placedSize.
    if (natural.width == noIntrinsicMetric || natural.height == noIntrinsicMetric) {
        const CGSize placed = placedSize(view);
        natural = {natural.width != noIntrinsicMetric ? natural.width : placed.width,
                   natural.height != noIntrinsicMetric ? natural.height : placed.height};
    }
    return natural;
}

CGSize UIStackView::intrinsicContentSize() const {
    const bool vertical = axis_ == Axis::vertical;
    const auto views = visibleArranged();
    CGFloat main = 0, cross = 0;
    for (std::size_t i = 0; i < views.size(); ++i) {
        const CGSize size = naturalSize(*views[i]);
        // Spacing follows each visible view but the last: heights 20 and 30 with a spacing of 8
        // make 58 in a vertical stack.
        main += (vertical ? size.height : size.width) + (i + 1 < views.size() ? spacingAfter(views[i]) : 0);
        cross = std::max(cross, vertical ? size.width : size.height);
    }
    const UIEdgeInsets m = marginsRelative_ ? layoutMargins() : UIEdgeInsets{};
    return vertical ? CGSize{cross + m.left + m.right, main + m.top + m.bottom}
                    : CGSize{main + m.left + m.right, cross + m.top + m.bottom};
}

// Layout has just given the arranged views their frames: remember the sizes it gave.
void UIStackView::layoutSubviews() {
    for (auto& [view, sizing] : sizing_) {
        // natural stays untouched, so the size from before layout remains available.
        sizing.assigned = view->bounds().size;
    }
}

}  // namespace vyn
