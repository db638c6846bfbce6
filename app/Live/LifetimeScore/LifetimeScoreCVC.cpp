/*
 * Builds the card's views and constraints once, in the constructor, and fills them in config(),
 * which can run again whenever the grid reuses the cell. The views hang from one another in a
 * vertical chain, from the container's top through the event image, title and subtitle to its
 * bottom, so moving one shifts those below it.
 */
#include "Live/LifetimeScore/LifetimeScoreCVC.hpp"

#include "Live/LifetimeScore/VYNLifetimeScoreVM.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"
#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

using Padding = ZConstants::Padding;

LifetimeScoreCVC::LifetimeScoreCVC(const CGRect& frame) : UICollectionViewCell(frame) {
    containerView_ = std::make_shared<ZUIView>();
    containerView_->setBackgroundColor(ZBackgroundColor::white());
    contentView().addSubview(containerView_);
    // The container fills the cell, so the insets below count from the card's own edges.
    setConstraintEqualTo(*containerView_, contentView(), 0);

    eventImageView_ = std::make_shared<ZImageView>();
    containerView_->addSubview(eventImageView_);
    setTopConstraint(*eventImageView_, *containerView_, Padding::k12);
    setLeadingConstraint(*eventImageView_, *containerView_, Padding::k12);
    setSameWidthAndHeightConstraint(*eventImageView_, Padding::k32);

    categoryImageView_ = std::make_shared<ZImageView>();
    containerView_->addSubview(categoryImageView_);
    // Aligned and sized by the event image, so a change to that image's size or place carries over
    // to this one.
    setBottomConstraint(*categoryImageView_, *eventImageView_, 0);
    setTrailingConstraint(*categoryImageView_, *containerView_, Padding::k12);
    setSameWidthConstraint(*categoryImageView_, *eventImageView_);
    setSameHeightConstraint(*categoryImageView_, *eventImageView_);

    titleLabel_ = std::make_shared<ZLabel>(ZFontType::body2, ZLabelColor::primary());
    // Zero means no line limit: a long title wraps and pushes the subtitle down.
    titleLabel_->setNumberOfLines(0);
    containerView_->addSubview(titleLabel_);
    setBelowView(*titleLabel_, *eventImageView_, Padding::k12);
    setSameLeadingTrailingConstraints(*titleLabel_, *containerView_, Padding::k12);

    subtitleLabel_ = std::make_shared<ZLabel>(ZFontType::caption, ZLabelColor::secondary());
    subtitleLabel_->setNumberOfLines(0);
    containerView_->addSubview(subtitleLabel_);
    // Takes its side edges from the title, which already carries the inset from the container.
    setLeadingConstraint(*subtitleLabel_, *titleLabel_, 0);
    setTrailingConstraint(*subtitleLabel_, *titleLabel_, 0);
    setBelowView(*subtitleLabel_, *titleLabel_, Padding::k4);
    // Closes the vertical chain at the container's lower edge.
    setBottomConstraint(*subtitleLabel_, *containerView_, Padding::k20);
}

// The corners are applied again on each layout pass, after the base class has done its own layout.
void LifetimeScoreCVC::layoutSubviews() {
    UICollectionViewCell::layoutSubviews();
    addCornerRadiusCornerRadius(*containerView_);
}

// Sets both images and both texts on every call, so a reused cell keeps nothing of its earlier
// tip. A null view model clears them.
void LifetimeScoreCVC::config(const std::shared_ptr<VYNLifetimeScoreVM>& viewModel,
                              const IndexPath& indexPath) {
    eventImageView_->setImage(viewModel ? viewModel->eventImage(indexPath) : nullptr);
    categoryImageView_->setImage(viewModel ? viewModel->categoryImage(indexPath) : nullptr);
    titleLabel_->setText(viewModel ? viewModel->title(indexPath) : "");
    subtitleLabel_->setText(viewModel ? viewModel->subtitle(indexPath) : "");
}

}  // namespace vyn
