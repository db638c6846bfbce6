/*
 * Wraps a Material text field and the controller that draws its decoration. Text, keyboard,
 * trailing view and cursor colour go to the field; placeholder, helper text, error text and state
 * colours go to the controller. Construction makes the field first, then the controller around it,
 * and then applies fonts and colours, so both objects exist before a setter can run.
 */
#include "UIKit/TextField/ZTextField.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "material/MDCTextInputControllerFilled.hpp"
#include "material/MDCTextInputControllerOutlined.hpp"

namespace vyn {

ZTextField::ZTextField(ZTextFieldType type) : ZUIView(CGRect::zero()) {
    setupTextField();
    initializeController(type);
    // The font and colour members are ready here, because default member initialisers run before
    // the constructor body.
    mdcTextFieldController_->setInlinePlaceholderFont(baseFont_.font);
    mdcTextFieldController_->setTextInputFont(baseFont_.font);
    mdcTextFieldController_->setInlinePlaceholderColor(inputFontColor_);
    setOutline();
}

void ZTextField::setPlaceholder(const std::string& text) {
    mdcTextFieldController_->setPlaceholderText(text);
}

void ZTextField::setTrailing(std::shared_ptr<UIView> view) {
    // Read before the move below, which leaves `view` null and would make the mode `never` for a
    // real view too.
    const bool shown = view != nullptr;
    mdcTextField_->setTrailingView(std::move(view));
    mdcTextField_->setTrailingViewMode(shown ? UITextField::ViewMode::always : UITextField::ViewMode::never);
}

void ZTextField::setErrorText(std::optional<std::string> text) {
    mdcTextFieldController_->setErrorText(std::move(text), std::nullopt);
}

void ZTextField::setHelperText(std::optional<std::string> text, const UIColor& color) {
    // The colour is set on each call, so leaving the argument out returns the label to the
    // inactive colour, even if an earlier call chose another.
    mdcTextFieldController_->setLeadingUnderlineLabelTextColor(color);
    mdcTextFieldController_->setHelperText(std::move(text), std::nullopt);
}

void ZTextField::setKeyboard(UITextInputTraits::UIKeyboardType type) {
    mdcTextField_->setKeyboardType(type);
}

void ZTextField::setText(const std::string& text) {
    mdcTextField_->setText(text);
}

void ZTextField::setOutline(const UIColor& defaultColor, const UIColor& selectedColor,
                            const UIColor& errorColor) {
    // The cursor belongs to the field, so its colour is set there and not through the controller.
    // Calling this with no arguments restores the kit's default colours.
    mdcTextField_->setCursorColor(selectedColor);
    mdcTextFieldController_->setActiveColor(selectedColor);
    mdcTextFieldController_->setFloatingPlaceholderActiveColor(selectedColor);
    mdcTextFieldController_->setNormalColor(defaultColor);
    mdcTextFieldController_->setErrorColor(errorColor);
}

void ZTextField::setupTextField() {
    mdcTextField_ = std::make_shared<ZMDCTextField>();
    mdcTextField_->setClearButtonMode(UITextField::ViewMode::never);
    addSubview(mdcTextField_);
    setConstraintEqualTo(*mdcTextField_, *this, 0);
}

// Runs once, after setupTextField, since the controller is built on the field. Any type but filled
// gets the outlined controller.
void ZTextField::initializeController(ZTextFieldType type) {
    if (type == ZTextFieldType::filled) {
        mdcTextFieldController_ = std::make_shared<MDCTextInputControllerFilled>(mdcTextField_);
    } else {
        mdcTextFieldController_ = std::make_shared<MDCTextInputControllerOutlined>(mdcTextField_);
    }
}

}  // namespace vyn
