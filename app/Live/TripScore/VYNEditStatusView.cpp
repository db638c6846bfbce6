/*
 * Builds the result view of a trip edit, a header above a body, worded and coloured for success or
 * failure. The constructor stores the outcome before it runs setupView, which reads it once, so
 * another result needs a new view.
 */
#include "Live/TripScore/VYNEditStatusView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Constants/ZConstants.hpp"
#include "UIKit/ErrorView/ZError.hpp"
#include "UIKit/Labels/ZLabel.hpp"

namespace vyn {

namespace {

// The labels are pinned from the top down and not to the bottom edge, so their constraints give
// the view no height; this constant does.
constexpr CGFloat resultHeight = 100;

}  // namespace

VYNEditStatusView::VYNEditStatusView(bool isSuccess, std::optional<std::string> errorMessage)
    : error_(ZError::default_()), isSuccess_(isSuccess), errorMessage_(std::move(errorMessage)) {
    setupView();
}

// The texts go in as plain label text, not through the text style.
void VYNEditStatusView::setupView() {
    using Padding = ZConstants::Padding;
    headerLabel_ = std::make_shared<ZLabel>(ZFontType::title1);
    bodyLabel_ = std::make_shared<ZLabel>(ZFontType::body2);
    bodyLabel_->UILabel::setTextColor(ZColor::phantomgrey06());
    // An absent outcome counts as a failure. The stored error message is read on the failure path
    // only, so one passed along with a success is not shown.
    if (isSuccess_.value_or(false)) {
        headerLabel_->UILabel::setTextColor(ZColor::evergreen06());
        headerLabel_->UILabel::setText(ZConstants::editTripSuccessHeader());
        bodyLabel_->UILabel::setText(ZConstants::editTripSuccessBody());
    } else {
        headerLabel_->UILabel::setTextColor(ZColor::firered06());
        headerLabel_->UILabel::setText(ZConstants::editTripFailureHeader());
        bodyLabel_->UILabel::setText(errorMessage_);
    }
    addSubview(headerLabel_);
    addSubview(bodyLabel_);
    setSameLeadingTrailingConstraints(*headerLabel_, *this, Padding::k16);
    setTopConstraint(*headerLabel_, *this, Padding::k16);
    setSameLeadingTrailingConstraints(*bodyLabel_, *this, Padding::k16);
    setBelowView(*bodyLabel_, *headerLabel_, Padding::k16);
    setHeightConstraint(*this, resultHeight);
}

}  // namespace vyn
