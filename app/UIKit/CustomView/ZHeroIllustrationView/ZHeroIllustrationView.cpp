/*
 * Stacks a picture, a title and a subtitle in one unbroken chain of vertical constraints, from the
 * view's top edge to its bottom, which is what gives the view its height. Each piece hangs from
 * the one above, so they are built from top to bottom. Both config overloads differ only in the
 * picture and share the text step.
 */
#include "UIKit/CustomView/ZHeroIllustrationView/ZHeroIllustrationView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Helper/UIImageExtensions.hpp"
#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/Labels/ZLabel.hpp"

namespace vyn {

ZHeroIllustrationView::ZHeroIllustrationView(ZConstants::Padding titleTopPadding,
                                             ZConstants::IllustrationRatio ratio,
                                             ZConstants::Padding imageSidePading)
    : ZUIView(CGRect::zero()) {
    setupView(titleTopPadding, ratio, imageSidePading);
}

void ZHeroIllustrationView::setupView(ZConstants::Padding titleTopPadding,
                                      ZConstants::IllustrationRatio ratio,
                                      ZConstants::Padding imageSidePading) {
    // The title is placed against the picture and the subtitle against the title, so this order
    // cannot change.
    createImageView(ratio, imageSidePading);
    createTitleLabel(titleTopPadding);
    createSubTitleLabel();
}

void ZHeroIllustrationView::createImageView(ZConstants::IllustrationRatio ratio,
                                            ZConstants::Padding imageSidePading) {
    imageView_ = std::make_shared<ZImageView>();
    imageView_->setContentMode(ContentMode::scaleAspectFit);
    addSubview(imageView_);
    setTopConstraint(*imageView_, *this);
    setSameLeadingTrailingConstraints(*imageView_, *this, imageSidePading);
    // The sides fix the width and the ratio derives the height from it, so the area does not
    // depend on the loaded picture; aspect fit then shows the picture whole inside it.
    setWidthHeightRatio(*imageView_, ratio);
}

void ZHeroIllustrationView::createTitleLabel(ZConstants::Padding titleTopPadding) {
    titleLabel_ = std::make_shared<ZLabel>(ZFontType::h6, ZLabelColor::primary(), ZAlignment::center);
    addSubview(titleLabel_);
    titleLabel_->setNumberOfLines();
    // Measured from the picture's area, not its visible pixels, so letterboxing can make the gap
    // look larger.
    setBelowView(*titleLabel_, *imageView_, titleTopPadding);
    setSameLeadingTrailingConstraints(*titleLabel_, *this);
}

void ZHeroIllustrationView::createSubTitleLabel() {
    subTitleLabel_ = std::make_shared<ZLabel>(ZFontType::body2, ZLabelColor::secondary(), ZAlignment::center);
    addSubview(subTitleLabel_);
    subTitleLabel_->setNumberOfLines();
    setSameConstraintViewBelowView(*subTitleLabel_, *titleLabel_, ZConstants::Padding::k8);
    // Closes the chain: without it the view would have no height of its own and an owner's
    // constraint to its bottom edge would not follow the text.
    setBottomConstraint(*subTitleLabel_, *this);
}

void ZHeroIllustrationView::config(std::shared_ptr<UIImage> image, std::optional<std::string> title,
                                   std::optional<std::string> subtitle) {
    imageView_->setImage(std::move(image));
    setTexts(std::move(title), std::move(subtitle));
}

void ZHeroIllustrationView::config(const std::optional<std::string>& imageUrl,
                                   std::optional<std::string> title, std::optional<std::string> subtitle) {
    // Only the picture depends on the address; the texts below are replaced in either case.
    setImageWith(*imageView_, imageUrl, nullptr);
    setTexts(std::move(title), std::move(subtitle));
}

void ZHeroIllustrationView::setTexts(std::optional<std::string> title, std::optional<std::string> subtitle) {
    // An absent title is passed on as it is, which lets a later call remove a text set by an
    // earlier one.
    titleLabel_->setText(std::move(title));
    subTitleLabel_->setText(std::move(subtitle));
}

}  // namespace vyn
