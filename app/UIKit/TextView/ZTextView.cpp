/*
 * Styles a platform text view once, at construction, and forwards the kit's text setters to it.
 * The forwarding setters name the base class explicitly, since an unqualified call would recurse
 * into the same method.
 */
#include "UIKit/TextView/ZTextView.hpp"

#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Constants/ZConstants.hpp"
#include "UIKit/Fonts/ZAlignment.hpp"
#include "UIKit/Fonts/ZFont.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"

namespace vyn {

ZTextView::ZTextView(const CGRect&) : UITextView(CGRect::zero()) {
    setupProperties();
}

void ZTextView::setText(std::optional<std::string> text) {
    UITextView::setText(std::move(text));
}

void ZTextView::setTextColor(const UIColor& color) {
    UITextView::setTextColor(color);
}

void ZTextView::setFont(const UIFont& font) {
    UITextView::setFont(font);
}

void ZTextView::setAlignment(ZAlignment alignment) {
    setTextAlignment(vyn::textAlignment(alignment));
}

void ZTextView::setupProperties() {
    // During construction these virtual calls run this class's versions, so an override in a
    // subclass does not see the initial font and colour.
    setFont(ZFont::getFontProperties(ZFontType::body2).font);
    setTextColor(ZLabelColor::primary());
    const CGFloat inset = rawValue(ZConstants::Padding::k4);
    setContentInset({inset, inset, inset, inset});
    addCornerRadiusCornerRadius(*this);
    // No colour is passed, which leaves the choice to addBorder.
    addBorder(*this, 1, std::nullopt);
    // The tint colours the cursor and the text selection.
    setTintColor(ZColor::evergreen06());
}

}  // namespace vyn
