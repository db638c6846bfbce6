/*
 * Tests the onboarding pages from a single page, through the generic carousel, to the whole flow
 * opened from a home screen. In the carousel and the flow the scroll offset is what decides the
 * page: rounded and limited to the existing pages, it marks the dot, and in the flow it also sets
 * the button's title. In the flow tests, open() presents the pages and tapTo() presses the proceed
 * button, each followed by advance(1) so that the resulting change has happened before state is
 * read. The login flag, the login screen maker and the simulated device are shared beyond one
 * test, so the fixture resets them.
 */
#include <memory>
#include <string>
#include <vector>

#include "LoginAndSignup/LoginInitializer.hpp"
#include "OnBoarding/OnBoardingInitializer.hpp"
#include "OnBoarding/OnBoardingVC.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Color/ZButtonBackgroundColor.hpp"
#include "UIKit/CustomView/OnboardingView/ZOnboardingView.hpp"
#include "UIKit/CustomView/ZPageControlView/ZPageControlView.hpp"
#include "UIKit/Helper/UIImageExtensions.hpp"
#include "UIKit/PageControl/ZPageControl.hpp"
#include "UIKit/PermissionController/RUKPermissionVC.hpp"
#include "UIKit/UICollectionView/ZCollectionView.hpp"
#include "app/UIKit/Overlays/OverlayTest.hpp"
#include "sim/SimulatedDevice.hpp"
#include "uikit/UIApplication.hpp"
#include "vyncore/VynCoreVYNStorage.hpp"

namespace vyn::test {
namespace {

// Which dot of a page control is marked; -1 for none.
int markedDot(const ZPageControl& control) {
    const auto& dots = control.pageDots();
    for (std::size_t index = 0; index < dots.size(); ++index) {
        // The mark is read from the dot's colour, so a change of the accent colour in the control
        // alone would make this return -1.
        if (dots[index]->backgroundColor() == ZButtonBackgroundColor::accent()) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

TEST_F(OverlayTest, OnboardingPageTitleSitsFortyEightBelowThePicture) {
    auto page = std::make_shared<ZOnboardingView>();
    screen->view()->addSubview(page);
    setSameLeadingTrailingConstraints(*page, *screen->view(), 0);
    setTopConstraint(*page, *screen->view(), 0);
    page->config(nullptr, "What is Driver Score?", "Better driving keeps our roads safe.");
    // Relies on the title being the page's second subview; the page is given no name for it here.
    const auto title = std::dynamic_pointer_cast<UIView>(page->subviews()[1]);
    // Without a picture the picture's area has no height, so only the gap of 48 remains above the
    // title.
    EXPECT_DOUBLE_EQ(frameInWindow(*title).origin.y, 48);
    page->config(imageWithColor(UIColor::black(), {100, 100}),
                 "A title much too long to fit on a single line of this page", "");
    // The square image takes up 200 points here, and the same gap of 48 follows.
    EXPECT_DOUBLE_EQ(frameInWindow(*title).origin.y, 248);
    const CGRect pageFrame = frameInWindow(*page);
    const CGRect titleFrame = frameInWindow(*title);
    EXPECT_DOUBLE_EQ(pageFrame.size.height, 248 + titleFrame.size.height + 8 + 12);  // one line, no subtitle
}

// A carousel source of three pages whose page changes are counted.
struct Pages : ZPageContolDataSource, ZPageContolDelegate {
    int numberOfItems(ZPageControlView&) override { return 3; }
    std::string pageControlViewImageNameFor(ZPageControlView&, int) override { return "no such image"; }
    std::string pageControlViewTitleFor(ZPageControlView&, int index) override {
        return "Title " + std::to_string(index);
    }
    std::string pageControlViewSubTitleFor(ZPageControlView&, int) override { return "Subtitle"; }
    void pageControlView(ZPageControlView&, int page) override { reported.push_back(page); }
    std::vector<int> reported;
};

TEST_F(OverlayTest, CarouselReportsEachPageChangeOnceAndKeepsWithinItsPages) {
    auto carousel = std::make_shared<ZPageControlView>();
    auto pages = std::make_shared<Pages>();
    carousel->setDataSource(pages);
    carousel->setDelegate(pages);
    // A carousel with no width yet scrolls without computing a page.
    carousel->reloadData();
    carousel->scrollViewDidScroll(*carousel->collectionView());
    screen->view()->addSubview(carousel);
    setConstraintEqualTo(*carousel, *screen->view(), 0);
    window->layoutIfNeeded();
    EXPECT_EQ(carousel->pageControl()->pageDots().size(), 3u);
    EXPECT_EQ(markedDot(*carousel->pageControl()), 0);
    // Showing the first page is not a change and must not be reported.
    EXPECT_TRUE(pages->reported.empty());

    auto& strip = *carousel->collectionView();
    // The page is the offset over the width of 375, rounded: 100 gives 0.27 and stays on page 0,
    // 187.5 gives 0.5 and already counts as page 1, and 200 and 375 are page 1 too. Three of the
    // four offsets land on page 1, yet only one report is due.
    for (const CGFloat offset : {100.0, 187.5, 200.0, 375.0}) {  // half a page already counts as the next
        strip.setContentOffset({offset, 0});
    }
    // 1.4 still rounds to 1, so nothing is added to the reports.
    strip.setContentOffset({375 * 1.4, 0});
    EXPECT_EQ(pages->reported, std::vector<int>{1});
    EXPECT_EQ(markedDot(*carousel->pageControl()), 1);
    // 3.2 would round to page 3, which does not exist, so the result is held at the last index, 2.
    strip.setContentOffset({375 * 3.2, 0});  // an overscroll past the last page
    EXPECT_EQ(pages->reported, (std::vector<int>{1, 2}));
    EXPECT_EQ(markedDot(*carousel->pageControl()), 2);

    // Drops the test's only reference to the source. The carousel does not keep it alive, so the
    // reload finds no source and shows no pages.
    pages.reset();
    carousel->reloadData();
    EXPECT_EQ(carousel->numberOfData(), 0);
    EXPECT_TRUE(carousel->pageControl()->pageDots().empty());
}

// A stand-in for the mobile-number login screen.
class LoginScreen : public UIViewController {};

class OnboardingFlowTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        // Starts from a fresh device, so permissions granted in an earlier test do not steer this
        // one.
        SimulatedDevice::shared().reset();
        // Replaces the login screen for the whole process, which lets the tests recognize it by
        // type.
        LoginInitializer::setLoginScreenMaker(
            [](std::shared_ptr<VynCoreVYNLoginVM>) { return std::make_shared<LoginScreen>(); });
        show(home);
    }
    void TearDown() override {
        // Undoes what outlives the fixture: the maker and the login flag would otherwise reach
        // later tests. The base class tears down last.
        LoginInitializer::setLoginScreenMaker(nullptr);
        VynCoreVYNStorage().setIsLoggedIn(false);
        OverlayTest::TearDown();
    }

    // Opens the flow from `home` and returns its first screen, or null when no navigation
    // controller was presented or its first screen is of another type. `flow` is set anew on each
    // call.
    std::shared_ptr<OnBoardingVC> open(bool onlyOnboarding) {
        OnBoardingInitializer::initiateLogin(*home, onlyOnboarding);
        advance(1);
        flow = std::dynamic_pointer_cast<UINavigationController>(home->presentedViewController());
        return flow ? std::dynamic_pointer_cast<OnBoardingVC>(flow->viewControllers().front()) : nullptr;
    }

    static std::string buttonTitle(const OnBoardingVC& screen) {
        return screen.proceedButton()->title(UIControl::State::normal).value_or("");
    }

    void tapTo(OnBoardingVC& screen, int taps) {
        for (int tap = 0; tap < taps; ++tap) {
            UserEvents::tap(*screen.proceedButton());
            // Lets the page change settle, so that the next tap acts on the page the last one led
            // to.
            advance(1);
        }
    }

    std::shared_ptr<UIViewController> home = std::make_shared<UIViewController>();
    std::shared_ptr<UINavigationController> flow;
};

TEST_F(OnboardingFlowTest, ButtonWalksThePagesAndSwipingBackTurnsItBack) {
    const auto onboarding = open(false);
    ASSERT_NE(onboarding, nullptr);
    EXPECT_EQ(flow->modalPresentationStyle(), UIViewController::ModalPresentationStyle::fullScreen);
    EXPECT_EQ(buttonTitle(*onboarding), "NEXT");
    EXPECT_EQ(markedDot(*onboarding->pageControl()), 0);
    EXPECT_EQ(onboarding->pageControl()->pageDots().size(), 3u);

    // Two taps go from page 0 to the last page, 2; a third would leave the pages.
    tapTo(*onboarding, 2);
    EXPECT_EQ(onboarding->viewModel()->selectedIndex(), 2);
    EXPECT_EQ(buttonTitle(*onboarding), "GET STARTED");
    EXPECT_EQ(markedDot(*onboarding->pageControl()), 2);

    const CGFloat width = onboarding->collectionView()->frame().size.width;
    // 1.6 widths round to page 2, so the title stays; 1.4 round to page 1 and turn it back to
    // NEXT.
    onboarding->collectionView()->setContentOffset({width * 1.6, 0});
    EXPECT_EQ(buttonTitle(*onboarding), "GET STARTED");
    onboarding->collectionView()->setContentOffset({width * 1.4, 0});
    EXPECT_EQ(buttonTitle(*onboarding), "NEXT");
    EXPECT_EQ(markedDot(*onboarding->pageControl()), 1);
    onboarding->collectionView()->setContentOffset({-width, 0});  // an overscroll before the first page
    EXPECT_EQ(onboarding->viewModel()->selectedIndex(), 0);
}

TEST_F(OnboardingFlowTest, RightToLeftCountsPagesFromTheRightHandEnd) {
    // Set before the flow opens, so that its views are built in this direction.
    UIApplication::shared().setUserInterfaceLayoutDirection(
        UIApplication::UserInterfaceLayoutDirection::rightToLeft);
    const auto onboarding = open(false);
    const CGFloat width = onboarding->collectionView()->frame().size.width;
    // With three pages the index runs backwards, as 2 less the offset in widths: two widths give
    // page 0 and no offset gives page 2.
    onboarding->collectionView()->setContentOffset({width * 2, 0});
    EXPECT_EQ(onboarding->viewModel()->selectedIndex(), 0);
    onboarding->collectionView()->setContentOffset({0, 0});
    EXPECT_EQ(onboarding->viewModel()->selectedIndex(), 2);
}

// Pages opened only to be seen again close for a logged-in user; otherwise the phone's location access
// decides, except that a logged-out user always goes on to log in (the permission screen would close back to
// a home screen that opens these pages again).
TEST_F(OnboardingFlowTest, LastPageLeadsOnByLocationAccessAndLoginState) {
    using Status = CLAuthorizationStatus;
    struct Case {
        bool onlyOnboarding;
        bool loggedIn;
        Status location;
        std::string expected;  // "login", "permission" or "closed"
    };
    // The first two rows close whatever the location access is. In the others a logged-out user
    // goes to login each time, while a logged-in user gets there only with authorizedWhenInUse;
    // even authorizedAlways leads to the permission screen.
    const std::vector<Case> cases = {
        {true, true, Status::notDetermined, "closed"},
        {true, true, Status::authorizedWhenInUse, "closed"},
        {true, false, Status::authorizedAlways, "login"},
        {false, true, Status::authorizedWhenInUse, "login"},
        {false, true, Status::authorizedAlways, "permission"},
        {false, true, Status::notDetermined, "permission"},
        {false, true, Status::denied, "permission"},
        {false, false, Status::authorizedWhenInUse, "login"},
        {false, false, Status::authorizedAlways, "login"},
        {false, false, Status::notDetermined, "login"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.onlyOnboarding) + std::to_string(c.loggedIn) +
                     std::to_string(static_cast<int>(c.location)));
        // The reset comes before the statuses are set, since it would wipe them.
        SimulatedDevice::shared().reset();
        SimulatedDevice::shared().location().setAuthorizationStatus(c.location);
        // Motion access is granted in each row, which leaves location as the only permission that
        // varies.
        SimulatedDevice::shared().motion().setAuthorizationStatus(CMAuthorizationStatus::authorized);
        VynCoreVYNStorage().setIsLoggedIn(c.loggedIn);
        const auto onboarding = open(c.onlyOnboarding);
        ASSERT_NE(onboarding, nullptr);
        // Two taps reach the last page and the third leads on from it.
        tapTo(*onboarding, 3);
        // `flow` is held by the fixture, so the controller can still be asked for its top screen
        // after it has been closed.
        const UIViewController* top = flow->topViewController();
        if (c.expected == "closed") {
            EXPECT_EQ(home->presentedViewController(), nullptr);
        } else {
            EXPECT_EQ(home->presentedViewController(), flow);
            // The next screen is pushed onto the same flow: the onboarding pages and one more.
            EXPECT_EQ(flow->viewControllers().size(), 2u);
            EXPECT_EQ(dynamic_cast<const LoginScreen*>(top) != nullptr, c.expected == "login");
            EXPECT_EQ(dynamic_cast<const RUKPermissionVC*>(top) != nullptr, c.expected == "permission");
            // Closes the flow so that the next row starts from a bare home screen.
            home->dismiss(false);
            advance(1);
        }
    }
}

TEST_F(OnboardingFlowTest, OpensOnlyAfterWhatTheScreenPresentsHasGone) {
    auto other = std::make_shared<UIViewController>();
    home->present(other, false);
    // A screen presents one other at a time, so the flow must wait until `other` is dismissed;
    // open() returning null would mean that it was never presented.
    const auto onboarding = open(true);
    ASSERT_NE(onboarding, nullptr);
    EXPECT_EQ(home->presentedViewController(), flow);
    EXPECT_EQ(other->presentingViewController(), nullptr);
}

TEST_F(OnboardingFlowTest, LoginClosesThePresentedFlow) {
    // Logged out, the third tap leads to login whatever the location access is.
    VynCoreVYNStorage().setIsLoggedIn(false);
    const auto onboarding = open(false);
    tapTo(*onboarding, 3);
    ASSERT_EQ(flow->viewControllers().size(), 2u);
    // Called with the login screen on top, this closes the whole presented flow and does not
    // merely go back to the pages.
    LoginInitializer::dismissLogin(*flow->topViewController());
    advance(1);
    EXPECT_EQ(home->presentedViewController(), nullptr);
}

}  // namespace
}  // namespace vyn::test
