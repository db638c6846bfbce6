#include "uikit/UITextField.hpp"

#include <algorithm>

#include "foundation/NotificationCenter.hpp"
#include "foundation/Utf16.hpp"
#include "uikit/TextMeasurer.hpp"
#include "uikit/UIKeyboard.hpp"

namespace vyn {

UITextField::UITextField(const CGRect& frame) : UIControl(frame) {}

void UITextField::setText(std::optional<std::string> text) {
    text_ = text.value_or("");
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UITextField::setPlaceholder(std::optional<std::string> placeholder) {
    placeholder_ = std::move(placeholder);
    attributedPlaceholder_ = placeholder_ ? std::optional(NSAttributedString(*placeholder_)) : std::nullopt;
    setNeedsDisplay();
}

void UITextField::setAttributedPlaceholder(std::optional<NSAttributedString> placeholder) {
    attributedPlaceholder_ = std::move(placeholder);
    placeholder_ = attributedPlaceholder_ ? std::optional(attributedPlaceholder_->string()) : std::nullopt;
    setNeedsDisplay();
}

void UITextField::setFont(const UIFont& font) {
    font_ = font;
    invalidateIntrinsicContentSize();
}

void UITextField::setTextColor(const UIColor& color) {
    textColor_ = color;
    setNeedsDisplay();
}

void UITextField::setTextAlignment(NSTextAlignment alignment) {
    textAlignment_ = alignment;
    setNeedsDisplay();
}

void UITextField::adoptSideView(std::shared_ptr<UIView>& slot, std::shared_ptr<UIView> view) {
    if (slot != nullptr && slot->superview() == this) {
        slot->removeFromSuperview();
    }
    slot = std::move(view);
    if (slot != nullptr) {
        addSubview(slot);
    }
}

void UITextField::setLeftView(std::shared_ptr<UIView> view) {
    adoptSideView(leftView_, std::move(view));
}

void UITextField::setRightView(std::shared_ptr<UIView> view) {
    adoptSideView(rightView_, std::move(view));
}

bool UITextField::becomeFirstResponder() {
    if (isFirstResponder()) {
        return true;
    }
    if (!canBecomeFirstResponder() || window() == nullptr) {
        return false;
    }
    auto d = delegate();
    if (d && !d->textFieldShouldBeginEditing(*this)) {
        return false;
    }
    if (!UIControl::becomeFirstResponder()) {
        return false;
    }
    editing_ = true;
    UIKeyboard::show(UIKeyboard::isVisible() ? UIKeyboard::frame().height() : UIKeyboard::defaultHeight);
    if (d) {
        d->textFieldDidBeginEditing(*this);
    }
    sendActions(Event::editingDidBegin);
    return true;
}

bool UITextField::resignFirstResponder() {
    if (!isFirstResponder()) {
        return true;
    }
    auto d = delegate();
    if (d && !d->textFieldShouldEndEditing(*this)) {
        return false;
    }
    if (!UIControl::resignFirstResponder()) {
        return false;
    }
    editing_ = false;
    if (d) {
        d->textFieldDidEndEditing(*this);
    }
    sendActions(Event::editingDidEnd);
    if (!UIResponder::isHandingOver()) {
        UIKeyboard::hide();
    }
    return true;
}

bool UITextField::canPerformAction(const std::string& action, const NSObject* sender) const {
    if (action == "paste:") {
        return isEnabled();
    }
    if (action == "copy:" || action == "cut:") {
        return hasText() && !isSecureTextEntry();
    }
    if (action == "select:" || action == "selectAll:") {
        return hasText();
    }
    return UIControl::canPerformAction(action, sender);
}

bool UITextField::change(NSRange range, const std::string& replacement) {
    if (auto d = delegate(); d && !d->textFieldShouldChangeCharactersIn(*this, range, replacement)) {
        return false;
    }
    return apply(range, replacement);
}

bool UITextField::apply(NSRange range, const std::string& replacement) {
    auto changed = Utf16::replacing(text_, range, replacement);
    if (!changed) {
        return false;
    }
    text_ = std::move(*changed);
    invalidateIntrinsicContentSize();
    sendActions(Event::editingChanged);
    const std::shared_ptr<NSObject> self = weak_from_this().lock();
    NotificationCenter::defaultCenter().post(textDidChangeNotification, self);
    return true;
}

bool UITextField::insertText(const std::string& text) {
    if (text == "\n") {
        auto d = delegate();
        if (!d || d->textFieldShouldReturn(*this)) {
            sendActions(Event::editingDidEndOnExit);
        }
        return true;
    }
    return change(NSRange{Utf16::length(text_), 0}, text);
}

bool UITextField::deleteBackward() {
    if (text_.empty()) {
        return false;
    }
    return change(lastCharacterRange(text_), "");
}

bool UITextField::clear() {
    if (auto d = delegate(); d && !d->textFieldShouldClear(*this)) {
        return false;
    }
    return apply(NSRange{0, Utf16::length(text_)}, "");
}

CGSize UITextField::intrinsicContentSize() const {
    const std::string& shown = text_.empty() ? placeholder_.value_or("") : text_;
    const CGSize text = TextMeasurer::measure(NSAttributedString(shown), font_, 0, 1);
    return {text.width, std::max(text.height, font_.lineHeight())};
}

}  // namespace vyn
