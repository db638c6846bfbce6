/*
 * Gives a platform text field the kit's font and colours. Free functions map the style type to
 * each font or colour, and the constructor applies those for the typed text, while the
 * placeholder's are applied whenever a placeholder is set. The type is unused in the mapping
 * functions, so a new style would look like the regular one until they read it.
 */
#include "UIKit/TextField/ZUITextField.hpp"

#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Fonts/ZFont.hpp"

namespace vyn {

UIFont textFont(ZUITextFieldType) {
    return ZFont::getFontProperties(ZFontType::body2).font;
}

UIColor textColor(ZUITextFieldType) {
    return ZLabelColor::primary();
}

UIFont placeHolderFont(ZUITextFieldType) {
    return ZFont::getFontProperties(ZFontType::body2).font;
}

UIColor placeHolderColor(ZUITextFieldType) {
    return ZLabelColor::inactive();
}

ZUITextField::ZUITextField(ZUITextFieldType type) : UITextField(CGRect::zero()), type_(type) {
    setFontStyle();
    setFontColor();
    setClearButtonMode(ViewMode::whileEditing);
}

void ZUITextField::setText(std::optional<std::string> text) {
    // The explicit base call is needed: an unqualified one would call this override again without
    // end.
    UITextField::setText(std::move(text));
}

void ZUITextField::setTextColor(const UIColor& color) {
    UITextField::setTextColor(color);
}

void ZUITextField::setAlignment(ZAlignment alignment) {
    setTextAlignment(vyn::textAlignment(alignment));
}

void ZUITextField::setPlaceholder(std::optional<std::string> text) {
    // Font and colour travel inside the attributed string, which keeps the placeholder's look
    // apart from the typed text's. The constructor fills type_, so it can be dereferenced.
    setAttributedPlaceholder(NSAttributedString(
        text.value_or(""), {{NSAttributedString::Keys::foregroundColor, placeHolderColor(*type_)},
                            {NSAttributedString::Keys::font, placeHolderFont(*type_)}}));
}

void ZUITextField::setFontStyle() {
    setFont(textFont(*type_));
}

void ZUITextField::setFontColor() {
    UITextField::setTextColor(vyn::textColor(*type_));
}

}  // namespace vyn
