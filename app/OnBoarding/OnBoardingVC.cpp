/*
 * Shows the onboarding pages in a horizontally paged strip and decides where the user goes
 * afterwards. The current page lives only in the view model: a button tap or a scroll writes the
 * index there, and showSelectedPage then copies it to the dots and the button title. viewDidLoad
 * builds the views in a fixed order, because each one is constrained to those made before it. On
 * the last page the button leads to presentNextScreen, which closes the pages, opens the login
 * screens or pushes the permission screen.
 */
#include "OnBoarding/OnBoardingVC.hpp"

#include <algorithm>
#include <cmath>

#include "Extensions.hpp"
#include "Location/VYNLocationManager.hpp"
#include "LoginAndSignup/LoginInitializer.hpp"
#include "OnBoarding/ZOnBoardingCVC.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/CustomView/ZPageControlView/PagingFlowLayout.hpp"
#include "UIKit/Helper/CollectionViewExtensions.hpp"
#include "UIKit/Helper/RUKNavBarDataSource.hpp"
#include "UIKit/NavigationBar/ZTransparentNavBar.hpp"
#include "UIKit/PageControl/ZPageControl.hpp"
#include "UIKit/PermissionController/RUKPermissionVC.hpp"
#include "UIKit/UICollectionView/ZCollectionView.hpp"
#include "UIKit/UIViews/UIViewAnimations.hpp"
#include "UIKit/ViewController/NavBarInstallers.hpp"
#include "UIKit/ViewController/UIViewControllerExtensions.hpp"
#include "uikit/UICollectionViewFlowLayout.hpp"
#include "uikit/UINavigationController.hpp"
#include "vyncore/VynCoreVYNStorage.hpp"

namespace vyn {

OnBoardingVC::OnBoardingVC(std::shared_ptr<OnBoardingVM> viewModel) : viewModel_(std::move(viewModel)) {}

void OnBoardingVC::viewDidLoad() {
    ZBaseViewController::viewDidLoad();
    setup();
}

// The order matters: the strip hangs below the bar, the dots below the strip, and the button keeps
// its distance from the dots.
void OnBoardingVC::setup() {
    createNavBar();
    createCollectionView();
    createPageIndicatorView();
    createProceedBtn();
}

void OnBoardingVC::createNavBar() {
    // Hidden, the bar only holds its place above the strip.
    navBar_ = addTransparentNavBar<RUKNavBarDataSource>(*this, {});
    zHide(*navBar_, false);
    handleItemActions();
}

void OnBoardingVC::createCollectionView() {
    collectionView_ = std::make_shared<ZCollectionView>(CGRect::zero(), makePagingFlowLayout());
    collectionView_->setPagingEnabled(true);
    const auto self = std::static_pointer_cast<OnBoardingVC>(shared_from_this());
    // The aliasing constructor shares ownership with self while pointing at the interface base, so
    // no second control block is made for this object.
    collectionView_->setDataSource(std::shared_ptr<UICollectionViewDataSource>(self, this));
    collectionView_->setDelegate(std::shared_ptr<UICollectionViewDelegate>(self, this));
    // The view joins the hierarchy before its constraints are made, since a constraint between
    // views needs a common ancestor.
    view()->addSubview(collectionView_);
    // Must precede the first dequeue in collectionViewCellForItemAt.
    registerCell<ZOnBoardingCVC>(*collectionView_);
    setBelowView(*collectionView_, *navBar_, ZConstants::Padding::k24);
    setSameLeadingTrailingConstraints(*collectionView_, *view(), 0);
}

void OnBoardingVC::createPageIndicatorView() {
    pageControl_ = std::make_shared<ZPageControl>();
    pageControl_->setNumberOfPages(static_cast<int>(viewModel_->numberOfItems()));
    pageControl_->setSelected(static_cast<int>(viewModel_->selectedIndex()));
    view()->addSubview(pageControl_);
    setBelowView(*pageControl_, *collectionView_, ZConstants::Padding::k56);
    setBottomConstraintWithSafeArea(*pageControl_, *view(), ZConstants::Padding::k32);
    setLeadingConstraint(*pageControl_, *view(), ZConstants::Padding::k32);
}

void OnBoardingVC::createProceedBtn() {
    proceedButton_ = std::make_shared<ZFlatButton>(ZFlatButtonType::primary);
    view()->addSubview(proceedButton_);
    proceedButton_->setText(viewModel_->btnTitle());
    proceedButton_->addTarget(this, &OnBoardingVC::proceedButtonTapped, UIControl::Event::touchUpInside);
    setTrailingConstraint(*proceedButton_, *view(), ZConstants::Padding::k32);
    setBottomConstraintWithSafeArea(*proceedButton_, *view(), ZConstants::Padding::k16);
    // A minimum gap rather than a fixed one: the button may grow leftwards with a longer title but
    // cannot run into the dots.
    setAfterViewGreaterThanEqualToConstraint(*proceedButton_, *pageControl_, ZConstants::Padding::k16);
}

// Call after the index in the view model has changed; the title and the dots are both read from
// there.
void OnBoardingVC::showSelectedPage() {
    proceedButton_->setText(viewModel_->btnTitle());
    pageControl_->setSelected(static_cast<int>(viewModel_->selectedIndex()));
}

void OnBoardingVC::proceedButtonTapped() {
    if (viewModel_->isLastIndex(viewModel_->selectedIndex())) {
        presentNextScreen();
        return;
    }
    // The last page has returned above, so the new index stays in range: with three pages, 0
    // becomes 1 and 1 becomes 2.
    viewModel_->setSelectedIndex(viewModel_->selectedIndex() + 1);
    showSelectedPage();
    collectionView_->collectionViewLayout()->invalidateLayout();
    // The animated scroll also reports to scrollViewDidScroll, which works the index out again
    // from the offset.
    collectionView_->scrollToItem(IndexPath(static_cast<int>(viewModel_->selectedIndex()), 0),
                                  UICollectionView::ScrollPosition::left, true);
}

void OnBoardingVC::scrollViewDidScroll(UIScrollView& scrollView) {
    const CGFloat width = collectionView_ != nullptr ? collectionView_->frame().size.width : 0;
    const long long pages = viewModel_->numberOfItems();
    // Before the strip's first layout there is no page to compute; an overscroll past either end still
    // counts as the first or last page.
    if (width <= 0 || pages == 0) {
        return;
    }
    // Rounding switches page at the halfway point: with a width of 390, offset 180 gives 0, 200
    // gives 1 and 780 gives 2.
    long long page = static_cast<long long>(std::round(scrollView.contentOffset().x / width));
    if (!isLTR()) {
        // In a right-to-left layout the first page lies at the far end, so the number is mirrored:
        // of three pages, 2 becomes 3 - 2 - 1 = 0.
        page = pages - page - 1;
    }
    // setSelectedIndex does not check its argument, so the limit is applied here; an overscroll
    // computed as page 3 of three is stored as 2.
    viewModel_->setSelectedIndex(std::clamp(page, 0LL, pages - 1));
    showSelectedPage();
}

// A logged-out user always goes on to the login screens: the permission screen would close back to the
// screen that opened these pages, and the home screen opens them again for a logged-out user.
void OnBoardingVC::presentNextScreen() {
    // Read once, so that both decisions below rest on the same answer.
    const bool loggedIn = VynCoreVYNStorage().isLoggedIn();
    // Both conditions are needed to close. A logged-out user falls through to the login screens
    // even when the pages were opened only to be seen again.
    if (viewModel_->onboardingOnly() && loggedIn) {
        if (UINavigationController* navigation = navigationController()) {
            dismissVC(*navigation, true, nullptr);
        }
        return;
    }
    // The location check is reached only for a logged-in user on a full run; with services
    // reported enabled the permission screen is skipped.
    if (!loggedIn || VYNLocationManager::locationServicesEnabled()) {
        LoginInitializer::initiateLogin(*this);
        return;
    }
    presentPermissionScreen();
}

void OnBoardingVC::presentPermissionScreen() {
    auto screen =
        std::make_shared<RUKPermissionVC>(std::make_shared<RUKPermissionVM>(PermissionType::location));
    const auto self = std::static_pointer_cast<OnBoardingVC>(shared_from_this());
    // The delegate callbacks are empty in this class, so the user's choice on the permission
    // screen triggers nothing here.
    screen->setDelegate(std::shared_ptr<RUKPermissionVCDelegate>(self, this));
    pushVC(*this, screen, true);
}

int OnBoardingVC::collectionViewNumberOfItemsInSection(UICollectionView&, int) {
    return static_cast<int>(viewModel_->numberOfItems());
}

std::shared_ptr<UICollectionViewCell> OnBoardingVC::collectionViewCellForItemAt(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeueCell<ZOnBoardingCVC>(collectionView, indexPath);
    const auto& page = viewModel_->itemAtIndex(indexPath.item());
    // All three values are set each time, so a reused cell keeps nothing of the page it showed
    // before. The image may be null.
    cell->config(page.image, page.title, page.subTitle);
    return cell;
}

CGSize OnBoardingVC::collectionViewSizeForItemAt(UICollectionView& collectionView,
                                                 UICollectionViewFlowLayout&, const IndexPath&) {
    // An item as large as the strip makes one paging step one page, which the division by width in
    // scrollViewDidScroll relies on.
    return collectionView.bounds().size;
}

}  // namespace vyn
