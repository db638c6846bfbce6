#include "Live/TripScore/SubDivisionScaleView.hpp"

#include "Extensions.hpp"
#include "Live/TripScore/SubDividedBarView.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Labels/ZIconLabel.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "uikit/NSLayoutConstraint.hpp"

namespace vyn {

namespace {

constexpr double springDuration = 2.2;
constexpr CGFloat springDamping = 0.75;
constexpr CGFloat springVelocity = 2.5;
constexpr CGFloat fullScale = 100;

}  // namespace

SubDivisionScaleView::SubDivisionScaleView() {
    createPointer();
    createBar();
}

void SubDivisionScaleView::createPointer() {
    iconLabel_ = std::make_shared<ZIconLabel>();
    addSubview(iconLabel_);
    setTopConstraint(*iconLabel_, *this, 0);
    // Held by its left edge: the pointer's place is worked out from the left in both layout directions.
    pointerLeft_ = iconLabel_->leftAnchor().constraintEqualTo(leftAnchor(), 0);
    pointerLeft_->setActive(true);
    setSameWidthAndHeightConstraint(*iconLabel_, ZConstants::Padding::k24);
    iconLabel_->setIconText(ZIcon::chevronDown);
}

void SubDivisionScaleView::createBar() {
    subDivisionBar_ = std::make_shared<SubDividedBarView>();
    addSubview(subDivisionBar_);
    setBelowView(*subDivisionBar_, *iconLabel_, ZConstants::Padding::k4);
    setLeadingConstraint(*subDivisionBar_, *this, 0);
    setTrailingConstraint(*subDivisionBar_, *this, 0);
}

void SubDivisionScaleView::config(const std::vector<BarViewData>& data) {
    subDivisionBar_->config(data);
    rebuildIntervalLabels(data);
}

void SubDivisionScaleView::rebuildIntervalLabels(const std::vector<BarViewData>& data) {
    for (const auto& label : intervalLabels_) {
        label->removeFromSuperview();
    }
    intervalLabels_.clear();
    const auto points = BarViewData::intervalPoints(data);
    const auto bands = subDivisionBar_->barViews();
    for (std::size_t index = 0; index < points.size(); ++index) {
        const bool inner = index > 0 && index + 1 < points.size();
        if (inner && index > bands.size()) {
            continue;
        }
        auto label = std::make_shared<ZLabel>(ZFontType::caption, ZLabelColor::inactive());
        addSubview(label);
        setBelowView(*label, *subDivisionBar_, ZConstants::Padding::k4);
        setBottomConstraint(*label, *this, ZConstants::Padding::k4);
        intervalLabels_.push_back(label);
        placeIntervalLabel(*label, index, points.size());
        label->setText(points[index]);
    }
}

// The outer bounds sit on the bar's edges, each inner one centred under the border of its two bands. A bar
// drawn without bands (all intervals 0) has no borders to stand under, so it shows the outer bounds only
// (the caller skips the inner ones).
void SubDivisionScaleView::placeIntervalLabel(ZLabel& label, std::size_t index, std::size_t count) {
    if (index == 0) {
        setLeadingConstraint(label, *this, 0);
        return;
    }
    if (index + 1 == count) {
        setTrailingConstraint(label, *this, ZConstants::Padding::k0);
        return;
    }
    setCenterXConstraintToTrailing(label, *subDivisionBar_->barViews()[index - 1], 0);
}

void SubDivisionScaleView::setPointer(int score) {
    score_ = score;
    layoutSubviews();
}

void SubDivisionScaleView::setPointer(const UIColor& color) {
    iconLabel_->setIconColor(color);
}

CGFloat SubDivisionScaleView::scaleRatio() const {
    return frame().size.width / fullScale;
}

CGFloat SubDivisionScaleView::pointerPosition(int score, CGFloat width, CGFloat pointerWidth,
                                              bool leftToRight) {
    const CGFloat value = leftToRight ? score : fullScale - score;
    return value * (width / fullScale) - pointerWidth / 2;
}

CGFloat SubDivisionScaleView::getUpdatedPointerPosition() const {
    return pointerPosition(score_, frame().size.width, iconLabel_->bounds().size.width, isLTR());
}

// The pointer moves through its constraint rather than its frame: a frame set here would be undone by the
// next layout pass, which would set it again, without end.
void SubDivisionScaleView::layoutSubviews() {
    ZUIView::layoutSubviews();
    const CGFloat x = getUpdatedPointerPosition();
    if (pointerLeft_->constant() == x) {
        return;
    }
    UIView::animate(springDuration, 0, springDamping, springVelocity, UIViewAnimationOptions{},
                    [this, x] { pointerLeft_->setConstant(x); });
}

}  // namespace vyn
