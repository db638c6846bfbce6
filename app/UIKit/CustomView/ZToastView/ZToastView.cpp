/*
 * Draws a toast as a painted container inside an unpainted view and animates it in and out. The
 * constructor builds the container first and then the one content view its type calls for, so the
 * other content pointers stay null. Constraints run from the content through the container to the
 * toast, which lets the text decide the height. After that the owner adds the toast to a view,
 * calls show and later hide, which also takes it out of the view tree.
 */
#include "UIKit/CustomView/ZToastView/ZToastView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZButtonBackgroundColor.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/CustomView/ZImageTextLabelView/ZImageTextLabelView.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"
#include "UIKit/Labels/ZAttributedLabel.hpp"
#include "UIKit/Labels/ZLabel.hpp"

namespace vyn {

namespace {

constexpr double springDuration = 2.2;
constexpr CGFloat springDamping = 0.8;
constexpr CGFloat springVelocity = 0.1;
// Used upwards by show and downwards by hide, so a shown toast moves from -4 to +4, 8 points in
// all, as it leaves.
constexpr CGFloat travel = 4;
// Starting from the current state lets a hide during a running show continue from what is on
// screen instead of jumping to the end of the show first.
constexpr auto springOptions =
    UIViewAnimationOptions::allowUserInteraction | UIViewAnimationOptions::beginFromCurrentState;

}  // namespace

ZToastView::ZToastView(ZToastViewType toastType) : ZUIView(CGRect::zero()), toastType_(toastType) {
    setup(toastType);
}

void ZToastView::setup(ZToastViewType toastType) {
    createContainerView();
    switch (toastType) {
        case ZToastViewType::normal:
            createLabel();
            containerView_->setDefaultElevation();
            break;
        case ZToastViewType::custom:
            createImageTextView();
            break;
        case ZToastViewType::primary:
            createTextLabel();
            containerView_->setBackgroundColor(ZColor::midnightblue08());
            // The container is otherwise only centred; pinning both its sides is what turns the
            // pill into a full-width bar.
            setSameLeadingTrailingConstraints(*containerView_, *this, 0);
            break;
    }
}

// No width is set here: a pill gets its width from its content plus 16 points on each side. Top
// and bottom tie the toast's height to the container's.
void ZToastView::createContainerView() {
    containerView_ = std::make_shared<ZUIView>();
    containerView_->setBackgroundColor(ZButtonBackgroundColor::primary());
    addSubview(containerView_);
    setTopConstraint(*containerView_, *this, 0);
    setBottomConstraint(*containerView_, *this, 0);
    setCenterXConstraint(*containerView_, *this, 0);
}

// The content must already be inside the container. The vertical inset counts twice: a text 20
// points high with k8 makes a container of 20 + 2 * 8 = 36 points.
void ZToastView::pinContent(UIView& content, ZConstants::Padding vertical) {
    setSameLeadingTrailingConstraints(content, *containerView_, ZConstants::Padding::k16);
    setTopConstraint(content, *containerView_, vertical);
    setBottomConstraint(content, *containerView_, vertical);
}

void ZToastView::createLabel() {
    toastLabel_ = std::make_shared<ZAttributedLabel>();
    containerView_->addSubview(toastLabel_);
    pinContent(*toastLabel_, ZConstants::Padding::k8);
}

void ZToastView::createImageTextView() {
    imgLblView_ = std::make_shared<ZImageTextLabelView>();
    containerView_->addSubview(imgLblView_);
    pinContent(*imgLblView_, ZConstants::Padding::k8);
}

void ZToastView::createTextLabel() {
    label_ = std::make_shared<ZLabel>(ZFontType::caption, ZLabelColor::inverse(), ZAlignment::center);
    containerView_->addSubview(label_);
    pinContent(*label_, ZConstants::Padding::k4);
}

void ZToastView::setColor(const std::optional<UIColor>& textColor, const std::optional<UIColor>& bgColor) {
    if (!textColor || !bgColor) {
        return;
    }
    containerView_->setBackgroundColor(*bgColor);
    // Only the primary type has this label; for the other types just the container's colour
    // changes.
    if (label_ != nullptr) {
        label_->setTextColor(*textColor);
    }
}

void ZToastView::layoutSubviews() {
    ZUIView::layoutSubviews();
    if (containerView_ == nullptr || toastType_ == ZToastViewType::primary) {
        return;
    }
    // Read after the base class's pass because it needs the laid-out height: 36 points give a
    // radius of 18.
    addCornerRadius(*containerView_, containerView_->frame().size.height / 2);
}

// The toast must be owned by a shared_ptr, or shared_from_this fails. Alpha is set to 0 outside
// the animation so that the fade has a starting point.
void ZToastView::show() {
    setAlpha(0);
    auto self = std::static_pointer_cast<ZToastView>(shared_from_this());
    UIView::animate(springDuration, 0, springDamping, springVelocity, springOptions, [self] {
        self->setAlpha(1);
        self->layer()->setTransform(
            CATransform3DMakeAffineTransform(CGAffineTransform::makeTranslation(0, -travel)));
    });
}

void ZToastView::hide() {
    auto self = std::static_pointer_cast<ZToastView>(shared_from_this());
    UIView::animate(
        springDuration, 0, springDamping, springVelocity, springOptions,
        [self] {
            self->layer()->setTransform(
                CATransform3DMakeAffineTransform(CGAffineTransform::makeTranslation(0, travel)));
            self->setAlpha(0);
        },
        [self](bool) { self->removeFromSuperview(); });
}

}  // namespace vyn
