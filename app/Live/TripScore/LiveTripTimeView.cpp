/*
 * Puts a small coloured mark before a text. The horizontal constraints run from the leading edge
 * through mark and gap to the label, so setText can collapse the mark and let the text move up to
 * the edge.
 */
#include "Live/TripScore/LiveTripTimeView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Color/ZSeparatorColor.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "uikit/NSLayoutConstraint.hpp"

namespace vyn {

namespace {

constexpr CGFloat markSize = 8;
constexpr CGFloat markGap = 4;

}  // namespace

LiveTripTimeView::LiveTripTimeView(TimeViewType type) : type_(type) {
    label_ = std::make_shared<ZLabel>(ZFontType::caption, ZColor::phantomgrey06());
    addSubview(label_);
    setTopConstraint(*label_, *this, 0);
    setTrailingConstraint(*label_, *this, 0);
    setBottomConstraint(*label_, *this, 0);

    statusIconView_ = std::make_shared<ZUIView>();
    addSubview(statusIconView_);
    setSameWidthAndHeightConstraint(*statusIconView_, markSize);
    // The constant is negative because the mark ends before the label begins. It is kept in a
    // member so that setText can change it later.
    markTrailing_ = statusIconView_->trailingAnchor().constraintEqualTo(label_->leadingAnchor(), -markGap);
    markTrailing_->setActive(true);
    setCenterYConstraint(*statusIconView_, *label_, 0);
    setLeadingConstraint(*statusIconView_, *this, 0);

    // A radius of half the size turns the start mark into a circle; the other mark remains a
    // square.
    if (type == TimeViewType::start) {
        statusIconView_->layer()->setCornerRadius(markSize / 2);
        statusIconView_->setBackgroundColor(ZSeparatorColor::accent());
    } else {
        statusIconView_->setBackgroundColor(ZSeparatorColor::error());
    }
}

// Without the status both gap and mark shrink to 0, which moves the text 8 + 4 = 12 points towards
// the leading edge.
void LiveTripTimeView::setText(const std::optional<std::string>& text, bool showStatus) {
    label_->setText(text);
    markTrailing_->setConstant(showStatus ? -markGap : 0);
    // The mark stays square: its width follows its height.
    setHeightConstraint(*statusIconView_, showStatus ? markSize : 0);
}

void LiveTripTimeView::setTextColor(const UIColor& color) {
    label_->setTextColor(color);
}

}  // namespace vyn
