/*
 * Scrolls real content under the two navigation bars that react to it and checks alphas,
 * constraints and drawn pixels. `pushed` puts a fresh screen on a navigation stack, `to` moves its
 * content offset, and the scroll view's delegate call carries the scroll on to the bar. `fadeOf`
 * and `collapseOf` then copy the bar's state into plain structs that the tests compare. The large
 * bar's layout depends on the path of offsets and not only on the last one, so the order of `to`
 * calls within a test matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "ScreenTest.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ZNavBarBackButton.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Color/ZIconColor.hpp"
#include "UIKit/Helper/RUKNavBarDataSource.hpp"
#include "UIKit/NavigationBar/ZLargeNavBarProtocol.hpp"
#include "UIKit/NavigationBar/ZTransparentNavBarProtocol.hpp"
#include "UIKit/ViewController/NavBarInstallers.hpp"
#include "uikit/UIScrollView.hpp"
#include "uikit/UIScrollViewDelegate.hpp"

namespace vyn {
namespace {

// Picks the owner protocol by exact type: the transparent bar gets its own, and any other `Bar`
// falls through to the large one. A third kind of bar would need its own branch here.
template <class Bar>
using OwnerProtocolOf = std::conditional_t<std::is_same_v<Bar, ZTransparentNavBar<RUKNavBarDataSource>>,
                                           ZTransparentNavBarProtocol<RUKNavBarDataSource>,
                                           ZLargeNavBarProtocol<RUKNavBarDataSource>>;

// A screen whose content scrolls under a bar of kind `Bar`; it forwards every scroll to the bar, and through
// the bar owner's protocol counts taps on its back item.
template <class Bar>
class ScrollingScreen : public ZBaseViewController, public UIScrollViewDelegate, public OwnerProtocolOf<Bar> {
public:
    using BarType = Bar;

    explicit ScrollingScreen(std::vector<RUKNavBarItem> items) : items_(std::move(items)) {}
    // The content is 1000 high in a 500 high view, so offsets from 0 to 500 are ordinary scrolling
    // and anything outside is a bounce. The bar is added after the scroll view so that it lies
    // over the content. `shared_from_this` requires the screen to be owned by a shared pointer
    // already, which `pushed` sees to with `make_shared`.
    void viewDidLoad() override {
        ZBaseViewController::viewDidLoad();
        scroll->setFrame(CGRect(0, 0, 375, 500));
        scroll->setContentSize({375, 1000});
        view()->addSubview(scroll);
        scroll->setDelegate(std::dynamic_pointer_cast<UIScrollViewDelegate>(shared_from_this()));
        if constexpr (std::is_same_v<Bar, ZTransparentNavBar<RUKNavBarDataSource>>) {
            bar = addTransparentNavBar<RUKNavBarDataSource>(*this, items_);
        } else {
            bar = addLargeNavBar<RUKNavBarDataSource>(*this, items_);
        }
    }
    // Dereferences `bar`, so no scroll may arrive before `viewDidLoad` has assigned it.
    void scrollViewDidScroll(UIScrollView& scrollView) override { bar->scrollViewDidScroll(scrollView); }
    std::shared_ptr<Bar> navBar() const override { return bar; }
    void handleItemActions() override {
        // The action holds a plain `this`, so it must not run after the screen is gone.
        bar->actionFor(RUKNavBarItem::back, [this] { ++backTaps; });
    }
    // Tests read the bar straight after this call, so they count on the delegate being told before
    // it returns.
    void to(CGFloat y) { scroll->setContentOffset({0, y}); }

    std::shared_ptr<UIScrollView> scroll = std::make_shared<UIScrollView>();
    std::shared_ptr<Bar> bar;
    int backTaps = 0;

private:
    std::vector<RUKNavBarItem> items_;
};

using TransparentScreen = ScrollingScreen<ZTransparentNavBar<RUKNavBarDataSource>>;
using LargeScreen = ScrollingScreen<ZLargeNavBar<RUKNavBarDataSource>>;

class ScrollingBars : public test::ScreenTest {
protected:
    // Pushes the screen above a plain root, so that going back would have somewhere to go. Each
    // call asks for a new navigation, and `advance(1)` gives the push time to finish before the
    // test touches the bar.
    template <class Screen>
    std::shared_ptr<Screen> pushed(std::vector<RUKNavBarItem> items) {
        showInNavigation(std::make_shared<ZBaseViewController>());
        auto screen = std::make_shared<Screen>(std::move(items));
        navigation->pushViewController(screen, false);
        advance(1);
        return screen;
    }
};

// `back` is optional, so a button without a colour would match neither the grey nor the white a
// test expects.
struct Fade {
    CGFloat alpha;
    CGFloat elevation;
    std::optional<UIColor> back;
};

// Needs at least one left button, and the last one must be a `ZNavBarBackButton`, because both
// `back()` and the cast result are used unchecked. A test with an empty bar therefore reads the
// labels directly.
Fade fadeOf(const TransparentScreen& screen) {
    const auto& bar = *screen.bar;
    auto back = std::dynamic_pointer_cast<ZNavBarBackButton>(bar.leftButtonsArray().back());
    return {bar.titleLabel()->alpha(), bar.shadowLayer()->elevation(),
            back->titleColor(UIControl::State::normal)};
}

// A screen that owns either bar hands it out and wires its items through the bar's owner protocol.
TEST_F(ScrollingBars, ScreensOwningEitherScrollingBarWireItsItemsThroughItsProtocol) {
    const auto expectWired = [](auto& screen) {
        // Binding to the protocol makes the calls below go through its virtual methods, as they
        // would for code that knows only the owner and not the screen.
        OwnerProtocolOf<typename std::decay_t<decltype(screen)>::BarType>& owner = screen;
        ASSERT_EQ(owner.navBar(), screen.bar);
        screen.bar->config("Trips", {});  // gives the large bar its height, down over its buttons
        owner.handleItemActions();
        auto& back = *owner.navBar()->leftButtonsArray().front();
        // The tap has to land on the button itself; a label or view lying over it would be
        // returned instead.
        ASSERT_EQ(UserEvents::tap(back), &back);
        // Gives a pop time to happen, so that the check of the top controller would notice one.
        advance(1);
        EXPECT_EQ(screen.backTaps, 1);
        EXPECT_EQ(screen.navigationController()->topViewController(), &screen)
            << "the action replaces going back";
    };
    expectWired(*pushed<TransparentScreen>({RUKNavBarItem::back}));
    expectWired(*pushed<LargeScreen>({RUKNavBarItem::back}));
}

TEST_F(ScrollingBars, TransparentBarFadesInBetween80And100AndBackWithTheArrowsOwnColour) {
    auto screen = pushed<TransparentScreen>({RUKNavBarItem::back});
    auto& bar = *screen->bar;
    EXPECT_EQ(bar.frame().size.height, 100);
    EXPECT_EQ(bar.headerImage()->alpha(), 0);
    const auto grey = std::optional(ZIconColor::primary());
    const auto white = std::optional(ZIconColor::inverse());
    bar.config("Welcome");
    EXPECT_EQ(fadeOf(*screen).back, grey) << "the arrow's own colour, never clear";

    struct Step {
        CGFloat y;
        Fade expected;
    };
    // Alpha is (y - 80) / 20 held between 0 and 1: 85 gives 0.25, 90 gives 0.5 and 95 gives 0.75.
    // The arrow is white as soon as alpha exceeds 0, while the shadow's elevation of 4 comes only
    // with full alpha. The last two offsets are bounces, one above the top and one past the
    // maximum of 500, so both must leave the state reached at 80. If 900 were taken as a scroll,
    // alpha would be 1.
    const std::vector<Step> steps{
        {50, {0, 0, grey}},    {120, {1, 4, white}},   {300, {1, 4, white}},   {200, {1, 4, white}},
        {90, {0.5, 0, white}}, {85, {0.25, 0, white}}, {95, {0.75, 0, white}}, {80, {0, 0, grey}},
        {-20, {0, 0, grey}},   {900, {0, 0, grey}},
    };
    for (const auto& step : steps) {
        screen->to(step.y);
        const Fade fade = fadeOf(*screen);
        EXPECT_DOUBLE_EQ(fade.alpha, step.expected.alpha) << step.y;
        EXPECT_EQ(fade.elevation, step.expected.elevation) << step.y;
        EXPECT_EQ(fade.back, step.expected.back) << step.y;
        EXPECT_DOUBLE_EQ(bar.subTitleLabel()->alpha(), fade.alpha);
    }
    EXPECT_EQ(bar.lastContentOffset(), 80) << "bounces are not remembered";

    // Counted relative to the current number, because the steps above have already caused updates.
    const int updates = screen->statusBarAppearanceUpdateCount();
    screen->to(80);
    EXPECT_EQ(screen->statusBarAppearanceUpdateCount(), updates + 1) << "the same offset still refreshes";
    screen->to(-5);
    EXPECT_EQ(screen->statusBarAppearanceUpdateCount(), updates + 1) << "a bounce does not";
}

TEST_F(ScrollingBars, OnlyTheLastLeftButtonIsRecolouredAndAnEmptyBarFadesAlone) {
    auto screen = pushed<TransparentScreen>({RUKNavBarItem::back, RUKNavBarItem::backPresented});
    auto& bar = *screen->bar;
    // With two left buttons, index 1 is the last one, which is the button the bar recolours.
    auto first = std::dynamic_pointer_cast<ZNavBarBackButton>(bar.leftButtonsArray()[0]);
    auto last = std::dynamic_pointer_cast<ZNavBarBackButton>(bar.leftButtonsArray()[1]);
    screen->to(150);
    EXPECT_EQ(first->titleColor(UIControl::State::normal), ZIconColor::primary());
    EXPECT_EQ(last->titleColor(UIControl::State::normal), ZIconColor::inverse())
        << "the last left button is the back button";

    auto empty = pushed<TransparentScreen>({});
    empty->to(150);
    EXPECT_EQ(empty->bar->titleLabel()->alpha(), 1);
    // Without a button the title starts at 16 and not at 56, the width of the arrow's square.
    const CGRect title = empty->bar->titleLabel()->frame();
    EXPECT_DOUBLE_EQ(title.minX(), 16);
}

TEST_F(ScrollingBars, TransparentBarDrawsOnlyItsArrowOverTheContentUntilItFadesIn) {
    auto screen = pushed<TransparentScreen>({RUKNavBarItem::back});
    const UIColor content = ZColor::evergreen06();
    screen->scroll->setBackgroundColor(content);
    screen->bar->config("Welcome", "Drive safely");
    // The bar is 100 high: 44 for the status bar and a 56 high row below it. The arrow fills the
    // first 56 by 56 square of that row, and the texts start to its right.
    const CGRect arrow(0, 44, 56, 56);
    const CGRect texts(56, 52, 200, 40);

    // The content has a colour of its own, so a pixel matching it shows that the bar draws nothing
    // there, and white or grey pixels can only come from the bar's parts.
    auto image = snapshot();
    EXPECT_TRUE(near(image, {200, 20}, content)) << "no gradient over the status bar";
    EXPECT_TRUE(near(image, {300, 90}, content)) << "nor over the bar's own row";
    EXPECT_EQ(countNear(image, texts, ZColor::white()), 0) << "title and subtitle invisible";
    EXPECT_GT(countNear(image, arrow, ZIconColor::primary()), 0) << "the arrow in its own grey, not clear";

    screen->to(120);
    // A snapshot is a picture of one moment, so a new one is needed after each scroll.
    image = snapshot();
    EXPECT_TRUE(near(image, {2, 2}, ZColor::phantomgrey10())) << "the gradient starts grey";
    EXPECT_TRUE(near(image, {372, 98}, ZColor::black())) << "and ends black";
    EXPECT_GT(countNear(image, texts, ZColor::white()), 0) << "the white title has faded in";
    EXPECT_GT(countNear(image, arrow, ZColor::white()), 0) << "and the arrow turned white";
    EXPECT_TRUE(near(image, {200, 300}, content)) << "the content below the bar is untouched";

    screen->to(50);
    image = snapshot();
    EXPECT_TRUE(near(image, {200, 20}, content)) << "faded out again";
    EXPECT_EQ(countNear(image, arrow, ZColor::white()), 0);
    EXPECT_GT(countNear(image, arrow, ZIconColor::primary()), 0) << "the arrow's own grey is back";
}

struct Collapse {
    CGFloat titleTop;
    CGFloat titleLeading;
    CGFloat height;
    CGFloat gap;
    CGFloat fontSize;
};

// Reads the constraint constants rather than frames, so no layout pass is needed after a scroll. A
// height of -1 stands for a bar that has no height constraint, which is the case until `config` is
// called. `gap` is the constant of the subtitle's top constraint.
Collapse collapseOf(const LargeScreen& screen) {
    const auto& bar = *screen.bar;
    return {myTopConstraint(*bar.titleLabel())->constant(),
            myLeadingConstraint(*bar.titleLabel())->constant(),
            myHeightConstraint(bar) ? myHeightConstraint(bar)->constant() : -1,
            myTopConstraint(*bar.subTitleLabel())->constant(), bar.titleLabel()->font().pointSize()};
}

// The values are reached through several scroll steps whose fractions may add up to tiny rounding
// errors, hence a tolerance and not equality.
void expectNear(const Collapse& actual, const Collapse& expected) {
    EXPECT_NEAR(actual.titleTop, expected.titleTop, 1e-9);
    EXPECT_NEAR(actual.titleLeading, expected.titleLeading, 1e-9);
    EXPECT_NEAR(actual.height, expected.height, 1e-9);
    EXPECT_NEAR(actual.gap, expected.gap, 1e-9);
    EXPECT_NEAR(actual.fontSize, expected.fontSize, 1e-9);
}

TEST_F(ScrollingBars, LargeTitleCollapsesOverAHundredPointsAndExpandsBack) {
    auto screen = pushed<LargeScreen>({RUKNavBarItem::back});
    EXPECT_FALSE(myHeightConstraint(*screen->bar)) << "no height before config";
    screen->bar->config("Settings", "Vehicle and places");
    const CGFloat s = 44;
    EXPECT_EQ(collapseOf(*screen).height, s + 116);
    EXPECT_EQ(screen->bar->shadowLayer()->elevation(), 4);

    // Four steps of 25 cover the 100 points of the collapse. Over them the title rises by 48 and
    // moves right by 40 to clear the button, the bar loses 60 of its height, the gap closes from 4
    // to 0 and the font shrinks from 18 to 16.
    for (CGFloat y = 25; y <= 100; y += 25) {
        screen->to(y);
    }
    expectNear(collapseOf(*screen), {s + 8, 56, s + 56, 0, 16});

    // Starts at 75 because the offset is already 100. Going back by the same steps must restore
    // every starting value.
    for (CGFloat y = 75; y >= 0; y -= 25) {
        screen->to(y);
    }
    expectNear(collapseOf(*screen), {s + 56, 16, s + 116, 4, 18});
}

TEST_F(ScrollingBars, LargeBarNeverDropsBelowTheStandardHeight) {
    auto screen = pushed<LargeScreen>({RUKNavBarItem::back});
    screen->bar->config("Settings", std::nullopt);
    EXPECT_EQ(collapseOf(*screen).height, 44 + 96);
    EXPECT_TRUE(screen->bar->subTitleLabel()->isHidden());
    // Halfway through, the leading constant is midway between 16 and 56, which is 36, and the
    // height is midway between 96 and 56, which is 76.
    screen->to(50);
    const Collapse half = collapseOf(*screen);
    EXPECT_NEAR(half.titleTop, 44 + 36, 1e-9);
    EXPECT_NEAR(half.titleLeading, 36, 1e-9);
    EXPECT_NEAR(half.height, 44 + 76, 1e-9);
    EXPECT_NEAR(half.fontSize, 18, 1e-9) << "no size change without a subtitle";

    // One move of 450 points. The title's constant follows it below 0, while the height stops at
    // the status bar's 44 plus 56.
    screen->to(500);
    const Collapse jumped = collapseOf(*screen);
    EXPECT_LT(jumped.titleTop, 0) << "a large jump carries the title past its limit";
    EXPECT_EQ(jumped.height, 44 + 56) << "but never the bar below the standard height";
    // This is offset 500 again, so the content has not moved; the next two calls scroll back but
    // stay above 150.
    screen->to(600 - 100);
    screen->to(400);
    screen->to(200);
    EXPECT_EQ(collapseOf(*screen).height, 44 + 56) << "shrinking above 150 expands nothing";

    auto fresh = pushed<LargeScreen>({});
    fresh->bar->config(std::nullopt, std::nullopt);
    EXPECT_EQ(collapseOf(*fresh).height, 44 + 56) << "neither text: the standard height, not 0";
}

TEST_F(ScrollingBars, LargeBarDrawsItsTitleUnderTheButtonsAndKeepsTheStandardHeightCollapsed) {
    auto screen = pushed<LargeScreen>({RUKNavBarItem::backDark, RUKNavBarItem::intro});
    screen->bar->config("Settings", "Vehicle and places");
    // The title begins at 100, where the button row ends (44 + 56), and the subtitle sits just
    // below it. Both start 16 from the left.
    const CGRect title(16, 100, 150, 22);
    const CGRect subtitle(16, 124, 200, 20);

    // With both texts the bar is 44 + 116 = 160 high, so a pixel at 158 still belongs to it and
    // one at 200 to the white screen.
    auto image = snapshot();
    EXPECT_TRUE(near(image, {2, 2}, ZColor::phantomgrey10())) << "the gradient starts grey";
    EXPECT_TRUE(near(image, {372, 158}, ZColor::black())) << "and fills all 160 points";
    EXPECT_TRUE(near(image, {200, 200}, ZColor::white())) << "the screen starts below it";
    EXPECT_GT(countNear(image, title, ZColor::white()), 0) << "the white title below the button row";
    EXPECT_GT(countNear(image, subtitle, ZColor::white()), 0) << "and the subtitle under it";
    EXPECT_EQ(countNear(image, CGRect(0, 100, 15, 44), ZColor::white()), 0) << "texts start 16 in";
    EXPECT_EQ(countNear(image, CGRect(60, 44, 150, 56), ZColor::white()), 0)
        << "nothing white between the back arrow and the intro button";
    EXPECT_GT(countNear(image, CGRect(0, 44, 56, 56), ZColor::white()), 0) << "the white arrow on top";

    // The jump leaves the bar 100 high: 98 is just inside it, while 140 and the strip from 110 to
    // 160 lie below.
    screen->to(500);
    image = snapshot();
    EXPECT_TRUE(near(image, {372, 98}, ZColor::black())) << "collapsed, the bar is still 100 points high";
    EXPECT_TRUE(near(image, {200, 140}, ZColor::white())) << "and no more";
    EXPECT_EQ(countNear(image, CGRect(0, 110, 375, 50), ZColor::black()), 0) << "nothing of it lower down";
}

}  // namespace
}  // namespace vyn
