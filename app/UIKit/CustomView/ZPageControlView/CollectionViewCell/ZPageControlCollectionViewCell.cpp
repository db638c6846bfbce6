/*
 * Hosts a single onboarding view, built with the cell, and hands it each page's content. When a
 * cell is reused only config needs to run again, as the view and its constraints stay.
 */
#include "UIKit/CustomView/ZPageControlView/CollectionViewCell/ZPageControlCollectionViewCell.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/CustomView/OnboardingView/ZOnboardingView.hpp"

namespace vyn {

ZPageControlCollectionViewCell::ZPageControlCollectionViewCell(const CGRect& frame)
    : UICollectionViewCell(frame) {
    setup();
}

void ZPageControlCollectionViewCell::setup() {
    onBoardingView_ = std::make_shared<ZOnboardingView>(CGRect::zero());
    contentView().addSubview(onBoardingView_);
    setSameLeadingTrailingConstraints(*onBoardingView_, contentView(), ZConstants::Padding::k32);
    // There is no bottom constraint, so the page keeps its content's height instead of stretching
    // to the cell's.
    setTopConstraint(*onBoardingView_, contentView(), ZConstants::Padding::k16);
}

void ZPageControlCollectionViewCell::config(std::shared_ptr<UIImage> image, std::optional<std::string> title,
                                            std::optional<std::string> subtitle) {
    onBoardingView_->config(std::move(image), std::move(title), std::move(subtitle));
}

}  // namespace vyn
