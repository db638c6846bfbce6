/*
 * Checks how labels turn plain text into attributed text, and at which moment a changed setting
 * becomes visible. Most tests set a text, change one property, look at the attributes, then set
 * the text again to see what has been kept, reset or newly applied. The combineString tests build
 * one string from several styled pieces and probe it by character location. The icon label tests
 * add layout, because the glyph size also sets the size of the view.
 */
#include <gtest/gtest.h>

#include "UIKit/Color/ZIconColor.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Fonts/ZFont.hpp"
#include "UIKit/Labels/AttributedStringExtensions.hpp"
#include "UIKit/Labels/ZAttributedLabel.hpp"
#include "UIKit/Labels/ZIconLabel.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "app/UIKit/Controls/ControlsTest.hpp"
#include "uikit/NSParagraphStyle.hpp"
#include "uikit/UIApplication.hpp"

namespace vyn {
namespace {

using Keys = NSAttributedString::Keys;
using Direction = UIApplication::UserInterfaceLayoutDirection;

// Gives null where the character carries no colour, which the repeated-text test relies on;
// callers that dereference the result expect a colour to be there.
const UIColor* colorAt(const NSAttributedString& text, std::size_t location) {
    return text.attribute<UIColor>(Keys::foregroundColor, location);
}

// An absent attribute becomes an empty optional, so comparing the result with a number fails
// cleanly instead of reading through a null pointer.
std::optional<double> labelNumberAt(const NSAttributedString& text, const std::string& key,
                                    std::size_t location) {
    const AnyValue* value = text.attribute(key, location);
    return value ? value->numberValue() : std::nullopt;
}

using LabelTest = test::ControlsTest;

TEST_F(LabelTest, EachStyleStylesTheWholeTextWithItsFontKernAndLineHeight) {
    struct Case {
        ZFontType type;
        const char* shown;
        double kern;
        CGFloat lineHeight;
    };
    // The same input goes through each style; title2 and overline are expected to show it in
    // capitals, the other two as typed.
    for (const Case& c :
         {Case{ZFontType::body1, "Trip score", 0.2, 24}, Case{ZFontType::title2, "TRIP SCORE", 1.2, 20},
          Case{ZFontType::overline, "TRIP SCORE", 2, 16}, Case{ZFontType::caption, "Trip score", 0.4, 16}}) {
        SCOPED_TRACE(c.shown);
        ZLabel label(c.type);
        label.setText("Trip score");
        const auto& text = *label.attributedText();
        EXPECT_EQ(text.string(), c.shown);
        // With a single run, the checks at location 0 hold for the whole text, and location 9 is
        // the last of the ten characters.
        ASSERT_EQ(text.runs().size(), 1u);  // every attribute covers every character
        EXPECT_EQ(*text.attribute<UIFont>(Keys::font, 0), ZFont::getFontProperties(c.type).font);
        EXPECT_NEAR(*labelNumberAt(text, Keys::kern, 0), c.kern, 1e-9);
        EXPECT_EQ(text.attribute<NSParagraphStyle>(Keys::paragraphStyle, 0)->minimumLineHeight, c.lineHeight);
        EXPECT_EQ(*colorAt(text, 9), ZLabelColor::primary());
        EXPECT_EQ(text.attribute(Keys::strikethroughStyle, 0), nullptr);
    }
}

TEST_F(LabelTest, NoTextShowsTheEmptyTextStillColouredAndAligned) {
    ZLabel label(ZFontType::body2, ZLabelColor::accent(), ZAlignment::right);
    label.setText(std::nullopt);
    // An empty string has no character to carry attributes, so colour and alignment are read from
    // the label itself.
    EXPECT_EQ(label.attributedText()->string(), "");
    EXPECT_EQ(label.textColor(), ZLabelColor::accent());
    EXPECT_EQ(label.textAlignment(), NSTextAlignment::right);
}

TEST_F(LabelTest, ColourAppliesAtOnceAndStaysWhileConfigWaitsForTheNextText) {
    ZLabel label(ZFontType::body1);
    label.setText("Lifetime");
    label.setTextColor(ZLabelColor::error());
    EXPECT_EQ(*colorAt(*label.attributedText(), 0), ZLabelColor::error());
    // Setting the text again rebuilds its attributes, which shows that the label stores the new
    // colour and does not merely paint it on the current text.
    label.setText("Lifetime");
    EXPECT_EQ(*colorAt(*label.attributedText(), 0), ZLabelColor::error());

    // Config takes effect in two steps. The font of the current text changes at once, while
    // colour, kern, line height and alignment keep their old values: error colour, 0.2 and 24 from
    // body1, not centred. The setText further down brings in the rest, with the line height going
    // from 24 to 32.
    label.config(ZFontType::h5, ZLabelColor::accent(), ZAlignment::center);
    const auto& switched = *label.attributedText();
    EXPECT_EQ(*switched.attribute<UIFont>(Keys::font, 0), ZFont::getFontProperties(ZFontType::h5).font);
    EXPECT_EQ(*colorAt(switched, 0), ZLabelColor::error());
    EXPECT_NEAR(*labelNumberAt(switched, Keys::kern, 0), 0.2, 1e-9);
    EXPECT_EQ(switched.attribute<NSParagraphStyle>(Keys::paragraphStyle, 0)->minimumLineHeight, 24);
    EXPECT_NE(label.textAlignment(), NSTextAlignment::center);

    // From here the attributed text is fetched anew for each check, since the reference taken
    // above belongs to the state before this call.
    label.setText("Lifetime");
    EXPECT_EQ(*colorAt(*label.attributedText(), 0), ZLabelColor::accent());
    EXPECT_EQ(label.attributedText()->attribute<NSParagraphStyle>(Keys::paragraphStyle, 0)->minimumLineHeight,
              32);
    EXPECT_EQ(label.textAlignment(), NSTextAlignment::center);
}

TEST_F(LabelTest, FontSizeChangeLastsUntilTheNextText) {
    ZLabel label(ZFontType::body1);
    label.setText("Score");
    // The size is changed on the current text without touching the label's style, so the next
    // setText returns from 30 to the 16 points of body1.
    label.changeFontSize(30);
    EXPECT_EQ(label.attributedText()->attribute<UIFont>(Keys::font, 0)->pointSize(), 30);
    label.setText("Score");
    EXPECT_EQ(label.attributedText()->attribute<UIFont>(Keys::font, 0)->pointSize(), 16);
}

TEST_F(LabelTest, StrikeThroughWaitsForTheNextTextThenStrikesItAll) {
    ZLabel label(ZFontType::body1);
    label.setText("Old price");
    // Sets a flag that is read when text is styled; the text already shown stays unstruck until
    // setText runs again.
    label.setStrikeThrough(true);
    EXPECT_EQ(label.attributedText()->attribute(Keys::strikethroughStyle, 0), nullptr);
    label.setText("Old price");
    const auto& text = *label.attributedText();
    EXPECT_EQ(labelNumberAt(text, Keys::strikethroughStyle, 0), 1);
    // Location 8 is the last character of "Old price", so together with location 0 this shows the
    // line running from end to end.
    EXPECT_EQ(labelNumberAt(text, Keys::strikethroughStyle, 8), 1);
    EXPECT_EQ(labelNumberAt(text, Keys::baselineOffset, 8), 0);
}

TEST_F(LabelTest, NumberOfLinesDefaultsToUnlimitedWithTailTruncation) {
    ZLabel label(ZFontType::body1);
    EXPECT_EQ(label.numberOfLines(), 1);
    label.setNumberOfLines();
    // Zero lines means no limit in UIKit, whereas a fresh label starts with 1. Calling the setter
    // without an argument therefore changes the label, and it also sets the truncation mode.
    EXPECT_EQ(label.numberOfLines(), 0);
    EXPECT_EQ(label.lineBreakMode(), NSLineBreakMode::byTruncatingTail);
    ZAttributedLabel attributed;
    attributed.setNumberOfLines();
    EXPECT_EQ(attributed.numberOfLines(), 0);
    EXPECT_EQ(attributed.lineBreakMode(), NSLineBreakMode::byTruncatingTail);
}

TEST_F(LabelTest, CombineKeepsPiecesWithTextJoinedBySingleSpacesInReadingOrder) {
    const ZAttributedData icon(ZIcon::car, 24, ZIconColor::accent());
    const ZAttributedData title("Trips", ZFontType::button2, ZLabelColor::primary(), 5);
    const ZAttributedData empty("", ZFontType::body1, ZLabelColor::primary());
    const ZAttributedData absent(std::nullopt, ZFontType::body1, ZLabelColor::primary());
    const std::string glyph = value(ZIcon::car);

    EXPECT_EQ(combineString({empty, absent}).string(), "");
    EXPECT_EQ(combineString({title}).string(), "Trips");
    // Pieces with empty or absent text are dropped before joining. The empty piece between icon
    // and title therefore adds no second space, and the absent one at the end leaves no trailing
    // space.
    EXPECT_EQ(combineString({icon, empty, title, absent}).string(), glyph + " Trips");

    // The direction belongs to the shared application object, not to a label, so it affects the
    // combineString calls that follow. Right to left reverses the order of the pieces, unless
    // false is passed as the second argument, which keeps the order given.
    UIApplication::shared().setUserInterfaceLayoutDirection(Direction::rightToLeft);
    EXPECT_EQ(combineString({icon, title}).string(), "Trips " + glyph);
    EXPECT_EQ(combineString({icon, title}, false).string(), glyph + " Trips");
}

TEST_F(LabelTest, CombineStylesEachPieceAndLeavesTheSpacesBare) {
    // Locations in the result: the glyph is at 0, the joining space at 1 and "Trips" at 2 to 6.
    // The checks below use 2 and 6 as the first and last letters of the title.
    const auto text =
        combineString({ZAttributedData(ZIcon::car, 24, ZIconColor::accent()),
                       ZAttributedData("Trips", ZFontType::button2, ZLabelColor::primary(), 5, true)});
    EXPECT_EQ(*text.attribute<UIFont>(Keys::font, 0), ZFont::iconFont(24));
    EXPECT_EQ(labelNumberAt(text, Keys::kern, 0), 0);
    EXPECT_EQ(labelNumberAt(text, Keys::baselineOffset, 0), 0);
    // The space belongs to neither piece, so it has no attributes at all, not even a font.
    EXPECT_EQ(text.attributes(1).size(), 0u);
    EXPECT_EQ(*colorAt(text, 2), ZLabelColor::primary());
    EXPECT_EQ(labelNumberAt(text, Keys::baselineOffset, 2), 5);
    EXPECT_NEAR(*labelNumberAt(text, Keys::kern, 6), 0.4, 1e-9);
    EXPECT_EQ(labelNumberAt(text, Keys::strikethroughStyle, 6), 1);
    EXPECT_EQ(text.attribute(Keys::strikethroughStyle, 0), nullptr);
}

TEST_F(LabelTest, RepeatedTextIsStyledOnlyWhereItFirstOccurs) {
    // Each piece is styled by finding its text in the joined string, so both find the "go" at 0.
    // The second style overwrites the first there, leaving the error colour, and the "go" at 3
    // gets no colour. Pieces that need their own look must therefore have distinct texts.
    const auto text = combineString({ZAttributedData("go", ZFontType::body1, ZLabelColor::accent()),
                                     ZAttributedData("go", ZFontType::body1, ZLabelColor::error())});
    ASSERT_EQ(text.string(), "go go");
    EXPECT_EQ(*colorAt(text, 0), ZLabelColor::error());
    EXPECT_EQ(colorAt(text, 3), nullptr);
}

TEST_F(LabelTest, IconLabelShowsItsGlyphInAnAccentSquareUntilRecoloured) {
    auto icon = std::make_shared<ZIconLabel>();
    root->view()->addSubview(icon);
    icon->setIconText(ZIcon::home);
    const auto& text = *icon->attributedText();
    EXPECT_EQ(text.string(), value(ZIcon::home));
    EXPECT_EQ(*text.attribute<UIFont>(Keys::font, 0), ZFont::iconFont(24));
    EXPECT_EQ(*colorAt(text, 0), ZIconColor::accent());
    // Layout has to run before the frame is read, as the size comes from constraints; 24 is the
    // default glyph size.
    window->layoutIfNeeded();
    EXPECT_EQ(icon->frame().size, CGSize(24, 24));

    icon->setIconColor(ZLabelColor::error());
    EXPECT_EQ(*colorAt(*icon->attributedText(), 0), ZLabelColor::error());
    // Setting the glyph again restores the accent colour, so a custom colour has to be applied
    // after setIconText, not before. The new glyph size of 32 also resizes the square at the next
    // layout.
    icon->setIconText(ZIcon::home, 32);
    EXPECT_EQ(*colorAt(*icon->attributedText(), 0), ZIconColor::accent());
    window->layoutIfNeeded();
    EXPECT_EQ(icon->frame().size, CGSize(32, 32));
}

}  // namespace
}  // namespace vyn
