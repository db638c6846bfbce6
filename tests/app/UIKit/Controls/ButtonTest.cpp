/*
 * Checks the kit's buttons and the radio row for titles, colours, fonts, constraints, touch
 * feedback and animation. Buttons that only need their properties read are built on the stack,
 * while those that need layout or touches are shared and put into the fixture's window with place.
 * Several tests read the shared log of UIView animations, which they expect to be empty at the
 * start and clear when earlier steps would blur the count.
 */
#include <gtest/gtest.h>

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ButtonExtensions.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Buttons/ZGhostButton.hpp"
#include "UIKit/Buttons/ZIconButton.hpp"
#include "UIKit/Buttons/ZLinkButton.hpp"
#include "UIKit/Buttons/ZOutlineButton.hpp"
#include "UIKit/Buttons/ZRadioButton.hpp"
#include "UIKit/Color/ZButtonBackgroundColor.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Color/ZIconColor.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Color/ZSeparatorColor.hpp"
#include "UIKit/CustomView/RadioView/ZRadioView.hpp"
#include "UIKit/Fonts/ZFont.hpp"
#include "app/UIKit/Controls/ControlsTest.hpp"
#include "uikit/UIApplication.hpp"
#include "uikit/UserEvents.hpp"

namespace vyn {
namespace {

using Keys = NSAttributedString::Keys;
using State = UIControl::State;
using Alignment = UIControl::ContentHorizontalAlignment;
using Record = UIView::AnimationRecord;

// Empty when the attribute is missing or is not a number, so a comparison with an expected number
// fails cleanly instead of dereferencing null.
std::optional<double> numberAt(const NSAttributedString& text, const std::string& key, std::size_t location) {
    const AnyValue* value = text.attribute(key, location);
    return value ? value->numberValue() : std::nullopt;
}

using ButtonTest = test::ControlsTest;

TEST_F(ButtonTest, TouchDimsTheDirectSubviewsAndReleaseBringsThemBackToFull) {
    auto button = std::make_shared<ZButton>();
    button->setText("Report");
    auto badge = std::make_shared<UIView>();
    // A starting alpha other than 1 shows that feedback sets fixed values: the badge goes from 0.5
    // to 0.35 on touch and ends at 1.0, not back at 0.5.
    badge->setAlpha(0.5);
    button->addSubview(badge);
    place(button, CGRect(20, 100, 120, 44));

    auto touch = touchDown(*button);
    EXPECT_EQ(button->titleLabel().alpha(), 0.35);
    EXPECT_EQ(badge->alpha(), 0.35);
    // Leaves only the release in the log. Two records are then expected, matching the two views
    // checked, the title label and the badge.
    UIView::clearAnimationLog();
    touchUp(*button, touch);
    EXPECT_EQ(button->titleLabel().alpha(), 1.0);
    EXPECT_EQ(badge->alpha(), 1.0);
    ASSERT_EQ(UIView::animationLog().size(), 2u);
    EXPECT_EQ(UIView::animationLog()[0].duration, 0.25);

    // The cancelled touch is delivered by hand because touchUp marks the touch as ended.
    // Cancelling has to restore the alpha just as a release does.
    auto cancelled = touchDown(*button);
    cancelled->setPhase(UITouch::Phase::cancelled);
    button->touchesCancelled({cancelled}, nullptr);
    EXPECT_EQ(badge->alpha(), 1.0);

    // With feedback switched off a touch must leave the alpha at the 1.0 the cancel brought back.
    button->setFeedbackType(ZFeedbackType::none);
    touchDown(*button);
    EXPECT_EQ(button->titleLabel().alpha(), 1.0);
}

TEST_F(ButtonTest, TextOperationsWorkOnTheNormalStateAndReachOverridesThroughTheProtocol) {
    ZButton plain;
    plain.setText("Report");
    // Setting no text removes the title altogether; it does not leave an empty string.
    plain.setText(std::nullopt);
    EXPECT_EQ(plain.title(State::normal), std::nullopt);
    plain.setTextColor(ZLabelColor::error());
    EXPECT_EQ(plain.titleColor(State::normal), ZLabelColor::error());
    // The button's own alignments have no one-to-one match for the tokens: natural becomes left
    // and justified becomes fill.
    for (auto [token, expected] :
         {std::pair(ZAlignment::natural, Alignment::left), std::pair(ZAlignment::justified, Alignment::fill),
          std::pair(ZAlignment::right, Alignment::right)}) {
        plain.setAlignment(token);
        EXPECT_EQ(plain.contentHorizontalAlignment(), expected);
    }

    ZFlatButton flat(ZFlatButtonType::primary);
    // Calling through the protocol reference must still reach the flat button's own setText, which
    // puts the title in capitals.
    ZSetDataProtocol& data = flat;
    data.setText("Remove trip");
    EXPECT_EQ(flat.title(State::normal), "REMOVE TRIP");
}

TEST_F(ButtonTest, SelectionBlockRunsAtOnceOrInsideACrossDissolve) {
    UIButton button;
    int runs = 0;
    setSelected(button, false, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(UIView::animationLog().empty());
    // The block has already run when the call returns, animated or not; the flag only decides
    // whether a transition is recorded around it.
    setSelected(button, true, [&] { ++runs; });
    EXPECT_EQ(runs, 2);
    ASSERT_EQ(UIView::animationLog().size(), 1u);
    const Record& record = UIView::animationLog()[0];
    EXPECT_EQ(record.kind, Record::Kind::transition);
    EXPECT_EQ(record.duration, 0.25);
    EXPECT_EQ(record.options, UIViewAnimationOptions::transitionCrossDissolve);

    addShadow(button);
    EXPECT_EQ(button.layer()->shadowOpacity(), 1.0f);
    // A layer that clips to its bounds would cut its shadow off, so adding a shadow turns clipping
    // off and removing it turns clipping on.
    EXPECT_FALSE(button.layer()->masksToBounds());
    removeShadow(button);
    EXPECT_TRUE(button.layer()->masksToBounds());
    EXPECT_EQ(button.layer()->shadowOpacity(), 0.0f);
    EXPECT_EQ(button.layer()->shadowRadius(), 0);
}

TEST_F(ButtonTest, FlatButtonSwitchesLooksInFullAndKeepsItsTitle) {
    auto button = std::make_shared<ZFlatButton>(ZFlatButtonType::disabled);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->backgroundColor(), ZColor::phantomgrey02());
    EXPECT_EQ(button->titleColor(State::normal), ZColor::phantomgrey04());
    button->setText("Continue");

    // Applied twice on purpose. The height constraint must be reused, not added again, which the
    // single constraint checked below confirms.
    button->setProperties(ZFlatButtonType::primary);
    button->setProperties(ZFlatButtonType::primary);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->backgroundColor(), ZColor::evergreen06());
    EXPECT_EQ(button->titleColor(State::normal), ZColor::white());
    // The text was set while the button was disabled, so it has to survive the change of type.
    EXPECT_EQ(button->title(State::normal), "CONTINUE");
    EXPECT_EQ(button->titleLabel().font(), ZFont::getFontProperties(ZFontType::button1).font);
    EXPECT_EQ(button->shadowLayer()->elevation(), 2);
    EXPECT_EQ(button->contentEdgeInsets(), (UIEdgeInsets{0, 20, 0, 20}));
    EXPECT_EQ(button->constraints().size(), 1u);
    EXPECT_EQ(myHeightConstraint(*button)->constant(), 48);
    // Raw values without a type give an empty result.
    EXPECT_EQ(zFlatButtonTypeFromRaw(2), std::nullopt);

    place(button, CGRect(16, 100, 200, 48));
    EXPECT_EQ(button->frame().size.height, 48);
    // Widens the button and lays it out again; the corner radius has to hold after a change of
    // size.
    button->setFrame(CGRect(16, 100, 300, 48));
    window->layoutIfNeeded();
    EXPECT_EQ(button->layer()->cornerRadius(), 4);
}

TEST_F(ButtonTest, GhostButtonCapitalisesOnlyTheButton1Style) {
    // Built without a style, it behaves as button1 and shows capitals; the button2 one keeps the
    // text as given.
    ZGhostButton loud;
    ZGhostButton quiet(ZFontType::button2);
    loud.setText("Resend code");
    quiet.setText("Resend code");
    EXPECT_EQ(loud.title(State::normal), "RESEND CODE");
    EXPECT_EQ(quiet.title(State::normal), "Resend code");
    EXPECT_EQ(quiet.titleLabel().font(), ZFont::getFontProperties(ZFontType::button2).font);
    EXPECT_EQ(quiet.titleColor(State::normal), ZColor::evergreen06());
    EXPECT_EQ(quiet.backgroundColor(), ZColor::clear());
    EXPECT_EQ(myHeightConstraint(quiet)->constant(), 16);
}

TEST_F(ButtonTest, LinkLooksUnderlineTheirTitleInTheirOwnStyle) {
    struct Case {
        ZLinkButtonType type;
        const char* shown;
        UIColor color;
        ZFontType style;
        std::int64_t underline;
        Alignment alignment;
    };
    // The same text and colour go into both looks, so the differences come from the type alone:
    // the link look capitalises each word, while the dashed one leaves the text as it is.
    for (const Case& c : {Case{ZLinkButtonType::link, "Not Driving", ZLabelColor::error(), ZFontType::caption,
                               1, Alignment::left},
                          Case{ZLinkButtonType::dashed, "not driving", ZLabelColor::secondary(),
                               ZFontType::overline, 257, Alignment::right}}) {
        SCOPED_TRACE(c.shown);
        ZLinkButton button(c.type);
        // The colour passed in does not decide the result. The dashed look is given the error
        // colour and still shows its own secondary one.
        button.setAttributedText("not driving", ZLabelColor::error());
        const auto text = *button.attributedTitle(State::normal);
        EXPECT_EQ(text.string(), c.shown);
        // A single run means the attributes are uniform, so reading them at location 0 speaks for
        // the whole title.
        EXPECT_EQ(text.runs().size(), 1u);
        EXPECT_EQ(*text.attribute<UIColor>(Keys::foregroundColor, 0), c.color);
        EXPECT_EQ(*text.attribute<UIColor>(Keys::underlineColor, 0), c.color);
        EXPECT_EQ(*text.attribute<UIFont>(Keys::font, 0), ZFont::getFontProperties(c.style).font);
        EXPECT_EQ(numberAt(text, Keys::underlineStyle, 0), c.underline);
        EXPECT_EQ(button.contentHorizontalAlignment(), c.alignment);
        EXPECT_EQ(button.backgroundColor(), ZColor::white());

        // Moves the alignment away from the look's own, to show that clearing the text removes the
        // title but leaves the alignment alone.
        button.setContentHorizontalAlignment(Alignment::center);
        button.setAttributedText(std::nullopt);
        EXPECT_EQ(button.attributedTitle(State::normal), std::nullopt);
        EXPECT_EQ(button.contentHorizontalAlignment(), Alignment::center);
    }
}

TEST_F(ButtonTest, OutlineTitleIsGlyphAndRaisedTextMirroredRightToLeft) {
    ZOutlineButton button;
    EXPECT_EQ(button.layer()->borderWidth(), 1);
    EXPECT_EQ(button.layer()->borderColor(), ZSeparatorColor::primary().cgColor());
    EXPECT_EQ(button.layer()->cornerRadius(), 4);
    EXPECT_EQ(myHeightConstraint(button)->constant(), 48);
    EXPECT_EQ(button.contentEdgeInsets(), (UIEdgeInsets{0, 10, 0, 10}));

    const std::string glyph = value(ZIcon::refresh);
    // The title is one attributed string of glyph, space and text. Location 0 is therefore the
    // glyph, which carries the accent colour, and the last position belongs to the text, which is
    // raised by 5.
    button.setData(ZIcon::refresh, "try again");
    auto text = *button.attributedTitle(State::normal);
    EXPECT_EQ(text.string(), glyph + " Try Again");
    EXPECT_EQ(*text.attribute<UIColor>(Keys::foregroundColor, 0), ZIconColor::accent());
    EXPECT_EQ(numberAt(text, Keys::baselineOffset, text.length() - 1), 5);
    EXPECT_EQ(button.contentHorizontalAlignment(), Alignment::left);

    UIApplication::shared().setUserInterfaceLayoutDirection(
        UIApplication::UserInterfaceLayoutDirection::rightToLeft);
    // The data is set again after the direction has changed, and the string is then built in the
    // opposite order, with the glyph last.
    button.setData(ZIcon::refresh, "try again");
    EXPECT_EQ(button.attributedTitle(State::normal)->string(), "Try Again " + glyph);
}

TEST_F(ButtonTest, IconButtonShowsOneGlyphAndRecoloursIt) {
    ZIconButton button;
    // There is no title until an icon is set, not even an empty one.
    EXPECT_EQ(button.title(State::normal), std::nullopt);
    button.setIcon(ZIcon::close);
    EXPECT_EQ(button.title(State::normal), value(ZIcon::close));
    EXPECT_EQ(button.titleLabel().font(), ZFont::iconFont(24));
    EXPECT_EQ(button.titleColor(State::normal), ZColor::phantomgrey08());
    button.setColor(ZColor::white());
    EXPECT_EQ(button.titleColor(State::normal), ZColor::white());
    // Recolouring must not touch the glyph.
    EXPECT_EQ(button.title(State::normal), value(ZIcon::close));
}

TEST_F(ButtonTest, RadioGlyphsFollowTheSelectedStateAndGreyWhenDisabled) {
    for (auto [type, normal, selected] :
         {std::tuple(ZRadioButtonType::radio, ZIcon::radioEmpty, ZIcon::radioSelected),
          std::tuple(ZRadioButtonType::checkbox, ZIcon::checkEmpty, ZIcon::checkSelected)}) {
        auto button = std::make_shared<ZRadioButton>(type);
        int taps = 0;
        button->addAction([&](UIControl&) { ++taps; }, UIControl::Event::touchUpInside);
        place(button, CGRect(20, 100, 24, 24));
        EXPECT_EQ(button->frame().size, CGSize(24, 24));
        EXPECT_EQ(button->currentTitle(), value(normal));
        EXPECT_EQ(button->currentTitleColor(), ZColor::phantomgrey08());
        button->setSelected(true);
        EXPECT_EQ(button->currentTitle(), value(selected));
        EXPECT_EQ(button->currentTitleColor(), ZColor::evergreen06());

        // Disabled grey wins over both the selected and the normal colour, so it is checked on
        // each side of a selection change.
        button->setDisabled(true);
        EXPECT_EQ(button->currentTitleColor(), ZColor::phantomgrey04());
        button->setSelected(false);
        EXPECT_EQ(button->currentTitleColor(), ZColor::phantomgrey04());
        UserEvents::tap(*button);
        // setDisabled changes the look only: the tap on the greyed button still reaches the
        // action.
        EXPECT_EQ(taps, 1);
        // The selection was cleared while disabled, so enabling brings back the normal colour and
        // not the green.
        button->setDisabled(false);
        EXPECT_EQ(button->currentTitleColor(), ZColor::phantomgrey08());
        // Frees the spot, since the next type's button is placed at the same frame in the same
        // root view.
        button->removeFromSuperview();
    }
}

TEST_F(ButtonTest, RadioRowShowsTitleAndSelectionAndFadesLaterChanges) {
    auto row = std::make_shared<ZRadioView>(ZRadioButtonType::radio);
    place(row, CGRect(0, 100, 375, 0));
    EXPECT_EQ(row->textLabel()->font(), ZFont::getFontProperties(ZFontType::body2).font);
    // The second argument is the initial selection. It is applied without a transition, which the
    // empty log shows.
    row->setTitle("Someone else was driving", true);
    EXPECT_TRUE(row->radioButton()->isSelected());
    EXPECT_TRUE(UIView::animationLog().empty());

    // Arguments are the new selection and whether to animate. The row's own flag and its radio
    // button must change together.
    row->setSelected(false, true);
    EXPECT_FALSE(row->isSelected);
    EXPECT_FALSE(row->radioButton()->isSelected());
    ASSERT_EQ(UIView::animationLog().size(), 1u);
    EXPECT_EQ(UIView::animationLog()[0].kind, Record::Kind::transition);

    // The row was placed with no height, so its height is measured here: the width of 375 is
    // binding, while the height of 0 is only a weak wish that the content overrides.
    const auto fitted = row->systemLayoutSizeFitting(CGSize{375, 0}, UILayoutPriorityRequired,
                                                     UILayoutPriorityFittingSizeLevel);
    row->setFrame(CGRect(0, 100, 375, fitted.height));
    window->layoutIfNeeded();
    // The glyph takes 16 to 40 across, and a gap of 8 puts the text at 48. With 16 left free on
    // the right the text is 375 - 48 - 16 = 311 wide. Both are centred on y = 24, as 12 + 24 / 2 =
    // 24.
    EXPECT_EQ(row->radioButton()->frame(), CGRect(16, 12, 24, 24));
    EXPECT_EQ(row->textLabel()->frame().origin.x, 48);
    EXPECT_EQ(row->textLabel()->frame().size.width, 375 - 48 - 16);
    EXPECT_NEAR(row->textLabel()->center().y, 24, 0.5);

    auto touch = touchDown(*row);
    EXPECT_EQ(row->textLabel()->alpha(), 0.35);
    touchUp(*row, touch);
    // A touch dims the row but does not select it. Delivering the touch straight to the row leaves
    // the selection as setSelected left it.
    EXPECT_FALSE(row->radioButton()->isSelected());
}

}  // namespace
}  // namespace vyn
