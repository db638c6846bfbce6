#pragma once

#include <memory>
#include <optional>
#include <string>

#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Color/ZSeparatorColor.hpp"
#include "UIKit/Fonts/ZFont.hpp"
#include "UIKit/TextField/ZMDCTextField.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "material/MDCTextInputControllerBase.hpp"

namespace vyn {

enum class ZTextFieldType { outlined, filled };

// The kit's single-line input: a Material field filling this view, drawn by an outlined or filled
// controller in the kit's fonts and state colours, with a floating placeholder and a helper or error text
// below. Owners reach the inner field through `textField` for delegates, secure entry and focus.
class ZTextField : public ZUIView {
public:
    explicit ZTextField(ZTextFieldType type = ZTextFieldType::outlined);

    std::shared_ptr<UITextField> textField() const { return mdcTextField_; }
    void setPlaceholder(const std::string& text);
    // A view shows at the trailing end at all times; none removes it and hides the slot.
    void setTrailing(std::shared_ptr<UIView> view);
    // A text turns the error look on with the text below the field; none turns it off.
    void setErrorText(std::optional<std::string> text);
    // None removes the helper text.
    void setHelperText(std::optional<std::string> text, const UIColor& color = ZLabelColor::inactive());
    void setKeyboard(UITextInputTraits::UIKeyboardType type = UITextInputTraits::UIKeyboardType::defaultType);
    void setText(const std::string& text);
    void setOutline(const UIColor& defaultColor = ZSeparatorColor::primary(),
                    const UIColor& selectedColor = ZSeparatorColor::accent(),
                    const UIColor& errorColor = ZLabelColor::error());

    const std::shared_ptr<MDCTextInputControllerBase>& controller() const { return mdcTextFieldController_; }

private:
    void setupTextField();
    void initializeController(ZTextFieldType type);

    std::shared_ptr<MDCTextInputControllerBase> mdcTextFieldController_;
    std::shared_ptr<ZMDCTextField> mdcTextField_;
    ZFontProperties baseFont_ = ZFont::getFontProperties(ZFontType::body1);
    UIColor inputFontColor_ = ZLabelColor::primary();
};

}  // namespace vyn
