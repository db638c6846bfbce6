/*
 * Arranges two time lines and a score chip inside a bordered, rounded card. The constructor fixes
 * the layout, with the start line as the reference for the other two views, and config then only
 * replaces texts and the chip's colour.
 */
#include "Live/TripScore/LiveTripStatusView.hpp"

#include "Live/TripScore/LiveTripTimeView.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/CustomView/ZLabelView/ZLabelView.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"

namespace vyn {

using Padding = ZConstants::Padding;

LiveTripStatusView::LiveTripStatusView() {
    layer()->setBorderWidth(1);
    layer()->setBorderColor(ZColor::phantomgrey02().cgColor());

    startsView_ = std::make_shared<LiveTripTimeView>(TimeViewType::start);
    addSubview(startsView_);
    setTopConstraint(*startsView_, *this, Padding::k12);
    setLeadingConstraint(*startsView_, *this, Padding::k16);

    scoreLabel_ = std::make_shared<ZLabelView>(ZFontType::caption, false,
                                               ZPadding{Padding::k8, Padding::k8, Padding::k2, Padding::k2});
    addSubview(scoreLabel_);
    // A minimum gap, not a fixed one: the chip stays at the trailing edge and the space between
    // takes up the slack.
    setAfterViewGreaterThanEqualToConstraint(*scoreLabel_, *startsView_, Padding::k24);
    setCenterYConstraint(*scoreLabel_, *startsView_, 0);
    setTrailingConstraint(*scoreLabel_, *this, Padding::k16);
    addCornerRadiusCornerRadius(*scoreLabel_);

    endsView_ = std::make_shared<LiveTripTimeView>(TimeViewType::end);
    addSubview(endsView_);
    // Both sides come from the start line, so the marks of the two lines stand exactly below each
    // other.
    setLeadingConstraint(*endsView_, *startsView_, 0);
    setTrailingConstraint(*endsView_, *startsView_, 0);
    setBelowView(*endsView_, *startsView_, Padding::k8);
    setBottomConstraint(*endsView_, *this, Padding::k12);

    setClipsToBounds(true);
}

// The card's rounding is applied again after each layout pass, unlike the chip's, which is set
// once in the constructor.
void LiveTripStatusView::layoutSubviews() {
    ZUIView::layoutSubviews();
    addCornerRadiusCornerRadius(*this);
}

// Both marks are always shown. A missing score empties the chip's text, yet its background is
// still coloured.
void LiveTripStatusView::config(const std::optional<std::string>& starts,
                                const std::optional<std::string>& ends,
                                const std::optional<std::string>& score, const UIColor& scoreLabelColor) {
    startsView_->setText(starts, true);
    endsView_->setText(ends, true);
    scoreLabel_->config(score.value_or(""), ZLabelColor::inverse(), 0);
    scoreLabel_->setBackgroundColor(scoreLabelColor);
}

}  // namespace vyn
