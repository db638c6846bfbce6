/*
 * Stacks a title over a body text and pins them in one chain from top to bottom.
 */
#include "Live/TripScore/RemoveTripHeader.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Labels/ZLabel.hpp"

namespace vyn {

using Padding = ZConstants::Padding;

RemoveTripHeader::RemoveTripHeader() {
    headerLabel_ = std::make_shared<ZLabel>(ZFontType::title1);
    headerLabel_->setText("Not you driving?");
    headerLabel_->setTextColor(ZColor::evergreen06());
    addSubview(headerLabel_);
    setLeadingConstraint(*headerLabel_, *this, Padding::k16);
    setTopConstraint(*headerLabel_, *this, 0);

    bodyLabel_ = std::make_shared<ZLabel>(ZFontType::body2);
    bodyLabel_->setNumberOfLines(2);
    bodyLabel_->setText(
        "Tell us how did you travel on this trip, and we will remove it from your driving score. Voila!");
    bodyLabel_->setTextColor(ZColor::phantomgrey06());
    addSubview(bodyLabel_);
    setLeadingConstraint(*bodyLabel_, *this, Padding::k16);
    setBelowView(*bodyLabel_, *headerLabel_, Padding::k16);
    // The trailing pin bounds the width, which the body text needs in order to wrap onto its
    // second line.
    setTrailingConstraint(*bodyLabel_, *this, Padding::k16);
    // This closes the vertical chain, so the header's height follows from the two labels and the
    // gaps between them.
    setBottomConstraint(*bodyLabel_, *this, Padding::k16);
}

}  // namespace vyn
