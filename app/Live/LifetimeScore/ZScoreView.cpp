/*
 * Stacks two centred labels, a large one over a smaller one, and pins them to the view's top and
 * bottom so that their heights add up to its own. The gauge relies on this, as it centres the view
 * without giving it a size.
 */
#include "Live/LifetimeScore/ZScoreView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Labels/ZLabel.hpp"

namespace vyn {

ZScoreView::ZScoreView(const CGRect& frame) : ZUIView(frame) {
    headerLabel_ = std::make_shared<ZLabel>(ZFontType::h2, ZColor::evergreen06(), ZAlignment::center);
    addSubview(headerLabel_);
    setTopConstraint(*headerLabel_, *this, 0);
    setSameLeadingTrailingConstraints(*headerLabel_, *this, ZConstants::Padding::k8);

    subHeaderLabel_ = std::make_shared<ZLabel>(ZFontType::title2, ZColor::evergreen06(), ZAlignment::center);
    addSubview(subHeaderLabel_);
    setBelowView(*subHeaderLabel_, *headerLabel_, 0);
    setSameLeadingTrailingConstraints(*subHeaderLabel_, *this, 0);
    // Completes the vertical chain; without it the labels would not determine the view's height.
    setBottomConstraint(*subHeaderLabel_, *this, 0);
}

void ZScoreView::set(const std::string& title, const std::string& subTitle) {
    headerLabel_->setText(title);
    subHeaderLabel_->setText(subTitle);
}

}  // namespace vyn
