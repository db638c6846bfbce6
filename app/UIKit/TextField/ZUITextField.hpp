#pragma once

#include <optional>
#include <string>

#include "UIKit/Labels/ZSetDataProtocol.hpp"
#include "uikit/UITextField.hpp"

namespace vyn {

// The one style of the plain field: body2 text in the primary colour, a body2 placeholder in grey 04.
enum class ZUITextFieldType { regular };

UIFont textFont(ZUITextFieldType type);
UIColor textColor(ZUITextFieldType type);
UIFont placeHolderFont(ZUITextFieldType type);
UIColor placeHolderColor(ZUITextFieldType type);

// The kit's plain single-line field: no outline and no texts below it; a clear button while editing.
class ZUITextField : public UITextField, public ZSetDataProtocol {
public:
    explicit ZUITextField(ZUITextFieldType type = ZUITextFieldType::regular);

    // No text clears the field.
    void setText(std::optional<std::string> text) override;
    // The typed text's colour; the placeholder keeps its own.
    void setTextColor(const UIColor& color) override;
    void setAlignment(ZAlignment alignment) override;
    // No text leaves an empty placeholder.
    void setPlaceholder(std::optional<std::string> text);

private:
    void setFontStyle();
    void setFontColor();

    std::optional<ZUITextFieldType> type_;
};

}  // namespace vyn
