/*
 * Checks the shared loading overlay that showHUD and hideHUD put over a screen: the area it
 * covers, how it moves from screen to screen, and what happens when there is nothing to hold it.
 * The loader comes from ZLoaderPresenter::shared(), so the tests in this file work on one object
 * and each must leave it detached. Frames are compared in window coordinates after a forced
 * layout.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ScreenTest.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Helper/RUKNavBarDataSource.hpp"
#include "UIKit/ViewController/NavBarInstallers.hpp"
#include "UIKit/ZLoader/ZLoaderPresenter.hpp"
#include "uikit/UITableViewController.hpp"

namespace vyn {
namespace {

class Loader : public test::ScreenTest {
protected:
    void TearDown() override {
        // The shared loader outlives the fixture, so it is detached before the window goes. The
        // table test expects a null superview before anything was shown and would fail on a
        // leftover one.
        loader()->removeFromSuperview();
        test::ScreenTest::TearDown();
    }
    static const std::shared_ptr<ZLoader>& loader() { return ZLoaderPresenter::shared().loader(); }
    static CGRect onScreen(const UIView& view) { return view.convert(view.bounds(), nullptr); }
};

class BackCountingScreen : public ZBaseViewController {
public:
    void viewDidLoad() override {
        ZBaseViewController::viewDidLoad();
        addNavBar<RUKNavBarDataSource>(*this, {RUKNavBarItem::backDark});
    }
};

TEST_F(Loader, CoversTheScreenBelowItsBarWhichStaysUsable) {
    showInNavigation(std::make_shared<ZBaseViewController>());
    auto screen = std::make_shared<BackCountingScreen>();
    navigation->pushViewController(screen, false);
    advance(1);
    // Cleared so that the true value expected below can only come from showHUD.
    UIApplication::shared().setNetworkActivityIndicatorVisible(false);

    showHUD(*screen);
    window->layoutIfNeeded();
    EXPECT_TRUE(UIApplication::shared().isNetworkActivityIndicatorVisible());
    EXPECT_EQ(loader()->superview(), screen->view().get());
    // The bar takes the top 100 points, which leaves 812 - 100 = 712.
    EXPECT_EQ(onScreen(*loader()), CGRect(0, 100, 375, 712));
    EXPECT_EQ(loader()->backgroundColor(), ZBackgroundColor::overlay());
    const CGRect card = onScreen(*loader()->bgView());
    // The card is 375 - 96 = 279 wide and about 279 / 1.6 = 174.4 high; the half-point tolerance
    // leaves room for rounding.
    EXPECT_DOUBLE_EQ(card.size.width, 375 - 96);
    EXPECT_NEAR(card.size.height, card.size.width / 1.6, 0.5);
    EXPECT_NEAR(card.midY(), 100 + 712 / 2.0, 0.5);
    EXPECT_EQ(loader()->label()->text(), "Loading data, please wait...");
    EXPECT_EQ(loader()->label()->numberOfLines(), 3);

    // The image is not there at once, so the run loop turns until it is, for ten seconds at most.
    // The assertion stops the test before the next line would dereference a null image.
    ASSERT_TRUE(RunLoop::main().runUntil([] { return loader()->imageView()->image() != nullptr; },
                                         std::chrono::seconds(10)));
    EXPECT_GT(loader()->imageView()->image()->images().size(), 1u) << "the animation arrives later";

    UserEvents::tap(*screen->zBaseNavigationBar()->subviews()[1]);
    advance(1);
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "the bar's back button still works";
}

TEST_F(Loader, OneLoaderWithoutCountingMovesBetweenScreensAndGoesWithOneHide) {
    auto first = std::make_shared<UIViewController>();
    showInNavigation(first);
    showHUD(*first);
    showHUD(*first);
    window->layoutIfNeeded();
    EXPECT_EQ(onScreen(*loader()), CGRect(0, 0, 375, 812)) << "no kit bar: the whole view";
    std::size_t loaders = 0;
    for (const auto& subview : first->view()->subviews()) {
        loaders += std::dynamic_pointer_cast<ZLoader>(subview) ? 1 : 0;
    }
    EXPECT_EQ(loaders, 1u);

    auto second = std::make_shared<UIViewController>();
    navigation->pushViewController(second, false);
    advance(1);
    showHUD(*second);
    EXPECT_EQ(loader()->superview(), second->view().get());

    // The loader now sits on `second`, yet hiding through `first` removes it: one hide undoes
    // three shows, whichever screen it names.
    hideHUD(*first);
    EXPECT_EQ(loader()->superview(), nullptr);
    EXPECT_TRUE(loader()->isHidden());
    EXPECT_FALSE(UIApplication::shared().isNetworkActivityIndicatorVisible());
    hideHUD(*second);
    EXPECT_EQ(loader()->superview(), nullptr) << "no harm without a loader on screen";
    EXPECT_FALSE(UIApplication::shared().isNetworkActivityIndicatorVisible());
}

TEST_F(Loader, TableScreenIsCoveredWithItsNavigationBarAndNeedsANavigationController) {
    auto table = std::make_shared<UITableViewController>();
    UIApplication::shared().setNetworkActivityIndicatorVisible(false);
    // `table` has no navigation controller yet, so the loader finds no container, but the
    // indicator cleared just above still comes on.
    showHUD(*table);
    EXPECT_EQ(loader()->superview(), nullptr) << "no container: nothing shown";
    EXPECT_TRUE(UIApplication::shared().isNetworkActivityIndicatorVisible()) << "as the caller set it";

    showInNavigation(table);
    showHUD(*table);
    window->layoutIfNeeded();
    // The loader goes into the navigation controller's view, not the table's, so it spans the full
    // 812 points.
    EXPECT_EQ(loader()->superview(), navigation->view().get());
    EXPECT_EQ(onScreen(*loader()), CGRect(0, 0, 375, 812));
}

}  // namespace
}  // namespace vyn
