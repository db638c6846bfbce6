#pragma once

#include <memory>

#include "OnBoarding/OnBoardingVM.hpp"
#include "UIKit/Helper/RUKNavBarDataSource.hpp"
#include "UIKit/NavigationBar/ZTransparentNavBarProtocol.hpp"
#include "UIKit/PermissionController/RUKPermissionVCDelegate.hpp"
#include "UIKit/ViewController/ZBaseViewController.hpp"
#include "uikit/UICollectionViewDataSource.hpp"
#include "uikit/UICollectionViewDelegateFlowLayout.hpp"

namespace vyn {

class ZCollectionView;
class ZFlatButton;
class ZPageControl;

// The onboarding screen: a paging strip of the three pages under a hidden bar, the page dots at the bottom
// left and the call-to-action button at the bottom right. The button moves one page on, and on the last
// page leads on: pages opened only to be seen again close for a logged-in user; otherwise a logged-out user,
// or one whose location access is exactly while-in-use, goes to the login screens, and anyone else to the
// permission screen. Main thread only.
class OnBoardingVC : public ZBaseViewController,
                     public UICollectionViewDataSource,
                     public UICollectionViewDelegateFlowLayout,
                     public RUKPermissionVCDelegate,
                     public ZTransparentNavBarProtocol<RUKNavBarDataSource> {
public:
    explicit OnBoardingVC(std::shared_ptr<OnBoardingVM> viewModel);

    void viewDidLoad() override;
    virtual void proceedButtonTapped();
    void presentNextScreen();

    std::shared_ptr<ZTransparentNavBar<RUKNavBarDataSource>> navBar() const override { return navBar_; }
    // The bar carries no items, so there is nothing to wire.
    void handleItemActions() override {}
    const std::shared_ptr<ZCollectionView>& collectionView() const { return collectionView_; }
    const std::shared_ptr<ZPageControl>& pageControl() const { return pageControl_; }
    const std::shared_ptr<ZFlatButton>& proceedButton() const { return proceedButton_; }
    const std::shared_ptr<OnBoardingVM>& viewModel() const { return viewModel_; }

    int collectionViewNumberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> collectionViewCellForItemAt(UICollectionView& collectionView,
                                                                      const IndexPath& indexPath) override;
    CGSize collectionViewSizeForItemAt(UICollectionView& collectionView, UICollectionViewFlowLayout& layout,
                                       const IndexPath& indexPath) override;
    void collectionViewDidEndDisplaying(UICollectionView&, UICollectionViewCell&, const IndexPath&) override {
    }
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    void rukPermissionVC(RUKPermissionVC&, PermissionType) override {}
    void rukPermissionVCDidIgnore(RUKPermissionVC&, PermissionType) override {}

private:
    void setup();
    void createNavBar();
    void createCollectionView();
    void createPageIndicatorView();
    void createProceedBtn();
    void showSelectedPage();
    void presentPermissionScreen();

    std::shared_ptr<ZTransparentNavBar<RUKNavBarDataSource>> navBar_;
    std::shared_ptr<ZCollectionView> collectionView_;
    std::shared_ptr<ZPageControl> pageControl_;
    std::shared_ptr<ZFlatButton> proceedButton_;
    std::shared_ptr<OnBoardingVM> viewModel_;
};

}  // namespace vyn
