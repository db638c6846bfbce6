/*
 * Builds the error screen once in the constructor and then fills it from the view model, which it
 * keeps. Texts, picture and button visibility are read only at construction, while the error
 * behind the retry is read at each tap.
 */
#include "UIKit/CustomView/ZErrorView/ZErrorView.hpp"

#include "Extensions.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/CustomView/ZHeroIllustrationView/ZHeroIllustrationView.hpp"
#include "UIKit/UIViews/UIViewAnimations.hpp"

namespace vyn {

ZErrorView::ZErrorView(std::shared_ptr<ZErrorVMProtocol> viewModel, CGFloat navBarHeight)
    : ZUIView(CGRect::zero()), viewModel_(std::move(viewModel)) {
    // config() dereferences the illustration and the button, so both must be built first.
    setupView(navBarHeight);
    setBackgroundColor(ZBackgroundColor::white());
    config();
}

void ZErrorView::setupView(CGFloat navBarHeight) {
    createIllustrationView(navBarHeight);
    // The button is constrained against the illustration, so it has to come second.
    createPrimaryButton();
}

void ZErrorView::createIllustrationView(CGFloat navBarHeight) {
    illustrationView_ = std::make_shared<ZHeroIllustrationView>(
        ZConstants::Padding::k48, ZConstants::IllustrationRatio::heroLarge, ZConstants::Padding::k0);
    addSubview(illustrationView_);
    setSameLeadingTrailingConstraints(*illustrationView_, *this, ZConstants::Padding::k32);
    // The bar height is added to the 16 points: a bar of 88 puts the illustration 104 points down.
    setTopConstraint(*illustrationView_, *this, rawValue(ZConstants::Padding::k16) + navBarHeight);
}

void ZErrorView::createPrimaryButton() {
    retryButton_ = std::make_shared<ZFlatButton>(ZFlatButtonType::primary);
    addSubview(retryButton_);
    setBottomConstraintWithSafeArea(*retryButton_, *this, ZConstants::Padding::k16);
    setSameLeadingTrailingConstraints(*retryButton_, *this, ZConstants::Padding::k16);
    // An inequality, because the bottom constraint already places the button; spare height opens
    // up between the two.
    setBelowViewGreaterThanEqualTo(*retryButton_, *illustrationView_, ZConstants::Padding::k0);
    retryButton_->addTarget(this, &ZErrorView::retryButtonTapped, UIControl::Event::touchUpInside);
}

void ZErrorView::config() {
    // The address takes precedence; image() is asked only when there is none to use.
    if (const auto url = viewModel_->imageUrl(); hasValue(url)) {
        illustrationView_->config(url, viewModel_->title(), viewModel_->subTitle());
    } else {
        illustrationView_->config(viewModel_->image(), viewModel_->title(), viewModel_->subTitle());
    }
    retryButton_->setText(viewModel_->actionText());
    if (viewModel_->showAction()) {
        zShow(*retryButton_);
    } else {
        zHide(*retryButton_);
    }
}

void ZErrorView::retryButtonTapped() {
    // The local pointer keeps the error alive while its action runs, even if that action sets
    // another error on the view model. A null error or an empty action makes the tap do nothing.
    const auto error = viewModel_->error();
    if (error != nullptr && error->action()) {
        error->action()();
    }
}

}  // namespace vyn
