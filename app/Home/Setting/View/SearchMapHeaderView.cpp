/*
 * Builds the banner once, during construction, and afterwards changes nothing but its text. The
 * views are made from the outside in: the box goes into the banner, the disc and the label into
 * the box, and the dot into the disc. Constraints alone give the sizes, so the banner's height
 * follows from the box.
 */
#include "Home/Setting/View/SearchMapHeaderView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"
#include "UIKit/Labels/ZLabel.hpp"

namespace vyn {

// The given frame is ignored; the view starts at zero size and leaves its size to the constraints.
SearchMapHeaderView::SearchMapHeaderView(const CGRect&) : ZUIView(CGRect::zero()) {
    setupView();
}

void SearchMapHeaderView::setupView() {
    // The order matters: the disc is added to the box, and the dot and the label are both
    // positioned against the disc.
    createContainerView();
    createStatusBgrView();
    createStatusView();
    createLabel();
    setBackgroundColor(ZColor::white());
}

void SearchMapHeaderView::createContainerView() {
    containerView_ = std::make_shared<ZUIView>();
    addSubview(containerView_);
    // Below the navigation bar, which is as tall as the bar plus the real top safe area.
    setTopConstraintWithSafeArea(*containerView_, *this, ZConstants::navBarHeight);
    setSameLeadingTrailingConstraints(*containerView_, *this, rawValue(ZConstants::Padding::k16));
    setBottomConstraint(*containerView_, *this, ZConstants::Padding::k16);
    addBorder(*containerView_, 1, std::nullopt);
}

void SearchMapHeaderView::createStatusBgrView() {
    statusBgrView_ = std::make_shared<ZUIView>();
    containerView_->addSubview(statusBgrView_);
    setTopConstraint(*statusBgrView_, *containerView_, ZConstants::Padding::k16);
    setLeadingConstraint(*statusBgrView_, *containerView_, ZConstants::Padding::k16);
    setSameWidthAndHeightConstraint(*statusBgrView_, rawValue(ZConstants::Padding::k24));
    // Insets above and below a fixed square settle the box's height: 16 + 24 + 16 = 56 points.
    setBottomConstraint(*statusBgrView_, *containerView_, ZConstants::Padding::k16);
    statusBgrView_->setBackgroundColor(ZBackgroundColor::accent());
    // Half the side of 24 makes the square a circle; the dot does the same with 8 and 4.
    addCornerRadius(*statusBgrView_, rawValue(ZConstants::Padding::k12));
}

void SearchMapHeaderView::createStatusView() {
    statusView_ = std::make_shared<ZUIView>();
    statusBgrView_->addSubview(statusView_);
    setCenterView(*statusView_, *statusBgrView_);
    setSameWidthAndHeightConstraint(*statusView_, rawValue(ZConstants::Padding::k8));
    statusView_->setBackgroundColor(ZColor::evergreen06());
    addCornerRadius(*statusView_, rawValue(ZConstants::Padding::k4));
}

void SearchMapHeaderView::createLabel() {
    label_ = std::make_shared<ZLabel>(ZFontType::body2);
    containerView_->addSubview(label_);
    setAfterView(*label_, *statusBgrView_, rawValue(ZConstants::Padding::k4));
    // The label is only centred on the disc and has no top or bottom inset, so its text does not
    // stretch the box.
    setCenterYConstraint(*label_, *statusBgrView_);
    setTrailingConstraint(*label_, *containerView_, ZConstants::Padding::k8);
}

void SearchMapHeaderView::config(const std::string& text) {
    label_->setText(text);
}

}  // namespace vyn
