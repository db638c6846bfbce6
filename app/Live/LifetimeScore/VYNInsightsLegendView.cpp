/*
 * Shows a coloured dot and a title, creating both subviews on the first config instead of in the
 * constructor. Later calls reuse them and only replace colour and text.
 */
#include "Live/LifetimeScore/VYNInsightsLegendView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Constants/ZConstants.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"
#include "UIKit/Labels/ZLabel.hpp"

namespace vyn {

using Padding = ZConstants::Padding;

VYNInsightsLegendView::VYNInsightsLegendView(const CGRect& frame) : ZUIView(frame) {}

void VYNInsightsLegendView::config(const UIColor& markerColour, const std::string& titleLabelText) {
    // The dot and the label are created together, so testing one covers both; without the test
    // each config would add another pair of subviews.
    if (!circleView_) {
        build();
    }
    circleView_->setBackgroundColor(markerColour);
    legendItemNameLabel_->UILabel::setText(titleLabelText);
}

void VYNInsightsLegendView::build() {
    circleView_ = std::make_shared<ZUIView>();
    legendItemNameLabel_ = std::make_shared<ZLabel>(ZFontType::body1);
    addSubview(circleView_);
    addSubview(legendItemNameLabel_);
    setWidthConstraint(*circleView_, Padding::k8);
    setHeightConstraint(*circleView_, Padding::k8);
    setCenterYConstraint(*circleView_, *this, 0);
    setLeadingConstraint(*circleView_, *this, Padding::k2);
    setCenterYConstraint(*legendItemNameLabel_, *this, 0);
    setLeadingConstraint(*legendItemNameLabel_, *circleView_, Padding::k4);
    // Half of the 8-point side, which turns the square into a circle.
    addCornerRadius(*circleView_, 4);
}

}  // namespace vyn
