#pragma once

#include <memory>

#include "LoginAndSignup/Home/HomeLoginVM.hpp"
#include "LoginAndSignup/Home/View/MobileLoginView.hpp"
#include "UIKit/CustomView/ZDropDown/ZDropDownPresentable.hpp"
#include "UIKit/CustomView/ZDropDown/ZDropDownVCDataSource.hpp"
#include "UIKit/CustomView/ZDropDown/ZDropDownVCDelegate.hpp"
#include "UIKit/Helper/RUKNavBarDataSource.hpp"
#include "UIKit/NavigationBar/ZNavBar.hpp"
#include "UIKit/ViewController/ZBaseViewController.hpp"

namespace vyn {

class ZGhostButton;
class ZImageView;
class ZLabel;
class ZSeparator;

// A start page for logging in: the illustration, the title, the mobile row with the selected country and
// the "Continue with Email ID" button. It loads the phone countries once, when its view loads, and offers
// them in a drop-down from the row's country part; the mobile row and the e-mail button open the
// mobile-number and e-mail screens on this screen's navigation controller, over the chooser's login view
// model. Made with no arguments. Main thread only.
class HomeLoginVC : public ZBaseViewController,
                    public MobileLoginViewDelegate,
                    public ZDropDownPresentable,
                    public ZDropDownVCDataSource,
                    public ZDropDownVCDelegate {
public:
    HomeLoginVC() = default;

    void viewDidLoad() override;

    void mobileLoginViewDidTapCountryCode(MobileLoginView& view) override;
    int numberOfItems() const override { return vm_->countryPrefixesCount(); }
    std::shared_ptr<ZTableViewCell> cell(const IndexPath& indexPath, ZTableView& tableView) override;
    void zDropDownViewController(ZDropDownViewController& dropDown,
                                 const IndexPath& didSelectItemAtIndex) override;
    void zDropDownViewControllerDidTapOutside(ZDropDownViewController&) override {}

    const std::shared_ptr<ZNavBar<RUKNavBarDataSource>>& navBar() const { return navBar_; }
    const std::shared_ptr<ZGhostButton>& emailLoginButton() const { return emailLoginButton_; }
    const std::shared_ptr<ZSeparator>& emailLoginSeparator() const { return emailLoginSeparator_; }
    const std::shared_ptr<MobileLoginView>& mobileLoginView() const { return mobileLoginView_; }
    const std::shared_ptr<ZLabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ZImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<HomeLoginVM>& vm() const { return vm_; }

private:
    // Laid out from the bottom edge up: e-mail button, hairline, mobile row, title, illustration.
    void setupViews();
    void createNavBar();
    void createEmailLoginView();
    void createEmailSeparator();
    void createMobileLoginView();
    void createTitleLabel();
    void createImageView();
    void mobileViewTapped();
    void emailViewTapped();
    void showCountryDropDown();
    void reloadData();
    void fetchPhoneCountries();

    std::shared_ptr<ZNavBar<RUKNavBarDataSource>> navBar_;
    std::shared_ptr<ZGhostButton> emailLoginButton_;
    std::shared_ptr<ZSeparator> emailLoginSeparator_;
    std::shared_ptr<MobileLoginView> mobileLoginView_;
    std::shared_ptr<ZLabel> titleLabel_;
    std::shared_ptr<ZImageView> imageView_;
    const std::shared_ptr<HomeLoginVM> vm_ = std::make_shared<HomeLoginVM>();
};

}  // namespace vyn
