/*
 * Pins down the colour helpers: parsing of hex strings, the palette and the roles built on it, the
 * choice of a contrasting colour, and gradient layers. The tests share no state and need no
 * window. Most compare whole colours for equality, with expected values built from 0 to 255
 * components through rgb or taken from another palette entry.
 */
#include <gtest/gtest.h>

#include "UIKit/Color/UIColorExtensions.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Color/ZGradient.hpp"
#include "UIKit/Color/ZLabelColor.hpp"

namespace vyn {
namespace {

// Opaque colour from components of 0 to 255.
UIColor rgb(int r, int g, int b) {
    return UIColor(r / 255.0, g / 255.0, b / 255.0, 1);
}

TEST(HexColour, ReadsOneNumberWhoseLow24BitsAreTheColour) {
    struct Case {
        const char* text;
        UIColor expected;
    };
    // Parsing stops at the first character that is not a hex digit, and short forms are not
    // expanded: "#FFF" is 0x000FFF, and "#10A3G0" is read as 0x10A3. Eight digits lose their top
    // byte. "#123456789" is too large and ends up all ones, so it gives white rather than
    // 0x456789. Text without digits gives black.
    const Case cases[] = {
        {"#10A310", rgb(0x10, 0xA3, 0x10)},
        {"10A310", rgb(0x10, 0xA3, 0x10)},
        {"  #10a310\n", rgb(0x10, 0xA3, 0x10)},
        {"0x10A310", rgb(0x10, 0xA3, 0x10)},
        {"#FFF", rgb(0x00, 0x0F, 0xFF)},
        {"#10A310FF", rgb(0xA3, 0x10, 0xFF)},
        {"#10A3G0", rgb(0x00, 0x10, 0xA3)},
        {"#123456789", rgb(0xFF, 0xFF, 0xFF)},
        {"", rgb(0, 0, 0)},
        {"#", rgb(0, 0, 0)},
        {"zz", rgb(0, 0, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(colorWithHexString(c.text), c.expected) << '"' << c.text << '"';
    }
    EXPECT_EQ(colorWithHexString("#10A310"), ZColor::evergreen06());
}

TEST(ColourTokens, RolesFollowThePaletteWithTheirAlpha) {
    EXPECT_EQ(ZColor::custom("#E02D2D", 0.5), ZColor::firered06().withAlphaComponent(0.5));
    EXPECT_EQ(ZColor::custom("#E02D2D", 1), ZColor::firered06());
    EXPECT_EQ(ZBackgroundColor::map(), ZColor::midnightblue06().withAlphaComponent(0.1));
    EXPECT_EQ(ZBackgroundColor::overlay(), ZColor::phantomgrey10().withAlphaComponent(0.87));
    EXPECT_EQ(ZColor::purple(), ZColor::midnightblue06());
    EXPECT_EQ(ZColor::phantomgrey01(), UIColor(245 / 255.0, 1));
    EXPECT_EQ(ZLabelColor::primary(), rgb(0x1F, 0x1F, 0x1F));
    EXPECT_EQ(colorWithComponents(16, 163, 16), ZColor::evergreen06());
}

TEST(Luminance, ChoosesContrastingColourAndStatusBarStyle) {
    struct Case {
        UIColor color;
        UIStatusBarStyle style;
    };
    // Channels do not weigh the same: pure green counts as light while pure red counts as dark.
    // Mid grey falls on the dark side.
    const Case cases[] = {
        {UIColor::white(), UIStatusBarStyle::defaultStyle},
        {UIColor::black(), UIStatusBarStyle::lightContent},
        {UIColor(1, 0, 0), UIStatusBarStyle::lightContent},
        {UIColor(0, 1, 0), UIStatusBarStyle::defaultStyle},
        {UIColor(0.5, 0.5, 0.5), UIStatusBarStyle::lightContent},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(complementaryStatusBarStyle(c.color), c.style);
    }
    EXPECT_EQ(complementaryColor(UIColor(1, 1, 0)), UIColor::black());
    EXPECT_EQ(complementaryColor(UIColor(0.5, 0.5, 0.5)), UIColor::white());
}

TEST(Gradients, NamedTypesRunLeftToRightAndAddedOnesSitLowest) {
    auto shimmer = ZGradient::getGradientLayer(ZGradientType::shimmer);
    ASSERT_EQ(shimmer->colors().size(), 3u);
    // The shimmer starts and ends in the same colour, with the lighter token between them.
    EXPECT_EQ(shimmer->colors()[0], shimmer->colors()[2]);
    EXPECT_EQ(shimmer->colors()[1], ZColor::phantomgrey01().cgColor());
    EXPECT_EQ(shimmer->startPoint(), (CGPoint{0, 0.5}));
    EXPECT_EQ(shimmer->endPoint(), (CGPoint{1, 0.5}));
    EXPECT_EQ(zGradientTypeFromRaw(3), ZGradientType::warning);
    // Raw values on either side of the known range give an empty result instead of a default type.
    EXPECT_FALSE(zGradientTypeFromRaw(0));
    EXPECT_FALSE(zGradientTypeFromRaw(4));

    auto view = std::make_shared<UIView>(CGRect(0, 0, 100, 40));
    addGradient(*view, UIColor::red(), UIColor::blue());
    auto added = std::dynamic_pointer_cast<CAGradientLayer>(view->layer()->sublayers().at(0));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->frame(), CGRect(0, 0, 100, 40));
    EXPECT_EQ(added->locations(), (std::vector<double>{0, 1}));
    // Starts at the middle of the top edge, unlike the named type above, which starts at the
    // middle of the left edge.
    EXPECT_EQ(added->startPoint(), (CGPoint{0.5, 0}));
    addGradient(*view, ZGradientType::grey);
    // Each new gradient goes in at index 0, below the layers already there, so the earlier one
    // moves up to index 1.
    EXPECT_NE(view->layer()->sublayers().at(0), added);
    EXPECT_EQ(view->layer()->sublayers().at(1), added);
}

}  // namespace
}  // namespace vyn
