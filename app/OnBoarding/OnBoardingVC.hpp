#pragma once

#include <memory>

#include "OnBoarding/OnBoardingVM.hpp"
#include "UIKit/PermissionController/RUKPermissionVCDelegate.hpp"
#include "UIKit/ViewController/ZBaseViewController.hpp"
#include "uikit/UICollectionViewDataSource.hpp"
#include "uikit/UICollectionViewDelegateFlowLayout.hpp"

namespace vyn {

class RUKNavBarDataSource;
class ZCollectionView;
class ZFlatButton;
class ZPageControl;
template <class DataSource>
class ZTransparentNavBar;

// The onboarding screen: a paging strip of the three pages under a hidden bar, the page dots at the bottom
// left and the call-to-action button at the bottom right. The button moves one page on, and on the last
// page leads on: a logged-out user to the login screens; a logged-in one to the permission screen while a
// permission is missing, else back to where the flow was opened. Main thread only.
class OnBoardingVC : public ZBaseViewController,
                     public UICollectionViewDataSource,
                     public UICollectionViewDelegateFlowLayout,
                     public RUKPermissionVCDelegate {
public:
    explicit OnBoardingVC(std::shared_ptr<OnBoardingVM> viewModel);

    void viewDidLoad() override;
    virtual void proceedButtonTapped();
    void presentNextScreen();

    const std::shared_ptr<ZTransparentNavBar<RUKNavBarDataSource>>& navBar() const { return navBar_; }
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
