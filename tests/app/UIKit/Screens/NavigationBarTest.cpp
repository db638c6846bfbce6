/*
 * Checks the navigation bar that addNavBar builds from a list of RUKNavBarItem values: its layout,
 * its labels, its button actions, the item table behind it and the look of the single buttons.
 * Most tests push a BarScreen over a plain host screen and read frames in the bar's own
 * coordinates. A tap runs through the data source, which either goes back or runs an action
 * installed with actionFor. The button and item table tests build their objects directly and need
 * no navigation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ScreenTest.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ZNavBarBackButton.hpp"
#include "UIKit/Buttons/ZNavBarRightButton.hpp"
#include "UIKit/Color/ZButtonBackgroundColor.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Color/ZIconColor.hpp"
#include "UIKit/Helper/RUKNavBarDataSource.hpp"
#include "UIKit/ViewController/NavBarInstallers.hpp"

namespace vyn {
namespace {

using Items = std::vector<RUKNavBarItem>;

// A screen that installs the standard bar with its items while it loads.
class BarScreen : public ZBaseViewController {
public:
    // The items are only stored here; the bar is built from them once the view loads.
    explicit BarScreen(Items items, bool gradient = false) : items_(std::move(items)), gradient_(gradient) {}
    void viewDidLoad() override {
        ZBaseViewController::viewDidLoad();
        bar = addNavBar<RUKNavBarDataSource>(*this, items_, gradient_);
    }
    // The override counts and does not call the base class, so a screen that still leaves after a
    // tap shows that going back does not depend on this hook.
    void triggerBackActionEvent() override { ++backEvents; }

    // Null until viewDidLoad has run, so a test must push the screen or call loadViewIfNeeded
    // before using it.
    std::shared_ptr<ZNavBar<RUKNavBarDataSource>> bar;
    int backEvents = 0;

private:
    Items items_;
    bool gradient_;
};

class NavigationBar : public test::ScreenTest {
protected:
    // `screen` pushed on a host screen, laid out.
    std::shared_ptr<BarScreen> pushed(std::shared_ptr<BarScreen> screen) {
        // Each call starts a new navigation controller with a host at its root. The pushed screen
        // is therefore the second of two, and a count of 1 afterwards means it went back.
        showInNavigation(std::make_shared<ZBaseViewController>());
        navigation->pushViewController(screen, false);
        advance(1);
        // Frames are read right after this returns, so layout is forced here.
        window->layoutIfNeeded();
        return screen;
    }
    static CGRect frameInBar(const std::shared_ptr<BarScreen>& screen, const UIView& view) {
        // The bar starts at the window's origin in these tests, so for a pushed screen the values
        // equal window coordinates.
        return view.convert(view.bounds(), screen->bar.get());
    }
};

TEST_F(NavigationBar, BarSitsUnderTheStatusBarWithBackAndListButtonsAroundTheTitle) {
    auto screen =
        pushed(std::make_shared<BarScreen>(Items{RUKNavBarItem::backDark, RUKNavBarItem::alertList}));
    auto& bar = *screen->bar;
    EXPECT_EQ(screen->zBaseNavigationBar(), screen->bar);
    EXPECT_EQ(bar.frame(), CGRect(0, 0, 375, 100)) << "56 plus the 44-point top safe area";
    EXPECT_EQ(frameInBar(screen, *bar.leftButtonsArray()[0]), CGRect(0, 44, 56, 56));
    const CGRect list = frameInBar(screen, *bar.rightButtonsArray()[0]);
    // The list button ends 16 points from the right edge, at 359, and 4 above the bar's bottom, at
    // 96. With a height of 40 it starts at 56.
    EXPECT_DOUBLE_EQ(list.maxX(), 375 - 16);
    EXPECT_DOUBLE_EQ(list.maxY(), 100 - 4);
    EXPECT_DOUBLE_EQ(list.size.height, 40);
    const CGRect title = frameInBar(screen, *bar.titleLabel());
    EXPECT_DOUBLE_EQ(title.minX(), 56);
    // The title takes what the buttons leave: from the back button's right edge at 56 to 16 points
    // before the list button.
    EXPECT_DOUBLE_EQ(title.maxX(), list.minX() - 16);
    // The title starts at 52 and the subtitle ends at 92, so the two labels share a band 40 points
    // high.
    EXPECT_DOUBLE_EQ(title.minY(), 44 + 8);
    EXPECT_DOUBLE_EQ(frameInBar(screen, *bar.subTitleLabel()).maxY(), 100 - 8);
}

TEST_F(NavigationBar, ButtonsLineUpFromTheEdgesAndTheTitleFillsTheRest) {
    auto empty = pushed(std::make_shared<BarScreen>(Items{}));
    EXPECT_TRUE(empty->bar->leftButtonsArray().empty());
    const CGRect title = frameInBar(empty, *empty->bar->titleLabel());
    // With no buttons the title keeps a 16-point margin on both sides, 343 points in all.
    EXPECT_DOUBLE_EQ(title.minX(), 16);
    EXPECT_DOUBLE_EQ(title.maxX(), 375 - 16);

    auto many = pushed(std::make_shared<BarScreen>(Items{RUKNavBarItem::backLight, RUKNavBarItem::settings,
                                                         RUKNavBarItem::intro, RUKNavBarItem::alertMap}));
    const auto& bar = *many->bar;
    const CGRect first = frameInBar(many, *bar.leftButtonsArray()[0]);
    EXPECT_EQ(first, CGRect(8, 60, 40, 40)) << "the light back button is inset 8";
    // The second left button starts at 8 + 40 + 16 = 64.
    EXPECT_DOUBLE_EQ(frameInBar(many, *bar.leftButtonsArray()[1]).minX(), first.maxX() + 16);
    // The right array runs from the screen edge inwards: index 0 is the outermost button, and
    // index 1 ends 16 points to its left.
    const CGRect rightmost = frameInBar(many, *bar.rightButtonsArray()[0]);
    EXPECT_DOUBLE_EQ(rightmost.maxX(), 375 - 16);
    EXPECT_DOUBLE_EQ(frameInBar(many, *bar.rightButtonsArray()[1]).maxX(), rightmost.minX() - 16);

    many->bar->removeAllButtons();
    // `bar` refers to the same object that was just emptied, so it shows the new state.
    EXPECT_TRUE(bar.leftButtonsArray().empty() && bar.rightButtonsArray().empty());
    EXPECT_EQ(bar.subviews().size(), 3u) << "header image, title and subtitle remain";
}

TEST_F(NavigationBar, LabelsShowWithTheFirstConfigAndTheGradientOnlyWithItsFlag) {
    // A new screen for each flag is needed because the labels are hidden only until the first
    // config call.
    for (bool gradient : {false, true}) {
        auto screen = pushed(std::make_shared<BarScreen>(Items{RUKNavBarItem::back}, gradient));
        auto& bar = *screen->bar;
        EXPECT_TRUE(bar.titleLabel()->isHidden());
        EXPECT_TRUE(bar.subTitleLabel()->isHidden());
        bar.config("Trips");
        EXPECT_FALSE(bar.titleLabel()->isHidden());
        EXPECT_FALSE(bar.subTitleLabel()->isHidden()) << "shown with the empty text";
        EXPECT_EQ(bar.titleLabel()->text(), "Trips");
        EXPECT_EQ(bar.titleLabel()->textColor(), ZColor::white());
        // Only the subtitle's colour follows the flag; the title is white in both rounds.
        EXPECT_EQ(bar.subTitleLabel()->textColor(),
                  gradient ? ZLabelColor::inverse() : ZColor::phantomgrey10());
        // The header image exists exactly when the flag is set, so one comparison covers both
        // rounds.
        EXPECT_EQ(bar.headerImage()->image() != nullptr, gradient);
    }
}

// With an empty subtitle either label may take the band's slack: the answer must be the same every time, not
// depend on where the views happen to lie in memory.
TEST_F(NavigationBar, ATitleWithoutSubtitleSitsAlikeOnEveryScreen) {
    // The set keeps one entry per distinct height. Heights are compared exactly, so even a tiny
    // difference on one of the twelve screens would make the size 2.
    std::set<CGFloat> titleHeights;
    for (int screenNumber = 0; screenNumber < 12; ++screenNumber) {
        auto screen = pushed(std::make_shared<BarScreen>(Items{RUKNavBarItem::back}));
        screen->bar->config("All Trips");
        window->layoutIfNeeded();
        titleHeights.insert(frameInBar(screen, *screen->bar->titleLabel()).size.height);
    }
    EXPECT_EQ(titleHeights.size(), 1u);
}

TEST_F(NavigationBar, WithoutAKeyWindowTheBarIsFiftySixHigh) {
    auto screen = std::make_shared<BarScreen>(Items{RUKNavBarItem::back});
    // Loading the view builds the bar without showing a window, so there is no top safe area to
    // add and the height stays 56 instead of 100.
    screen->loadViewIfNeeded();
    ASSERT_TRUE(myHeightConstraint(*screen->bar));
    EXPECT_EQ(myHeightConstraint(*screen->bar)->constant(), 56);
}

TEST_F(NavigationBar, BackItemsGoBackUnlessTheScreenInstalledItsOwnAction) {
    for (auto item :
         {RUKNavBarItem::back, RUKNavBarItem::backDark, RUKNavBarItem::backLight,
          RUKNavBarItem::backPresented, RUKNavBarItem::backPresentedDark, RUKNavBarItem::settings}) {
        // The items named for presented screens are also pushed here, and they pop the screen like
        // the others. The settings item counts as a back item too.
        auto screen = pushed(std::make_shared<BarScreen>(Items{item}));
        UserEvents::tap(*screen->bar->leftButtonsArray()[0]);
        advance(1);
        EXPECT_EQ(navigation->viewControllers().size(), 1u);
        EXPECT_EQ(screen->backEvents, 1);
    }

    auto screen =
        pushed(std::make_shared<BarScreen>(Items{RUKNavBarItem::backDark, RUKNavBarItem::settings}));
    std::vector<std::string> ran;
    // Back-like items share one action slot, so the second call replaces this closure and "first"
    // is never recorded. Both buttons then append "second".
    screen->bar->actionFor(RUKNavBarItem::backDark, [&] { ran.push_back("first"); });
    screen->bar->actionFor(RUKNavBarItem::settings, [&] { ran.push_back("second"); });
    for (const auto& button : screen->bar->leftButtonsArray()) {
        UserEvents::tap(*button);
    }
    advance(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "second"})) << "all back-like items share one action";
    EXPECT_EQ(navigation->viewControllers().size(), 2u) << "the action replaces going back";
    EXPECT_EQ(screen->backEvents, 0);
}

TEST_F(NavigationBar, PresentedScreenIsDismissedAndAGoneScreenIsLeftAlone) {
    showInNavigation(std::make_shared<ZBaseViewController>());
    auto screen = std::make_shared<BarScreen>(Items{RUKNavBarItem::backPresentedDark});
    navigation->topViewController()->present(screen, false);
    advance(1);
    // The screen was presented, not pushed, so the same kind of tap has to dismiss it. The host's
    // presentedViewController turning null shows that.
    UserEvents::tap(*screen->bar->leftButtonsArray()[0]);
    advance(1);
    EXPECT_EQ(navigation->topViewController()->presentedViewController(), nullptr);
    EXPECT_EQ(screen->backEvents, 1);

    auto orphan = std::make_shared<BarScreen>(Items{RUKNavBarItem::back});
    orphan->loadViewIfNeeded();
    // The data source and a button are held on their own so that they survive the screen, which is
    // released two lines below.
    auto dataSource = orphan->bar->dataSource();
    auto button = dataSource->button(RUKNavBarItem::back);
    orphan.reset();
    // The data source must not keep its screen alive: after the last outside reference is gone,
    // its presenter is empty.
    EXPECT_FALSE(dataSource->presenter());
    // This button was never shown in a window, so its action is sent directly instead of through a
    // tap.
    std::static_pointer_cast<UIControl>(button)->sendActions(UIControl::Event::touchUpInside);
    advance(1);
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "a gone screen's back button moves nothing";
    EXPECT_EQ(navigation->topViewController()->presentedViewController(), nullptr);
}

TEST_F(NavigationBar, ListButtonFlipsItsLabelAfterTheActionOnEveryTap) {
    auto screen =
        pushed(std::make_shared<BarScreen>(Items{RUKNavBarItem::backDark, RUKNavBarItem::alertList}));
    auto dataSource = screen->bar->dataSource();
    int listActions = 0;
    std::vector<bool> stateSeenByAction;
    // The closure records the state as it is while the action runs, which tells whether the flip
    // comes before or after it.
    screen->bar->actionFor(RUKNavBarItem::alertList, [&] {
        ++listActions;
        stateSeenByAction.push_back(dataSource->alertListState());
    });
    auto& list = *screen->bar->rightButtonsArray()[0];
    for (int tap = 0; tap < 3; ++tap) {
        UserEvents::tap(list);
    }
    EXPECT_EQ(listActions, 3);
    // The state starts true and flips after each action. The three taps see true, false and true,
    // and the third flip leaves it false, for which the label reads "Map view".
    EXPECT_EQ(stateSeenByAction, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(dataSource->alertListState());
    EXPECT_NE(list.attributedTitle(UIControl::State::normal)->string().find("Map view"), std::string::npos);

    // Asking for the item again makes another button and replaces the remembered one, while the
    // old button stays in the bar and still works.
    auto second = dataSource->button(RUKNavBarItem::alertList);
    EXPECT_EQ(dataSource->alertListButton(), second) << "only the newest list button is remembered";
    UserEvents::tap(list);
    // Two taps take the state from false to true and back to false, so the newest button ends on
    // "Map view" although it was never tapped.
    UserEvents::tap(list);
    EXPECT_NE(second->attributedTitle(UIControl::State::normal)->string().find("Map view"), std::string::npos)
        << "a tap on either flips the newest";
}

TEST_F(NavigationBar, ItemTableGivesSidesInsetsAndFreshLabels) {
    auto screen = std::make_shared<ZBaseViewController>();
    screen->loadViewIfNeeded();
    // The data source is used alone, without a bar, so the values below come straight from its
    // item table.
    RUKNavBarDataSource dataSource(*screen);
    for (auto item : {RUKNavBarItem::back, RUKNavBarItem::backDark, RUKNavBarItem::backLight,
                      RUKNavBarItem::backPresented, RUKNavBarItem::backPresentedDark, RUKNavBarItem::intro,
                      RUKNavBarItem::settings, RUKNavBarItem::alertMap, RUKNavBarItem::alertList}) {
        const bool right = item == RUKNavBarItem::intro || item == RUKNavBarItem::alertMap ||
                           item == RUKNavBarItem::alertList;
        EXPECT_EQ(dataSource.alignment(item),
                  right ? ZNavBarItemAlignment::right : ZNavBarItemAlignment::left);
        EXPECT_EQ(dataSource.leadingConstantForNavBarButton(item), item == RUKNavBarItem::backLight ? 8 : 0);
        EXPECT_EQ(dataSource.color(item), ZColor::clear());
    }
    // Two calls give two different labels, so a caller has to keep the one it received; asking
    // again does not return it.
    EXPECT_NE(dataSource.titleLabel(), dataSource.titleLabel());
}

TEST_F(NavigationBar, BackButtonLooksFollowTheirType) {
    struct Case {
        ZNavBarBackButtonType type;
        UIColor glyph;
        UIColor fill;
        CGFloat elevation;
        // The expected height constraint, or empty when the type must have none.
        std::optional<CGFloat> side;
    };
    const std::vector<Case> cases{
        {ZNavBarBackButtonType::light, ZIconColor::primary(), ZButtonBackgroundColor::inverse(), 2, 40},
        {ZNavBarBackButtonType::presentedLight, ZIconColor::inverse(), ZButtonBackgroundColor::clear(), 0,
         56},
        {ZNavBarBackButtonType::settings, ZIconColor::inverse(), ZButtonBackgroundColor::clear(), 0, 56},
        {ZNavBarBackButtonType::menu, ZIconColor::primary(), ZButtonBackgroundColor::clear(), 0,
         std::nullopt},
    };
    for (const auto& c : cases) {
        auto button = std::make_shared<ZNavBarBackButton>(c.type);
        EXPECT_EQ(button->titleColor(UIControl::State::normal), c.glyph);
        EXPECT_EQ(button->backgroundColor(), c.fill);
        EXPECT_EQ(button->shadowLayer()->elevation(), c.elevation);
        auto height = myHeightConstraint(*button);
        // A missing constraint becomes nullopt, so this single comparison checks both that a
        // constraint exists and what its constant is.
        EXPECT_EQ(height ? std::optional(height->constant()) : std::nullopt, c.side);
    }

    auto button = std::make_shared<ZNavBarBackButton>(ZNavBarBackButtonType::dark);
    button->setIconColor(ZColor::evergreen06());
    EXPECT_EQ(button->titleColor(UIControl::State::normal), ZColor::evergreen06());
    EXPECT_EQ(myHeightConstraint(*button)->constant(), 56);
    // Changing the type of an existing button must restyle all of it: the fill and elevation
    // change, and the height constraint found on it goes from 56 to 40.
    button->setType(ZNavBarBackButtonType::light);
    EXPECT_EQ(button->backgroundColor(), ZButtonBackgroundColor::inverse());
    EXPECT_EQ(button->shadowLayer()->elevation(), 2);
    EXPECT_EQ(myHeightConstraint(*button)->constant(), 40);
    // Raw numbers without a matching type give an empty optional instead of some default type.
    EXPECT_FALSE(backButtonTypeFromRaw(7));
    EXPECT_FALSE(rightButtonTypeFromRaw(2));
    EXPECT_EQ(rightButtonTypeFromRaw(1), ZNavBarRightButtonType::dark);
}

TEST_F(NavigationBar, RightButtonShowsGlyphSpaceAndTextInItsTypesColours) {
    auto dark = std::make_shared<ZNavBarRightButton>(ZNavBarRightButtonType::dark);
    EXPECT_FALSE(dark->attributedTitle(UIControl::State::normal)) << "no title until setData";
    dark->setData(ZIcon::location, "Map view");
    const auto title = *dark->attributedTitle(UIControl::State::normal);
    const std::string glyph = value(ZIcon::location);
    // The title is the icon's glyph, one space and the text.
    EXPECT_EQ(title.string(), glyph + " Map view");
    EXPECT_EQ(dark->backgroundColor(), ZButtonBackgroundColor::primary());
    EXPECT_EQ(dark->shadowLayer()->elevation(), 0);
    EXPECT_EQ(myHeightConstraint(*dark)->constant(), 40);

    auto light = std::make_shared<ZNavBarRightButton>(ZNavBarRightButtonType::light);
    light->setData(ZIcon::eyeOpen, "");
    // The separating space is dropped together with the text; a trailing one would make the
    // strings differ.
    EXPECT_EQ(light->attributedTitle(UIControl::State::normal)->string(), value(ZIcon::eyeOpen))
        << "an empty text leaves the glyph alone";
    EXPECT_EQ(light->shadowLayer()->elevation(), 2);
    EXPECT_EQ(light->backgroundColor(), ZButtonBackgroundColor::inverse());
}

TEST_F(NavigationBar, SnapshotShowsTheGradientAndTheWhiteBackArrow) {
    auto screen = pushed(std::make_shared<BarScreen>(Items{RUKNavBarItem::backDark}, true));
    screen->bar->config("Trip alerts", "Yesterday");
    const auto image = snapshot();
    // Both samples lie close to the top corners, where the gradient has almost reached its end
    // colours, within the tolerance of `near`.
    EXPECT_TRUE(near(image, {2, 2}, ZColor::phantomgrey10())) << "the gradient starts grey";
    EXPECT_TRUE(near(image, {372, 2}, ZColor::black())) << "and ends black";
    EXPECT_TRUE(near(image, {200, 150}, ZColor::white())) << "the content below is the white screen";
    int whiteInArrow = 0;
    // Row 72 is the middle of the button's square, which runs from 44 to 100. The scan covers x
    // from 16 to 39, and one white hit is enough, so the test does not depend on the arrow's exact
    // outline.
    for (int x = 16; x < 40; ++x) {
        whiteInArrow += near(image, {static_cast<CGFloat>(x), 72}, ZColor::white()) ? 1 : 0;
    }
    EXPECT_GT(whiteInArrow, 0) << "a white glyph in the back button's square";
}

}  // namespace
}  // namespace vyn
