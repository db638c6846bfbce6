/*
 * Lays out an introduction page as one vertical chain: image, title, subtitle, each hung from the
 * one before, with the last tied to the bottom edge. The constructor builds the whole chain, and
 * config later changes only the contents, so it can be called repeatedly without touching the
 * constraints.
 */
#include "UIKit/CustomView/OnboardingView/ZOnboardingView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/Labels/ZLabel.hpp"

namespace vyn {

ZOnboardingView::ZOnboardingView(const CGRect& frame) : ZUIView(frame) {
    setup();
}

// The order matters: the title is constrained to the image and the subtitle to the title, so each
// must exist and be in the view before the next is made.
void ZOnboardingView::setup() {
    createImageView();
    createTitleLabel();
    createSubTitleLabel();
}

void ZOnboardingView::createImageView() {
    imageView_ = std::make_shared<ZImageView>();
    imageView_->setContentMode(ContentMode::scaleAspectFit);
    // On a short page the picture gives way before the texts.
    imageView_->setContentCompressionResistancePriority(UILayoutPriorityDefaultLow, Axis::vertical);
    addSubview(imageView_);
    setCenterXConstraint(*imageView_, *this);
    setTopConstraint(*imageView_, *this);
    // Without an image the picture has no size rather than an arbitrary one.
    imageView_->heightAnchor().constraintGreaterThanOrEqualToConstant(0)->setActive(true);
}

void ZOnboardingView::createTitleLabel() {
    titleLabel_ = std::make_shared<ZLabel>(ZFontType::h6, ZLabelColor::primary(), ZAlignment::center);
    // Hugging at high priority keeps the label at the height of its text when the page is taller
    // than its content.
    titleLabel_->setContentHuggingPriority(UILayoutPriorityDefaultHigh, Axis::vertical);
    addSubview(titleLabel_);
    setBelowView(*titleLabel_, *imageView_, ZConstants::Padding::k48);
    setSameLeadingTrailingConstraints(*titleLabel_, *this);
}

void ZOnboardingView::createSubTitleLabel() {
    subTitleLabel_ = std::make_shared<ZLabel>(ZFontType::body2, ZLabelColor::secondary(), ZAlignment::center);
    subTitleLabel_->setNumberOfLines();
    subTitleLabel_->setContentHuggingPriority(UILayoutPriorityDefaultHigh, Axis::vertical);
    addSubview(subTitleLabel_);
    setSameConstraintViewBelowView(*subTitleLabel_, *titleLabel_, ZConstants::Padding::k8);
    // Closes the chain; without this tie the content could not determine the page's height.
    setBottomConstraint(*subTitleLabel_, *this, ZConstants::Padding::k12);
}

// Replaces all three parts on each call, so an omitted text clears the earlier one.
void ZOnboardingView::config(std::shared_ptr<UIImage> image, std::optional<std::string> title,
                             std::optional<std::string> subtitle) {
    imageView_->setImage(std::move(image));
    titleLabel_->setText(std::move(title));
    subTitleLabel_->setText(std::move(subtitle));
}

}  // namespace vyn
