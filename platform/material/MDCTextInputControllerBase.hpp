#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/NSObject.hpp"
#include "material/MDCTextField.hpp"

namespace vyn {

// Draws a text field in a Material style: each setter changes the looks it hands the field, which applies
// them at once and on every change of its own state (editing, text). The controller does not keep the field
// alive. Main thread only.
class MDCTextInputControllerBase : public NSObject {
public:
    std::shared_ptr<MDCTextField> textInput() const { return textInput_.lock(); }

    const std::optional<std::string>& placeholderText() const { return appearance_.placeholderText; }
    void setPlaceholderText(std::optional<std::string> text);
    void setInlinePlaceholderFont(const UIFont& font);
    // The font of the typed text (the field's own font).
    void setTextInputFont(const UIFont& font);
    void setInlinePlaceholderColor(const UIColor& color);
    // Outline or underline colours: idle, while editing, with an error.
    void setNormalColor(const UIColor& color);
    void setActiveColor(const UIColor& color);
    void setFloatingPlaceholderActiveColor(const UIColor& color);
    void setErrorColor(const UIColor& color);
    // The colour of the helper text.
    void setLeadingUnderlineLabelTextColor(const UIColor& color);

    const std::optional<std::string>& errorText() const { return appearance_.errorText; }
    // A text turns the error look on (its text replaces the helper text below the field); none turns it off.
    void setErrorText(std::optional<std::string> errorText,
                      std::optional<std::string> errorAccessibilityValue);
    const std::optional<std::string>& helperText() const { return appearance_.helperText; }
    // None removes the helper text.
    void setHelperText(std::optional<std::string> helperText,
                       std::optional<std::string> helperAccessibilityLabel);

    const MDCTextField::Appearance& appearance() const { return appearance_; }

protected:
    MDCTextInputControllerBase(const std::shared_ptr<MDCTextField>& textInput,
                               MDCTextField::Appearance::Style style);

private:
    // Hands the field the current looks.
    void update();

    std::weak_ptr<MDCTextField> textInput_;
    MDCTextField::Appearance appearance_;
};

}  // namespace vyn
