/*
 * Covers the two text fields of the kit: ZTextField, which wraps a Material field, and the plain
 * ZUITextField. For the first, a test sets values on the wrapper and reads the result from the
 * wrapped MDCTextField, including colours that depend on typing and on error state. The second is
 * checked directly, mainly for keeping the styling of its text and of its placeholder separate.
 * Fields are put in the window and laid out before they are used, as typing is simulated on the
 * live view.
 */
#include <gtest/gtest.h>

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Fonts/ZFont.hpp"
#include "UIKit/TextField/ZTextField.hpp"
#include "UIKit/TextField/ZUITextField.hpp"
#include "app/UIKit/Controls/ControlsTest.hpp"
#include "uikit/UserEvents.hpp"

namespace vyn {
namespace {

using Keys = NSAttributedString::Keys;
using ViewMode = UITextField::ViewMode;
using Style = MDCTextField::Appearance::Style;

class TextFieldTest : public test::ControlsTest {
protected:
    // A test may call this more than once; the fields then share the root view and the same
    // position, which does not matter to checks that read no frames.
    std::shared_ptr<ZTextField> field(ZTextFieldType type = ZTextFieldType::outlined) {
        auto made = std::make_shared<ZTextField>(type);
        root->view()->addSubview(made);
        setTopConstraint(*made, *root->view(), 120);
        setSameLeadingTrailingConstraints(*made, *root->view(), 16);
        window->layoutIfNeeded();
        return made;
    }
    // The cast is to a reference, so a wrapped field of another class throws std::bad_cast and
    // fails the test instead of yielding null.
    static MDCTextField& inner(const ZTextField& field) {
        return dynamic_cast<MDCTextField&>(*field.textField());
    }
};

TEST_F(TextFieldTest, NewMaterialFieldIsBareAndDrawnInTheKitLook) {
    auto email = field();
    auto& input = inner(*email);
    const auto& look = input.appearance();
    EXPECT_EQ(look.style, Style::outlined);
    EXPECT_EQ(input.clearButtonMode(), ViewMode::never);
    EXPECT_EQ(input.trailingView(), nullptr);
    // These three are expected to be unset, which is different from holding an empty string.
    EXPECT_EQ(look.placeholderText, std::nullopt);
    EXPECT_EQ(look.helperText, std::nullopt);
    EXPECT_EQ(look.errorText, std::nullopt);
    EXPECT_EQ(look.inlinePlaceholderFont, ZFont::getFontProperties(ZFontType::body1).font);
    EXPECT_EQ(input.font(), ZFont::getFontProperties(ZFontType::body1).font);
    EXPECT_EQ(look.inlinePlaceholderColor, ZColor::phantomgrey10());
    EXPECT_EQ(input.cursorColor(), ZColor::evergreen06());
    EXPECT_EQ(input.keyboardType(), UITextInputTraits::UIKeyboardType::defaultType);
    EXPECT_EQ(inner(*field(ZTextFieldType::filled)).appearance().style, Style::filled);
}

TEST_F(TextFieldTest, TypingFloatsThePlaceholderAndErrorsRecolourTheOutline) {
    auto email = field();
    auto& input = inner(*email);
    email->setPlaceholder("Email");
    EXPECT_EQ(input.borderColor(), ZColor::phantomgrey02());
    // Typing has to succeed for the rest to mean anything: the floating placeholder and the
    // evergreen06 outline are both results of it.
    ASSERT_TRUE(UserEvents::typeText(input, "driver@example.com"));
    EXPECT_EQ(input.text(), "driver@example.com");
    EXPECT_TRUE(input.isPlaceholderFloating());
    EXPECT_EQ(input.borderColor(), ZColor::evergreen06());

    email->setErrorText("Enter a valid email");
    EXPECT_EQ(input.borderColor(), ZColor::firered06());
    EXPECT_EQ(input.leadingUnderlineLabel()->text(), "Enter a valid email");
    email->setErrorText(std::nullopt);
    // Clearing the error returns the outline to the colour it had after typing, not to the
    // phantomgrey02 of the untouched field.
    EXPECT_EQ(input.borderColor(), ZColor::evergreen06());

    email->setHelperText("We never share it");
    // Error and helper text appear in the same underline label, so the error is cleared first to
    // let the helper text be seen.
    EXPECT_EQ(input.leadingUnderlineLabel()->text(), "We never share it");
    EXPECT_EQ(input.appearance().leadingUnderlineLabelTextColor, ZColor::phantomgrey04());
    // The field still holds the typed address here, so copy and cut are not refused merely for
    // lack of text.
    for (const char* action : {"paste:", "copy:", "cut:", "select:", "selectAll:"}) {
        EXPECT_FALSE(input.canPerformAction(action, nullptr)) << action;
    }
}

TEST_F(TextFieldTest, TrailingViewShowsAlwaysUntilRemoved) {
    auto password = field();
    auto eye = std::make_shared<UIView>(CGRect(0, 0, 24, 24));
    password->setTrailing(eye);
    EXPECT_EQ(inner(*password).trailingView(), eye);
    EXPECT_EQ(inner(*password).trailingViewMode(), ViewMode::always);
    // Null removes the view and also resets the mode, so setting and removing a trailing view keep
    // the two in step.
    password->setTrailing(nullptr);
    EXPECT_EQ(inner(*password).trailingView(), nullptr);
    EXPECT_EQ(inner(*password).trailingViewMode(), ViewMode::never);
    password->setKeyboard(UITextInputTraits::UIKeyboardType::numberPad);
    EXPECT_EQ(inner(*password).keyboardType(), UITextInputTraits::UIKeyboardType::numberPad);
}

TEST_F(TextFieldTest, PlainFieldStylesTextAndPlaceholderApart) {
    auto search = std::make_shared<ZUITextField>();
    place(search, CGRect(16, 200, 343, 40));
    EXPECT_EQ(search->font(), ZFont::getFontProperties(ZFontType::body2).font);
    EXPECT_EQ(search->textColor(), ZColor::phantomgrey10());
    EXPECT_EQ(search->clearButtonMode(), ViewMode::whileEditing);

    search->setPlaceholder(std::nullopt);
    // A missing placeholder becomes an empty attributed string and not a null one, which is why it
    // can be dereferenced here.
    EXPECT_EQ(search->attributedPlaceholder()->string(), "");
    search->setPlaceholder("Search city");
    const auto& placeholder = *search->attributedPlaceholder();
    EXPECT_EQ(*placeholder.attribute<UIColor>(Keys::foregroundColor, 0), ZColor::phantomgrey04());
    // "Search city" has 11 characters, so index 10 is the last one; reading the font there shows
    // that the styling reaches the end of the text.
    EXPECT_EQ(placeholder.attribute<UIFont>(Keys::font, 10)->pointSize(), 14);

    // Changed after the placeholder was set, to show that the new text colour does not spill over
    // into the placeholder's own phantomgrey04.
    search->setTextColor(ZColor::evergreen06());
    EXPECT_EQ(search->textColor(), ZColor::evergreen06());
    EXPECT_EQ(*search->attributedPlaceholder()->attribute<UIColor>(Keys::foregroundColor, 0),
              ZColor::phantomgrey04());
    ASSERT_TRUE(UserEvents::typeText(*search, "Pune"));
    search->setText(std::nullopt);
    // Setting no text reads back as an empty string, not as a missing value.
    EXPECT_EQ(search->text(), "");
    search->setAlignment(ZAlignment::right);
    EXPECT_EQ(search->textAlignment(), NSTextAlignment::right);
}

}  // namespace
}  // namespace vyn
