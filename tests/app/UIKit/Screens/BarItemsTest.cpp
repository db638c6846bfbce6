// The button each bar item makes, and what tapping the right-hand items does.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScreenTest.hpp"
#include "UIKit/Buttons/ZNavBarBackButton.hpp"
#include "UIKit/Buttons/ZNavBarRightButton.hpp"
#include "UIKit/Helper/RUKNavBarDataSource.hpp"
#include "UIKit/ViewController/ZBaseViewController.hpp"

namespace vyn {
namespace {

// Looks at the attributed title first, then the plain one, and falls back to an empty string, so
// buttons styled either way can be compared as plain text.
std::string titleOf(const UIButton& button) {
    const auto title = button.attributedTitle(UIControl::State::normal);
    return title ? title->string() : button.title(UIControl::State::normal).value_or("");
}

// A row fills one of the two optionals. The test branches on backType and otherwise dereferences
// rightTitle without checking it, so a new row must set at least one of them.
struct BarItemCase {
    RUKNavBarItem item;
    // A back-like item: the look of a back button of this type.
    std::optional<ZNavBarBackButtonType> backType;
    // A right-hand item: its glyph and text.
    std::optional<std::pair<ZIcon, const char*>> rightTitle;
};

class BarItems : public test::ScreenTest {};

TEST_F(BarItems, EachItemMakesItsOwnButton) {
    // Item and type names do not match one to one: backPresentedDark is expected to look like the
    // presentedLight type. A new back-like item needs a row with the type whose look it takes.
    const BarItemCase cases[] = {
        {RUKNavBarItem::back, ZNavBarBackButtonType::normal, std::nullopt},
        {RUKNavBarItem::backDark, ZNavBarBackButtonType::dark, std::nullopt},
        {RUKNavBarItem::backLight, ZNavBarBackButtonType::light, std::nullopt},
        {RUKNavBarItem::backPresented, ZNavBarBackButtonType::presented, std::nullopt},
        {RUKNavBarItem::backPresentedDark, ZNavBarBackButtonType::presentedLight, std::nullopt},
        {RUKNavBarItem::settings, ZNavBarBackButtonType::settings, std::nullopt},
        {RUKNavBarItem::intro, std::nullopt, std::pair{ZIcon::eyeOpen, "Intro"}},
        {RUKNavBarItem::alertMap, std::nullopt, std::pair{ZIcon::location, "Map view"}},
        {RUKNavBarItem::alertList, std::nullopt, std::pair{ZIcon::table, "List view"}},
    };
    auto screen = std::make_shared<ZBaseViewController>();
    screen->loadViewIfNeeded();
    RUKNavBarDataSource dataSource(*screen);
    for (const auto& c : cases) {
        // Adds the item's number to a failure message, which would otherwise not tell which row of
        // the table failed.
        SCOPED_TRACE(static_cast<int>(c.item));
        const auto button = dataSource.button(c.item);
        ASSERT_TRUE(button);
        if (c.backType) {
            // The cast pins the concrete class. The look is then compared with a freshly built
            // button of the expected type, so a change of glyph or colour in that type needs no
            // edit here.
            const auto back = std::dynamic_pointer_cast<ZNavBarBackButton>(button);
            ASSERT_TRUE(back);
            const ZNavBarBackButton expected(*c.backType);
            EXPECT_EQ(titleOf(*back), titleOf(expected)) << "the type's glyph";
            EXPECT_EQ(back->titleColor(UIControl::State::normal),
                      expected.titleColor(UIControl::State::normal));
            EXPECT_EQ(back->backgroundColor(), expected.backgroundColor());
        } else {
            ASSERT_TRUE(std::dynamic_pointer_cast<ZNavBarRightButton>(button));
            // The expected title is the icon's glyph, one space and the text, so the map item
            // reads as the location glyph followed by " Map view".
            EXPECT_EQ(titleOf(*button), std::string(value(c.rightTitle->first)) + " " + c.rightTitle->second);
        }
    }
}

// The buttons are tapped as the bar would pass the tap on, without a bar around them.
TEST_F(BarItems, IntroAndMapRunTheirOwnActionsAndNothingWithoutOne) {
    auto screen = std::make_shared<ZBaseViewController>();
    showInNavigation(screen);
    RUKNavBarDataSource dataSource(*screen);
    const auto intro = dataSource.button(RUKNavBarItem::intro);
    const auto map = dataSource.button(RUKNavBarItem::alertMap);
    // Both buttons are tapped before an action is registered, which covers the empty case first.
    intro->sendActions(UIControl::Event::touchUpInside);
    map->sendActions(UIControl::Event::touchUpInside);
    // Gives a wrongly started pop or presentation time to take effect before the stack is
    // inspected.
    advance(1);
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "no action: neither goes back";
    EXPECT_EQ(screen->presentedViewController(), nullptr);

    std::vector<std::string> ran;
    // The buttons already exist at this point, so the taps below also prove that an action set
    // later reaches a button made earlier.
    dataSource.updateAction(RUKNavBarItem::intro, [&] { ran.push_back("intro"); });
    dataSource.updateAction(RUKNavBarItem::alertMap, [&] { ran.push_back("map"); });
    intro->sendActions(UIControl::Event::touchUpInside);
    map->sendActions(UIControl::Event::touchUpInside);
    // The second tap on the map item shows that its action can run repeatedly and that the title
    // stays the same afterwards.
    map->sendActions(UIControl::Event::touchUpInside);
    advance(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"intro", "map", "map"}));
    EXPECT_EQ(titleOf(*map), std::string(value(ZIcon::location)) + " Map view") << "the map item never flips";
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

}  // namespace
}  // namespace vyn
