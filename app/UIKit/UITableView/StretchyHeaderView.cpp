/*
 * Builds one image view pinned to the header's edges, then reshapes it on each forwarded scroll.
 * Construction and later config calls load the image the same way, so the picture can change
 * without rebuilding the constraints.
 */
#include "UIKit/UITableView/StretchyHeaderView.hpp"

#include <algorithm>

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Helper/UIImageExtensions.hpp"

namespace vyn {

StretchyHeaderView::StretchyHeaderView(std::shared_ptr<UIImage> headerImage,
                                       std::optional<std::string> imageURLString)
    : ZUIView(CGRect::zero()) {
    setupView(std::move(headerImage), imageURLString);
}

void StretchyHeaderView::setupView(std::shared_ptr<UIImage> headerImage,
                                   const std::optional<std::string>& imageURLString) {
    imageView_ = std::make_shared<ZImageView>();
    addSubview(imageView_);
    setImageWith(*imageView_, imageURLString, std::move(headerImage));
    imageView_->setContentMode(ContentMode::scaleToFill);
    setConstraintEqualTo(*imageView_, *this, 0);
}

void StretchyHeaderView::config(std::shared_ptr<UIImage> image, std::optional<std::string> imageUrl) {
    setImageWith(*imageView_, imageUrl, std::move(image));
}

void StretchyHeaderView::scrollViewDidScroll(UIScrollView& scrollView) {
    // Pulled down 50 points, the offset is -50 and pull is 50: the image's top moves to -50 and a
    // 200-point header's image becomes 250 high. Scrolled up by 80, pull is -80: top 0, height
    // 200.
    const CGFloat pull = -scrollView.contentOffset().y;
    updateTopConstraint(*imageView_, pull > 0 ? -pull : 0);
    const CGFloat height = bounds().size.height;
    setHeightConstraint(*imageView_, std::max(height + pull, height));
}

}  // namespace vyn
