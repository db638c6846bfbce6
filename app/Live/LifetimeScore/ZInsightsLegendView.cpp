/*
 * Builds a dot and a caption for one gauge type, choosing colours and text once in the
 * constructor. Nothing updates them afterwards, so another type needs another instance.
 */
#include "Live/LifetimeScore/ZInsightsLegendView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Constants/ZConstants.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"
#include "UIKit/Labels/ZLabel.hpp"

namespace vyn {

using Padding = ZConstants::Padding;

// Leaves both subview pointers null and type_ empty, so callers must check before using them.
ZInsightsLegendView::ZInsightsLegendView(const CGRect& frame) : ZUIView(frame) {}

ZInsightsLegendView::ZInsightsLegendView(InsightsType type) : type_(type) {
    legendCircleView_ = std::make_shared<ZUIView>();
    legendTextLabel_ = std::make_shared<ZLabel>(ZFontType::caption);
    legendTextLabel_->setTextColor(ZColor::phantomgrey06());
    // Picks the dot colour and the text together; a type other than weekly gets the lifetime set.
    const bool weekly = type == InsightsType::weekly;
    legendCircleView_->setBackgroundColor(weekly ? ZColor::evergreen06() : ZColor::purple());
    legendTextLabel_->setText(weekly ? ZConstants::weeklyScoreText() : ZConstants::lifeTimeScoreText());
    setBackgroundColor(weekly ? UIColor::blue() : UIColor::red());
    addSubview(legendCircleView_);
    addSubview(legendTextLabel_);
    setCenterYConstraint(*legendCircleView_, *this, 0);
    setLeadingConstraint(*legendCircleView_, *this, Padding::k2);
    setSameWidthAndHeightConstraint(*legendCircleView_, Padding::k8);
    // Half the 8-point side, so the square dot is drawn round.
    addCornerRadius(*legendCircleView_, 4);
    setCenterYConstraint(*legendTextLabel_, *this, 0);
    setAfterView(*legendTextLabel_, *legendCircleView_, Padding::k4);
}

}  // namespace vyn
