/*
 * Keeps one full set of looks and pushes it whole to the field after each change, so a setter
 * alters its own value and leaves the rest as they were. The typed text's font is the exception:
 * it goes straight to the field and is not kept here.
 */
#include "material/MDCTextInputControllerBase.hpp"

namespace vyn {

MDCTextInputControllerBase::MDCTextInputControllerBase(const std::shared_ptr<MDCTextField>& textInput,
                                                       MDCTextField::Appearance::Style style)
    : textInput_(textInput) {
    // Starting from the field's present looks keeps its other values through the first push; with
    // a null field the defaults stand.
    if (textInput) {
        appearance_ = textInput->appearance();
    }
    // Must follow the copy above, which would otherwise replace the requested style with the
    // field's own.
    appearance_.style = style;
    update();
}

void MDCTextInputControllerBase::setPlaceholderText(std::optional<std::string> text) {
    appearance_.placeholderText = std::move(text);
    update();
}

void MDCTextInputControllerBase::setInlinePlaceholderFont(const UIFont& font) {
    appearance_.inlinePlaceholderFont = font;
    update();
}

void MDCTextInputControllerBase::setTextInputFont(const UIFont& font) {
    // Once the field is gone the font is dropped, since no copy is held to apply later.
    if (auto field = textInput()) {
        field->setFont(font);
    }
    update();
}

void MDCTextInputControllerBase::setInlinePlaceholderColor(const UIColor& color) {
    appearance_.inlinePlaceholderColor = color;
    update();
}

void MDCTextInputControllerBase::setNormalColor(const UIColor& color) {
    appearance_.normalColor = color;
    update();
}

void MDCTextInputControllerBase::setActiveColor(const UIColor& color) {
    appearance_.activeColor = color;
    update();
}

void MDCTextInputControllerBase::setFloatingPlaceholderActiveColor(const UIColor& color) {
    appearance_.floatingPlaceholderActiveColor = color;
    update();
}

void MDCTextInputControllerBase::setErrorColor(const UIColor& color) {
    appearance_.errorColor = color;
    update();
}

void MDCTextInputControllerBase::setLeadingUnderlineLabelTextColor(const UIColor& color) {
    appearance_.leadingUnderlineLabelTextColor = color;
    update();
}

void MDCTextInputControllerBase::setErrorText(std::optional<std::string> errorText,
                                              std::optional<std::string> errorAccessibilityValue) {
    appearance_.errorText = std::move(errorText);
    (void)errorAccessibilityValue;
    update();
}

void MDCTextInputControllerBase::setHelperText(std::optional<std::string> helperText,
                                               std::optional<std::string> helperAccessibilityLabel) {
    appearance_.helperText = std::move(helperText);
    (void)helperAccessibilityLabel;
    update();
}

void MDCTextInputControllerBase::update() {
    // The lock keeps the field alive during the call. If it has expired, nothing is pushed, yet
    // appearance_ still holds the change and the getters return it.
    if (auto field = textInput()) {
        field->setAppearance(appearance_);
    }
}

}  // namespace vyn
