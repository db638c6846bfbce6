/*
 * Draws and edits wrapped text inside a scroll view. attributedText_ holds styled text if some was
 * set, and text_ mirrors its characters, so editing works on text_ alone; setText drops the styled
 * form. An edit goes through change, which asks the delegate, replaces the text by way of setText
 * and then tells the delegate and the notification centre. Gaining or losing first responder
 * switches editing_ and raises or lowers the keyboard.
 */
#include "uikit/UITextView.hpp"

#include "foundation/NotificationCenter.hpp"
#include "foundation/Utf16.hpp"
#include "uikit/UIGraphics.hpp"
#include "uikit/UIKeyboard.hpp"
#include "uikit/layout/PangoTextLayout.hpp"

namespace vyn {

namespace {

// The text container's room at both ends of every line.
constexpr CGFloat kLineFragmentPadding = 5;

}  // namespace

UITextView::UITextView(const CGRect& frame) : UIScrollView(frame) {}

void UITextView::setText(std::optional<std::string> text) {
    text_ = text.value_or("");
    attributedText_.reset();
    setNeedsDisplay();
}

// Without styled text the result is built at each call from the current font and colour, so
// setFont and setTextColor need no more than a redraw to reach plain text.
NSAttributedString UITextView::attributedText() const {
    if (attributedText_) {
        return *attributedText_;
    }
    return NSAttributedString(text_, {{NSAttributedString::Keys::font, font_},
                                      {NSAttributedString::Keys::foregroundColor, textColor_}});
}

void UITextView::setAttributedText(const NSAttributedString& text) {
    attributedText_ = text;
    text_ = text.string();
    setNeedsDisplay();
}

void UITextView::setFont(const UIFont& font) {
    font_ = font;
    setNeedsDisplay();
}

void UITextView::setTextColor(const UIColor& color) {
    textColor_ = color;
    setNeedsDisplay();
}

void UITextView::setTextAlignment(NSTextAlignment alignment) {
    textAlignment_ = alignment;
    setNeedsDisplay();
}

void UITextView::setTextContainerInset(const UIEdgeInsets& inset) {
    textContainerInset_ = inset;
    setNeedsLayout();
    setNeedsDisplay();
}

void UITextView::draw(const CGRect&) {
    const auto context = UIGraphicsGetCurrentContext();
    const NSAttributedString text = attributedText();
    // At a width of 320 with the default insets the lines get 320 - 0 - 0 - 10 = 310, and drawing
    // starts at (5, 8).
    const CGFloat width =
        bounds().size.width - textContainerInset_.left - textContainerInset_.right - 2 * kLineFragmentPadding;
    if (context == nullptr || text.empty() || width <= 0) {
        return;
    }
    PangoTextLayout::Options options;
    options.maxWidth = width;
    options.alignment = textAlignment_;
    const PangoTextLayout layout(text, font_, options);
    // Content coordinates: the bounds' origin is the scroll offset.
    layout.draw(context->cairo(), {textContainerInset_.left + kLineFragmentPadding, textContainerInset_.top});
}

void UITextView::setDelegate(const std::shared_ptr<UITextViewDelegate>& delegate) {
    // The typed pointer serves the text callbacks; the base class gets the same object for the
    // scrolling ones.
    delegate_ = delegate;
    UIScrollView::setDelegate(delegate);
}

bool UITextView::becomeFirstResponder() {
    if (isFirstResponder()) {
        return true;
    }
    if (!canBecomeFirstResponder() || window() == nullptr) {
        return false;
    }
    // One strong pointer both asks and reports, so the delegate that consented is also the one
    // told.
    auto d = delegate();
    if (d && !d->textViewShouldBeginEditing(*this)) {
        return false;
    }
    if (!UIScrollView::becomeFirstResponder()) {
        return false;
    }
    editing_ = true;
    UIKeyboard::show(UIKeyboard::isVisible() ? UIKeyboard::frame().height() : UIKeyboard::defaultHeight);
    if (d) {
        d->textViewDidBeginEditing(*this);
    }
    return true;
}

bool UITextView::resignFirstResponder() {
    if (!isFirstResponder()) {
        return true;
    }
    auto d = delegate();
    if (d && !d->textViewShouldEndEditing(*this)) {
        return false;
    }
    if (!UIScrollView::resignFirstResponder()) {
        return false;
    }
    editing_ = false;
    if (d) {
        d->textViewDidEndEditing(*this);
    }
    // The keyboard stays up while another responder is taking over.
    if (!UIResponder::isHandingOver()) {
        UIKeyboard::hide();
    }
    return true;
}

bool UITextView::change(NSRange range, const std::string& replacement) {
    auto d = delegate();
    if (d && !d->textViewShouldChangeTextIn(*this, range, replacement)) {
        return false;
    }
    // A range that cannot be applied gives no text; then nothing changes and nobody is told.
    auto changed = Utf16::replacing(text_, range, replacement);
    if (!changed) {
        return false;
    }
    setText(std::move(*changed));
    if (d) {
        d->textViewDidChange(*this);
    }
    NotificationCenter::defaultCenter().post(textDidChangeNotification, weak_from_this().lock());
    return true;
}

bool UITextView::insertText(const std::string& text) {
    // Appends, since no cursor position is kept: after "ab" the range is {2, 0}.
    return change(NSRange{Utf16::length(text_), 0}, text);
}

bool UITextView::deleteBackward() {
    if (text_.empty()) {
        return false;
    }
    return change(lastCharacterRange(text_), "");
}

}  // namespace vyn
