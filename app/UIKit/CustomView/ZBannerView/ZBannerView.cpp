/*
 * Lays out two texts beside a picture and fills them in on request. The type given to the
 * constructor fixes the sizes and margins for good, since no constraint is kept for a later
 * change. The picture is built first, then the header, which ends against the picture, then the
 * sub-header, which takes both side edges from the header. Later calls to config change only the
 * content.
 */
#include "UIKit/CustomView/ZBannerView/ZBannerView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Helper/UIImageExtensions.hpp"
#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/Labels/ZLabel.hpp"

namespace vyn {

namespace {

// Margin around the header: 16 points for a large banner, 12 for a small one.
ZConstants::Padding inset(ZBannerViewType type) {
    return type == ZBannerViewType::large ? ZConstants::Padding::k16 : ZConstants::Padding::k12;
}

}  // namespace

ZBannerView::ZBannerView(ZBannerViewType type) : ZUIView(CGRect::zero()) {
    setupView(type);
}

void ZBannerView::setupView(ZBannerViewType type) {
    createImageView(type);
    createHeaderLabel(type);
    createSubHeaderLabel(type);
    // A minimum rather than a fixed height, so long texts can make the banner taller than its
    // picture.
    setMinimumHeightConstraint(*this, imageSize(type).height);
}

void ZBannerView::createImageView(ZBannerViewType type) {
    imgView_ = std::make_shared<ZImageView>();
    addSubview(imgView_);
    setTrailingConstraint(*imgView_, *this, 0);
    setBottomConstraint(*imgView_, *this, 0);
    if (type == ZBannerViewType::large) {
        setHeightConstraint(*imgView_, imageSize(type).height);
        setWidthConstraint(*imgView_, imageSize(type).width);
    } else {
        // Only the height comes from imageSize here; the width follows from it through the ratio.
        setWidthHeightRatio(*imgView_, ZConstants::IllustrationRatio::heroLarge);
        setHeightConstraint(*imgView_, imageSize(type).height);
    }
}

void ZBannerView::createHeaderLabel(ZBannerViewType type) {
    headerLabel_ = std::make_shared<ZLabel>(ZFontType::body2, ZLabelColor::primary(), ZAlignment::natural);
    headerLabel_->setNumberOfLines();
    addSubview(headerLabel_);
    setTopConstraint(*headerLabel_, *this, inset(type));
    // Keeps the text off the picture: in a large banner 320 points wide, the header gets 320 - 108
    // - 2 * 16 = 180 points.
    setBeforeView(*headerLabel_, *imgView_, inset(type));
    setLeadingConstraint(*headerLabel_, *this, inset(type));
}

void ZBannerView::createSubHeaderLabel(ZBannerViewType type) {
    subHeaderLabel_ =
        std::make_shared<ZLabel>(ZFontType::caption, ZLabelColor::inactive(), ZAlignment::natural);
    subHeaderLabel_->setNumberOfLines();
    addSubview(subHeaderLabel_);
    setLeadingConstraint(*subHeaderLabel_, *headerLabel_, 0);
    setTrailingConstraint(*subHeaderLabel_, *headerLabel_, 0);
    setBelowView(*subHeaderLabel_, *headerLabel_,
                 type == ZBannerViewType::large ? ZConstants::Padding::k4 : ZConstants::Padding::k0);
    // An inequality, so short texts stay at the top instead of being stretched down to the bottom
    // margin.
    setBottomLessThanEqualToConstraint(*subHeaderLabel_, *this, ZConstants::Padding::k16);
}

void ZBannerView::config(const std::optional<std::string>& title, const std::optional<std::string>& subTitle,
                         const std::optional<std::string>& imageUrl) {
    headerLabel_->setText(title);
    subHeaderLabel_->setText(subTitle);
    setImageWith(*imgView_, imageUrl, nullptr);
}

}  // namespace vyn
