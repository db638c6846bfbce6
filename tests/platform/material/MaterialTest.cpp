/*
 * Checks the values that the shadow layer and the text field controllers produce by reading
 * properties back, without drawing anything. A controller is bound to the field when constructed
 * and styles it from then on: the tests change text, focus or error through either of the two and
 * read the result from the field's labels, border and underline. Steps within a test build on the
 * state left by earlier ones, so their order matters.
 */
#include <gmock/gmock.h>

#include "dispatch/RunLoop.hpp"
#include "material/MDCShadowElevations.hpp"
#include "material/MDCShadowLayer.hpp"
#include "material/MDCTextInputControllerFilled.hpp"
#include "material/MDCTextInputControllerOutlined.hpp"
#include "uikit/UIWindow.hpp"

namespace vyn {
namespace {

// A view whose own layer casts the Material shadow, as the kit's base view makes itself.
class RaisedView : public UIView {
protected:
    std::shared_ptr<CALayer> makeLayer() const override { return MDCShadowLayer::make(); }
};

TEST(MDCShadowLayerTest, ElevationCastsAShadowThatGrowsWithIt) {
    auto view = std::make_shared<RaisedView>();
    auto layer = std::dynamic_pointer_cast<MDCShadowLayer>(view->layer());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->elevation(), MDCShadowElevationNone);
    EXPECT_EQ(layer->shadowOpacity(), 0);

    layer->setElevation(MDCShadowElevationAppBar);
    EXPECT_GT(layer->shadowOpacity(), 0);
    // Kept for comparison, since the test asks for growth with elevation and not for a particular
    // radius.
    const CGFloat appBarRadius = layer->shadowRadius();
    layer->setElevation(8);
    EXPECT_GT(layer->shadowRadius(), appBarRadius);
    EXPECT_GT(layer->shadowOffset().height, 0) << "the light comes from above";

    // A negative elevation counts as 0, and it must also take away the shadow that the elevation
    // of 8 has just set.
    layer->setElevation(-3);
    EXPECT_EQ(layer->elevation(), 0);
    EXPECT_EQ(layer->shadowOpacity(), 0);
}

class MDCTextFieldTest : public testing::Test {
protected:
    void SetUp() override {
        window_->addSubview(field_);
        field_->setFrame(CGRect(16, 100, 343, 56));
        window_->makeKeyAndVisible();
    }
    // A controller local to the test body is already destroyed here, so the field must be able to
    // give up focus without it. Resigning comes first so that any work it queues is drained too.
    void TearDown() override {
        field_->resignFirstResponder();
        ASSERT_TRUE(RunLoop::main().runUntilIdle());
    }

    std::shared_ptr<UIWindow> window_ = std::make_shared<UIWindow>(CGRect(0, 0, 375, 812));
    std::shared_ptr<MDCTextField> field_ = std::make_shared<MDCTextField>();
    const UIColor idle{0.8, 0.8, 0.8};
    const UIColor accent{0, 0.6, 0.4};
    const UIColor alarm{0.9, 0.1, 0.1};
};

TEST_F(MDCTextFieldTest, AnOutlinedFieldFloatsItsPlaceholderAndColoursItsOutlineByState) {
    MDCTextInputControllerOutlined controller(field_);
    // Checked before any setter runs, because setting a placeholder text is what reveals the
    // label.
    EXPECT_TRUE(field_->placeholderLabel()->isHidden()) << "no placeholder until one is set";
    EXPECT_TRUE(field_->leadingUnderlineLabel()->isHidden());
    controller.setPlaceholderText("Mobile number");
    controller.setInlinePlaceholderFont(UIFont::systemFont(16));
    controller.setNormalColor(idle);
    controller.setActiveColor(accent);
    controller.setFloatingPlaceholderActiveColor(accent);
    controller.setErrorColor(alarm);

    // One label serves both positions, so this pointer stays good for all the later checks.
    const auto placeholder = field_->placeholderLabel();
    EXPECT_FALSE(placeholder->isHidden());
    EXPECT_EQ(placeholder->text(), "Mobile number");
    // The point size tells the positions apart: 16 inside the field, 12 when floated. The label's
    // y is relative to the field, so a negative value lies above its top edge.
    EXPECT_EQ(placeholder->font().pointSize(), 16) << "inside the idle empty field";
    EXPECT_GT(placeholder->frame().origin.y, 0);
    EXPECT_EQ(field_->borderColor(), idle);
    EXPECT_EQ(field_->borderWidth(), 1);

    ASSERT_TRUE(field_->becomeFirstResponder());
    EXPECT_EQ(field_->inputState(), MDCTextField::State::active);
    EXPECT_EQ(placeholder->font().pointSize(), 12) << "floated above while editing";
    EXPECT_LT(placeholder->frame().origin.y, 0) << "onto the outline";
    EXPECT_EQ(placeholder->textColor(), accent);
    EXPECT_EQ(field_->borderColor(), accent);
    EXPECT_EQ(field_->borderWidth(), 2);

    // The typed text keeps the placeholder up once focus is gone, while the border colour follows
    // the focus and returns to normal.
    field_->insertText("98");
    ASSERT_TRUE(field_->resignFirstResponder());
    EXPECT_EQ(placeholder->font().pointSize(), 12) << "stays floated above the text";
    EXPECT_EQ(field_->borderColor(), idle);

    // The field is not being edited here, so the change of text alone has to bring the placeholder
    // back, with no focus change to help.
    field_->setText("");
    EXPECT_EQ(placeholder->font().pointSize(), 16) << "back inside once the text is gone";
}

TEST_F(MDCTextFieldTest, AnErrorTextReplacesTheHelperTextUntilItIsCleared) {
    MDCTextInputControllerOutlined controller(field_);
    controller.setNormalColor(idle);
    controller.setErrorColor(alarm);
    const UIColor inactive{0.5, 0.5, 0.5};
    controller.setLeadingUnderlineLabelTextColor(inactive);
    // Taken before there is any helper text; the field must return to exactly this height at the
    // end.
    const CGFloat plainHeight = field_->intrinsicContentSize().height;

    controller.setHelperText("We will send a code", std::nullopt);
    const auto below = field_->leadingUnderlineLabel();
    EXPECT_FALSE(below->isHidden());
    EXPECT_EQ(below->text(), "We will send a code");
    EXPECT_EQ(below->textColor(), inactive);
    EXPECT_GE(below->frame().origin.y, MDCTextField::kInputHeight) << "below the field";
    EXPECT_GT(field_->intrinsicContentSize().height, plainHeight);

    // The error borrows the helper's label. The helper text has to be remembered meanwhile, since
    // it is not set again before it is expected back.
    controller.setErrorText("Enter a valid number", std::nullopt);
    EXPECT_EQ(field_->inputState(), MDCTextField::State::error);
    EXPECT_EQ(below->text(), "Enter a valid number");
    EXPECT_EQ(below->textColor(), alarm);
    EXPECT_EQ(field_->borderColor(), alarm);

    // The state goes back to normal and not to active because this field was never given focus.
    controller.setErrorText(std::nullopt, std::nullopt);
    EXPECT_EQ(field_->inputState(), MDCTextField::State::normal);
    EXPECT_EQ(below->text(), "We will send a code");
    EXPECT_EQ(field_->borderColor(), idle);

    // With neither text left, the label hides and the field gives up the room it took.
    controller.setHelperText(std::nullopt, std::nullopt);
    EXPECT_TRUE(below->isHidden());
    EXPECT_EQ(field_->intrinsicContentSize().height, plainHeight);
}

TEST_F(MDCTextFieldTest, AFilledFieldHasAFillAndAnUnderlineInsteadOfAnOutline) {
    MDCTextInputControllerFilled controller(field_);
    controller.setNormalColor(idle);
    controller.setActiveColor(accent);
    controller.setTextInputFont(UIFont::systemFont(16));
    // The font given to the controller must reach the field itself, not just its labels.
    EXPECT_EQ(field_->font().pointSize(), 16);
    EXPECT_FALSE(field_->underline()->isHidden());
    EXPECT_EQ(field_->underline()->backgroundColor(), idle);

    ASSERT_TRUE(field_->becomeFirstResponder());
    EXPECT_EQ(field_->underline()->backgroundColor(), accent);
    // Focus shows in the underline as both the active colour and a thickness of 2, like the border
    // of an outlined field.
    EXPECT_EQ(field_->underline()->frame().size.height, 2);
}

}  // namespace
}  // namespace vyn
