/*
 * Fills a collection view cell with a single illustration view, built in the constructor. Later
 * config calls hand that same view a new image and texts.
 */
#include "OnBoarding/ZOnBoardingCVC.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/CustomView/ZHeroIllustrationView/ZHeroIllustrationView.hpp"

namespace vyn {

ZOnBoardingCVC::ZOnBoardingCVC(const CGRect& frame) : UICollectionViewCell(frame) {
    setup();
}

void ZOnBoardingCVC::setup() {
    onBoardingView_ = std::make_shared<ZHeroIllustrationView>(
        ZConstants::Padding::k32, ZConstants::IllustrationRatio::square, ZConstants::Padding::k12);
    contentView().addSubview(onBoardingView_);
    setSameLeadingTrailingConstraints(*onBoardingView_, contentView(), ZConstants::Padding::k32);
    // Only the top and sides are pinned; with no bottom constraint, the height is left to the
    // illustration view's own content.
    setTopConstraint(*onBoardingView_, contentView(), 0);
}

void ZOnBoardingCVC::config(std::shared_ptr<UIImage> image, std::optional<std::string> title,
                            std::optional<std::string> subtitle) {
    onBoardingView_->config(std::move(image), std::move(title), std::move(subtitle));
}

}  // namespace vyn
