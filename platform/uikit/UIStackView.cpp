#include "uikit/UIStackView.hpp"

#include <algorithm>
#include <numeric>

namespace vyn {

namespace {

// One axis of a size or point: the stack's axis (main) or the other one (cross).
struct AxisView {
    bool vertical;
    CGFloat main(CGSize s) const { return vertical ? s.height : s.width; }
    CGFloat cross(CGSize s) const { return vertical ? s.width : s.height; }
    CGRect rect(CGFloat mainAt, CGFloat crossAt, CGFloat mainLength, CGFloat crossLength) const {
        return vertical ? CGRect(crossAt, mainAt, crossLength, mainLength)
                        : CGRect(mainAt, crossAt, mainLength, crossLength);
    }
};

// A required constraint making the view as wide (vertical stack) or as high (horizontal stack) as the stack
// itself, with its constant: the view then spans the stack across whatever the alignment.
std::optional<CGFloat> crossSpan(const UIStackView& stack, const UIView& view) {
    const auto attribute = stack.axis() == UIView::Axis::vertical ? NSLayoutConstraint::Attribute::width
                                                                  : NSLayoutConstraint::Attribute::height;
    for (const auto* owner : {static_cast<const UIView*>(&stack), &view}) {
        for (const auto& constraint : owner->constraints()) {
            if (constraint->isActive() && constraint->firstItem() == &view &&
                constraint->secondItem() == &stack && constraint->firstAttribute() == attribute &&
                constraint->secondAttribute() == attribute &&
                constraint->relation() == NSLayoutConstraint::Relation::equal &&
                constraint->multiplier() == 1 && constraint->priority() == UILayoutPriorityRequired) {
                return constraint->constant();
            }
        }
    }
    return std::nullopt;
}

}  // namespace

UIStackView::UIStackView(const std::vector<std::shared_ptr<UIView>>& arrangedSubviews)
    : UIView(CGRect::zero()) {
    for (const auto& view : arrangedSubviews) {
        addArrangedSubview(view);
    }
}

void UIStackView::setAxis(Axis axis) {
    axis_ = axis;
    invalidateIntrinsicContentSize();
}

void UIStackView::setDistribution(Distribution distribution) {
    distribution_ = distribution;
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
    std::erase(arranged_, view);
    index = std::min(index, arranged_.size());
    arranged_.insert(arranged_.begin() + static_cast<std::ptrdiff_t>(index), view);
    if (view->superview() != this) {
        addSubview(view);
    }
    invalidateIntrinsicContentSize();
}

void UIStackView::removeArrangedSubview(const UIView* view) {
    std::erase_if(arranged_, [view](const auto& v) { return v.get() == view; });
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

CGSize UIStackView::naturalSize(const UIView& view) const {
    CGSize intrinsic = view.intrinsicContentSize();
    if (!view.constraints().empty()) {
        // A view sized by its own constraints takes the size they give it, its content included.
        const CGSize fitted = const_cast<UIView&>(view).systemLayoutSizeFitting(layoutFittingCompressedSize);
        intrinsic = fitted;
    }
    CGSize current = view.bounds().size;
    if (auto found = sizing_.find(&view); found != sizing_.end() && found->second.assigned == current) {
        current = found->second.natural;
    }
    return {intrinsic.width != noIntrinsicMetric ? intrinsic.width : current.width,
            intrinsic.height != noIntrinsicMetric ? intrinsic.height : current.height};
}

CGSize UIStackView::intrinsicContentSize() const {
    const AxisView ax{axis_ == Axis::vertical};
    const auto views = visibleArranged();
    CGFloat main = 0, cross = 0;
    for (std::size_t i = 0; i < views.size(); ++i) {
        const CGSize size = naturalSize(*views[i]);
        main += ax.main(size) + (i + 1 < views.size() ? spacingAfter(views[i]) : 0);
        cross = std::max(cross, ax.cross(size));
    }
    const UIEdgeInsets m = marginsRelative_ ? layoutMargins() : UIEdgeInsets{};
    const CGRect r = ax.rect(0, 0, main, cross);
    return {r.size.width + m.left + m.right, r.size.height + m.top + m.bottom};
}

// A container sized by its own constraints, which may hold wrapping content.
bool UIStackView::sizedByContent(const UIView& view) {
    return !view.subviews().empty() && !view.constraints().empty();
}

// Whether a required constraint of the view's own fixes its length along `axis`: the stack cannot stretch
// or squeeze it.
bool UIStackView::hasFixedLength(const UIView& view, Axis axis) {
    const auto attribute =
        axis == Axis::vertical ? NSLayoutConstraint::Attribute::height : NSLayoutConstraint::Attribute::width;
    const auto& constraints = view.constraints();
    return std::any_of(constraints.begin(), constraints.end(), [&](const auto& constraint) {
        return constraint->isActive() && constraint->firstItem() == &view &&
               constraint->firstAttribute() == attribute && constraint->secondItem() == nullptr &&
               constraint->relation() == NSLayoutConstraint::Relation::equal &&
               constraint->priority() == UILayoutPriorityRequired;
    });
}

std::optional<CGFloat> UIStackView::wrappedHeight(const UIView& view, CGFloat width) {
    if (const auto height = view.heightForWidth(width)) {
        return height;
    }
    if (!sizedByContent(view)) {
        return std::nullopt;
    }
    return const_cast<UIView&>(view)
        .systemLayoutSizeFitting(CGSize{width, 0}, UILayoutPriorityRequired, UILayoutPriorityFittingSizeLevel)
        .height;
}

std::optional<CGFloat> UIStackView::heightForWidth(CGFloat width) const {
    // Nothing to measure unless some view's height can depend on its width.
    const auto views = visibleArranged();
    const auto mayWrap = [width](UIView* view) {
        return sizedByContent(*view) || view->heightForWidth(width).has_value();
    };
    if (width <= 0 || std::none_of(views.begin(), views.end(), mayWrap)) {
        return std::nullopt;
    }
    const UIEdgeInsets m = marginsRelative_ ? layoutMargins() : UIEdgeInsets{};
    const CGSize inner{std::max<CGFloat>(0, width - m.left - m.right), intrinsicContentSize().height};
    // Vertically the views pile up at their lengths; side by side each wraps at the width it is given.
    const bool vertical = axis_ == Axis::vertical;
    const Arrangement arrangement = arrange(CGRect(CGPoint{}, inner), vertical);
    CGFloat height = 0;
    for (std::size_t i = 0; i < arrangement.frames.size(); ++i) {
        height = std::max(height,
                          vertical ? arrangement.frames[i].maxY()
                                   : arrangement.wrappedHeights[i].value_or(arrangement.natural[i].height));
    }
    return height + m.top + m.bottom;
}

// Sizes (or spaces) the views along the axis to fill `available`; `total` is their natural length.
void UIStackView::distribute(const std::vector<UIView*>& views, CGFloat available, CGFloat total,
                             std::vector<CGFloat>& lengths, std::vector<CGFloat>& gaps) const {
    const CGFloat room = available - std::accumulate(gaps.begin(), gaps.end(), 0.0);
    switch (distribution_) {
        case Distribution::fill: {
            // The slack goes to (or comes from) the view that resists least: lowest hugging priority to
            // grow, lowest compression resistance to shrink; the first of equals; views of a fixed length
            // only when all are.
            const CGFloat slack = room - total;
            const bool grow = slack > 0;
            const auto resistance = [&](std::size_t k) {
                return std::pair(hasFixedLength(*views[k], axis_),
                                 grow ? views[k]->contentHuggingPriority(axis_)
                                      : views[k]->contentCompressionResistancePriority(axis_));
            };
            std::size_t pick = 0;
            for (std::size_t i = 1; i < views.size(); ++i) {
                if (resistance(i) < resistance(pick)) {
                    pick = i;
                }
            }
            lengths[pick] = std::max(0.0, lengths[pick] + slack);
            break;
        }
        case Distribution::fillEqually:
            std::fill(lengths.begin(), lengths.end(), std::max(0.0, room / views.size()));
            break;
        case Distribution::fillProportionally:
            for (CGFloat& length : lengths) {
                length = total > 0 ? length * room / total : room / views.size();
            }
            break;
        case Distribution::equalSpacing:
        case Distribution::equalCentering:
            if (views.size() > 1) {
                const CGFloat even = (available - total) / (views.size() - 1);
                for (std::size_t i = 0; i < gaps.size(); ++i) {
                    gaps[i] = std::max(gaps[i], even);
                }
            }
            break;
    }
}

// Frames from the arrangement: pass 1 sizes along the axis by the distribution, pass 2 places along the
// axis with the spacings, pass 3 sizes and places across it by the alignment. Views whose height depends on
// their width are measured at the width they get: in a vertical stack before pass 1, side by side after it.
// `packed` stacks the views at their natural lengths (the length the stack asks for) instead of filling
// `area`.
UIStackView::Arrangement UIStackView::arrange(const CGRect& area, bool packed) const {
    const AxisView ax{axis_ == Axis::vertical};
    const auto views = visibleArranged();
    const CGFloat crossLength = ax.cross(area.size);
    Arrangement out;
    std::vector<CGFloat> lengths;
    std::vector<CGFloat> crossLengths;
    for (UIView* view : views) {
        const CGSize natural = naturalSize(*view);
        out.natural.push_back(natural);
        const auto spanned = crossSpan(*this, *view);
        crossLengths.push_back(alignment_ == Alignment::fill ? crossLength
                               : spanned                     ? std::max<CGFloat>(0, crossLength + *spanned)
                                                             : std::min(crossLength, ax.cross(natural)));
        out.wrappedHeights.push_back(ax.vertical ? wrappedHeight(*view, crossLengths.back()) : std::nullopt);
        lengths.push_back(ax.vertical ? out.wrappedHeights.back().value_or(natural.height) : natural.width);
    }
    std::vector<CGFloat> gaps;
    for (std::size_t i = 0; i + 1 < views.size(); ++i) {
        gaps.push_back(spacingAfter(views[i]));
    }

    // Pass 1.
    const CGFloat available = ax.main(area.size);
    const CGFloat total = std::accumulate(lengths.begin(), lengths.end(), 0.0);
    if (!packed && !views.empty()) {
        distribute(views, available, total, lengths, gaps);
    }

    // Passes 2 and 3.
    CGFloat at = ax.main(CGSize{area.minX(), area.minY()});
    const CGFloat crossStart = ax.cross(CGSize{area.minX(), area.minY()});
    for (std::size_t i = 0; i < views.size(); ++i) {
        CGFloat length = crossLengths[i];
        if (!ax.vertical) {
            out.wrappedHeights[i] = wrappedHeight(*views[i], lengths[i]);
            if (alignment_ != Alignment::fill) {
                length = std::min(crossLength, out.wrappedHeights[i].value_or(out.natural[i].height));
            }
        }
        CGFloat offset = 0;
        switch (alignment_) {
            case Alignment::center:
                offset = (crossLength - length) / 2;
                break;
            case Alignment::trailing:
            case Alignment::lastBaseline:
                offset = crossLength - length;
                break;
            default:
                break;
        }
        out.frames.push_back(ax.rect(at, crossStart + offset, lengths[i], length));
        at += lengths[i] + (i < gaps.size() ? gaps[i] : 0);
    }
    return out;
}

void UIStackView::layoutSubviews() {
    const CGRect area = marginsRelative_ ? layoutMargins().inset(bounds()) : bounds();
    const auto views = visibleArranged();
    const Arrangement arrangement = arrange(area, false);
    for (std::size_t i = 0; i < views.size(); ++i) {
        sizing_[views[i]] = {arrangement.natural[i], arrangement.frames[i].size};
        views[i]->setFrame(arrangement.frames[i]);
    }
}

}  // namespace vyn
