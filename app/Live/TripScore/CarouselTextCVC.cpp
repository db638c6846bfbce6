/*
 * Shows one hint text, which config looks up in the view model by index path. The label is pinned
 * to all four sides of the content view.
 */
#include "Live/TripScore/CarouselTextCVC.hpp"

#include "Live/TripScore/VYNTripScoreVM.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Labels/ZLabel.hpp"

namespace vyn {

CarouselTextCVC::CarouselTextCVC(const CGRect& frame) : UICollectionViewCell(frame) {
    setupView();
}

void CarouselTextCVC::setupView() {
    setBackgroundColor(ZColor::phantomgrey02());
    createLabel();
}

void CarouselTextCVC::createLabel() {
    label_ = std::make_shared<ZLabel>(ZFontType::caption, ZColor::phantomgrey06());
    contentView().addSubview(label_);
    setTopConstraint(*label_, contentView(), ZConstants::Padding::k12);
    setSameLeadingTrailingConstraints(*label_, contentView(), ZConstants::Padding::k16);
    setBottomConstraint(*label_, contentView(), ZConstants::Padding::k12);
}

// The label is written on both paths, so a reused cell doesn't keep the text of its former page. A
// missing view model passes nullopt, which is distinct from an empty string.
void CarouselTextCVC::config(const std::shared_ptr<VYNTripScoreVM>& viewModel, const IndexPath& indexPath) {
    label_->setText(viewModel ? std::optional(viewModel->carouselText(indexPath)) : std::nullopt);
}

}  // namespace vyn
