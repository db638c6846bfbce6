/*
 * Stacks a separator, a label and a second separator into one unbroken vertical chain of
 * constraints, from the view's top edge to its bottom edge. Height therefore comes from the
 * label's text rather than from the frame passed in.
 */
#include "Live/LifetimeScore/NoTripDisclaimerView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Constants/ZConstants.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/Separator/ZSeparator.hpp"

namespace vyn {

using Padding = ZConstants::Padding;

NoTripDisclaimerView::NoTripDisclaimerView(const CGRect& frame)
    : ZUIView(frame),
      topSeparator_(std::make_shared<ZSeparator>(ZSeparatorType::horizontal)),
      disclaimerLabel_(std::make_shared<ZLabel>(ZFontType::body1, ZLabelColor::secondary())),
      bottomSeparator_(std::make_shared<ZSeparator>(ZSeparatorType::horizontal)) {
    topSeparator_->setSeparatorColor(ZLabelColor::secondary());
    // Each subview is added before it is constrained, since Auto Layout needs both views in one
    // hierarchy.
    addSubview(topSeparator_);
    setTopConstraint(*topSeparator_, *this, 0);
    setSameLeadingTrailingConstraints(*topSeparator_, *this, 0);

    addSubview(disclaimerLabel_);
    setSameLeadingTrailingConstraints(*disclaimerLabel_, *topSeparator_, 0);
    setBelowView(*disclaimerLabel_, *topSeparator_, Padding::k8);

    bottomSeparator_->setSeparatorColor(ZLabelColor::secondary());
    addSubview(bottomSeparator_);
    // Sides are chained too: this line follows the label, which follows the top separator, so an
    // inset given to the top one moves all three.
    setSameLeadingTrailingConstraints(*bottomSeparator_, *disclaimerLabel_, 0);
    setBelowView(*bottomSeparator_, *disclaimerLabel_, Padding::k8);
    setBottomConstraint(*bottomSeparator_, *this, 0);
}

void NoTripDisclaimerView::setText(std::optional<std::string> text) {
    disclaimerLabel_->setText(std::move(text));
}

}  // namespace vyn
