/*
 * Lays out the login start page, then asks the view model for the phone countries behind a loading
 * indicator. When they arrive the mobile row is filled from the view model, and a choice in the
 * drop-down writes the new country there and refreshes the row in the same way. Taps on the row
 * and on the e-mail button pass the same login view model to LoginInitializer, so the chosen
 * country goes along.
 */
#include "LoginAndSignup/Home/HomeLoginVC.hpp"

#include "LoginAndSignup/LoginInitializer.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ZGhostButton.hpp"
#include "UIKit/CustomView/ZDropDown/ZDropDownTVC.hpp"
#include "UIKit/ErrorView/ZError.hpp"
#include "UIKit/Helper/ImageConfig.hpp"
#include "UIKit/Helper/ZLog.hpp"
#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/Separator/ZSeparator.hpp"
#include "UIKit/UITableView/TableViewExtensions.hpp"
#include "UIKit/UITableView/ZTableView.hpp"
#include "UIKit/ViewController/NavBarInstallers.hpp"
#include "UIKit/ZLoader/ZLoaderPresenter.hpp"
#include "uikit/UITapGestureRecognizer.hpp"

namespace vyn {

void HomeLoginVC::viewDidLoad() {
    ZBaseViewController::viewDidLoad();
    // The views come before the fetch, because its answer configures mobileLoginView_.
    setupViews();
    fetchPhoneCountries();
}

void HomeLoginVC::setupViews() {
    // The order is fixed, as views are placed against ones made earlier: the separator needs the
    // e-mail button, the mobile row the separator, the title the mobile row, and the image both
    // the title and the bar.
    createNavBar();
    createEmailLoginView();
    createEmailSeparator();
    createMobileLoginView();
    createTitleLabel();
    createImageView();
}

void HomeLoginVC::createNavBar() {
    navBar_ = addNavBar<RUKNavBarDataSource>(*this, {RUKNavBarItem::back});
}

void HomeLoginVC::createEmailLoginView() {
    emailLoginButton_ = std::make_shared<ZGhostButton>(ZFontType::button2);
    // Added before it is constrained, here and in the methods below, since Auto Layout needs both
    // sides of an active constraint under a common ancestor.
    view()->addSubview(emailLoginButton_);
    emailLoginButton_->setText(vm_->email());
    emailLoginButton_->setAlignment(ZAlignment::left);
    setSameLeadingTrailingConstraints(*emailLoginButton_, *view(), ZConstants::Padding::k16);
    // This anchors the whole column: the button is measured from the safe area, and the views
    // above it hang off one another.
    setBottomConstraintWithSafeArea(*emailLoginButton_, *view(), ZConstants::Padding::k16);
    setHeightConstraint(*emailLoginButton_, value(ZConstants::ButtonHeight::normal));
    emailLoginButton_->addTarget(this, &HomeLoginVC::emailViewTapped, UIControl::Event::touchUpInside);
}

void HomeLoginVC::createEmailSeparator() {
    emailLoginSeparator_ = std::make_shared<ZSeparator>(ZSeparatorType::horizontal);
    view()->addSubview(emailLoginSeparator_);
    setAboveView(*emailLoginSeparator_, *emailLoginButton_);
    setSameLeadingTrailingConstraints(*emailLoginSeparator_, *view(), ZConstants::Padding::k16);
}

void HomeLoginVC::createMobileLoginView() {
    mobileLoginView_ = std::make_shared<MobileLoginView>();
    view()->addSubview(mobileLoginView_);
    setAboveView(*mobileLoginView_, *emailLoginSeparator_, ZConstants::Padding::k24);
    setLeadingConstraint(*mobileLoginView_, *view(), ZConstants::Padding::k12);
    setTrailingConstraint(*mobileLoginView_, *view(), ZConstants::Padding::k16);
    mobileLoginView_->addGestureRecognizer(
        std::make_shared<UITapGestureRecognizer>(this, &HomeLoginVC::mobileViewTapped));
    // The aliasing constructor points at the delegate base but shares the screen's own control
    // block; a separate shared_ptr made from plain `this` would delete the screen a second time.
    // shared_from_this() needs a screen already owned by a shared_ptr, so this cannot move into
    // the constructor.
    mobileLoginView_->setDelegate(std::shared_ptr<MobileLoginViewDelegate>(shared_from_this(), this));
    mobileLoginView_->setUserInteractionEnabled(true);
}

void HomeLoginVC::createTitleLabel() {
    titleLabel_ = std::make_shared<ZLabel>(ZFontType::h6);
    view()->addSubview(titleLabel_);
    setAboveView(*titleLabel_, *mobileLoginView_, ZConstants::Padding::k24);
    setSameLeadingTrailingConstraints(*titleLabel_, *view(), ZConstants::Padding::k16);
    titleLabel_->setText(vm_->titleText());
}

void HomeLoginVC::createImageView() {
    imageView_ = std::make_shared<ZImageView>();
    // Behind the bar; its place follows from the title below it.
    view()->insertSubviewBelow(imageView_, navBar_.get());
    setSameLeadingTrailingConstraints(*imageView_, *view(), 0);
    setAboveView(*imageView_, *titleLabel_, ZConstants::Padding::k32);
    // The width comes from the screen's edges and the height from this ratio, so no top constraint
    // is set. On a short screen the image can reach up to the bar, which then covers it.
    setWidthHeightRatio(*imageView_, ZConstants::IllustrationRatio::heroLarge);
    imageView_->setImage(ImageConfig::loginIllustration());
}

void HomeLoginVC::mobileViewTapped() {
    LoginInitializer::login(LoginInitializer::LoginTypeEnum::mobile, vm_->viewModel(), *this);
}

void HomeLoginVC::emailViewTapped() {
    LoginInitializer::login(LoginInitializer::LoginTypeEnum::email, vm_->viewModel(), *this);
}

void HomeLoginVC::mobileLoginViewDidTapCountryCode(MobileLoginView&) {
    showCountryDropDown();
}

void HomeLoginVC::showCountryDropDown() {
    presentDropDown(mobileLoginView_);
}

// The drop-down's row number is used directly as the index into the country list, so row 0 shows
// the first country loaded.
std::shared_ptr<ZTableViewCell> HomeLoginVC::cell(const IndexPath& indexPath, ZTableView& tableView) {
    auto cell = dequeueCell<ZDropDownTVC>(tableView, indexPath);
    cell->config(vm_->countryPrefixTitle(indexPath), vm_->countryPrefixImage(indexPath),
                 vm_->countryPrefixAccessory(indexPath));
    return cell;
}

void HomeLoginVC::zDropDownViewController(ZDropDownViewController&, const IndexPath& didSelectItemAtIndex) {
    // The selection is written first because reloadData() reads the prefix and flag back from the
    // view model; the other order would show the former country.
    vm_->countryPrefixSelected(didSelectItemAtIndex);
    reloadData();
}

void HomeLoginVC::reloadData() {
    mobileLoginView_->config(*vm_);
}

void HomeLoginVC::fetchPhoneCountries() {
    showHUD(*this);
    // A weak pointer, so that a pending request does not keep a closed screen alive. If the screen
    // is gone by the time of the answer, there is nothing left to update.
    std::weak_ptr<HomeLoginVC> weak = std::static_pointer_cast<HomeLoginVC>(shared_from_this());
    vm_->fetchPhoneCountries([weak](const std::shared_ptr<ZError>& error) {
        const auto screen = weak.lock();
        if (screen == nullptr) {
            return;
        }
        // Hidden before the error is looked at, so that a failed load also ends the indicator.
        hideHUD(*screen);
        // A failure is logged and not shown. The row then keeps the state it had, since
        // reloadData() is what fills it.
        if (error != nullptr) {
            ZLog::e(error);
            return;
        }
        // The view model has selected the first country before this completion runs, so the row
        // shows that one.
        screen->reloadData();
    });
}

}  // namespace vyn
