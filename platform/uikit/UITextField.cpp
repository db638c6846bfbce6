/*
 * Draws and edits one line of text with optional views at its two ends. Typed text and deletions
 * go through change, which asks the delegate, and then apply, which replaces the text, redraws and
 * reports; clear asks its own question and joins at apply. The editing_ flag, switched in
 * becomeFirstResponder and resignFirstResponder, decides which side views show and how an overlong
 * line is drawn. The setters store a value and mark size, layout or drawing as stale;
 * layoutSubviews and draw later work from what is stored.
 */
#include "uikit/UITextField.hpp"

#include <algorithm>

#include "foundation/NSMutableAttributedString.hpp"
#include "foundation/NotificationCenter.hpp"
#include "foundation/Utf16.hpp"
#include "uikit/TextMeasurer.hpp"
#include "uikit/UIGraphics.hpp"
#include "uikit/UIKeyboard.hpp"
#include "uikit/layout/PangoTextLayout.hpp"

namespace vyn {

namespace {

// The platform's placeholder grey.
constexpr UIColor kPlaceholderColor{0.24, 0.24, 0.26, 0.3};

// A side view's own size: its frame's, or its intrinsic size where the frame has none.
CGSize sizeOf(const UIView& view) {
    // Width and height are settled separately: a 0 by 30 frame with an intrinsic width of 24 gives
    // 24 by 30.
    CGSize size = view.frame().size;
    const CGSize intrinsic = view.intrinsicContentSize();
    if (size.width <= 0 && intrinsic.width != UIView::noIntrinsicMetric) {
        size.width = intrinsic.width;
    }
    if (size.height <= 0 && intrinsic.height != UIView::noIntrinsicMetric) {
        size.height = intrinsic.height;
    }
    return size;
}

}  // namespace

UITextField::UITextField(const CGRect& frame) : UIControl(frame) {}

void UITextField::setText(std::optional<std::string> text) {
    text_ = text.value_or("");
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

// placeholder_ and attributedPlaceholder_ are two forms of one value, so both placeholder setters
// write both: intrinsicContentSize measures the first and draw uses the second.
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

// Takes the old view out only if it is still this field's subview, as it may have been moved
// elsewhere since. The new one is not added here: the next layout pass does that through
// placeSideView if its mode shows it.
void UITextField::adoptSideView(std::shared_ptr<UIView>& slot, std::shared_ptr<UIView> view) {
    if (slot != nullptr && slot->superview() == this) {
        slot->removeFromSuperview();
    }
    slot = std::move(view);
    setNeedsLayout();
    setNeedsDisplay();
}

void UITextField::setLeftView(std::shared_ptr<UIView> view) {
    adoptSideView(leftView_, std::move(view));
}

void UITextField::setRightView(std::shared_ptr<UIView> view) {
    adoptSideView(rightView_, std::move(view));
}

void UITextField::setLeftViewMode(ViewMode mode) {
    leftViewMode_ = mode;
    setNeedsLayout();
    setNeedsDisplay();
}

void UITextField::setRightViewMode(ViewMode mode) {
    rightViewMode_ = mode;
    setNeedsLayout();
    setNeedsDisplay();
}

// Consent is asked before the responder changes, so a refusal leaves nothing to undo. The delegate
// is held by a strong pointer for the whole call, so it cannot vanish between the question and the
// report.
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
    editingStateDidChange();
    // A keyboard already up keeps its present height; otherwise it opens at the default one.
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
    editingStateDidChange();
    if (d) {
        d->textFieldDidEndEditing(*this);
    }
    sendActions(Event::editingDidEnd);
    // When focus passes straight to another responder the keyboard stays up, so it does not drop
    // and rise between two fields.
    if (!UIResponder::isHandingOver()) {
        UIKeyboard::hide();
    }
    return true;
}

// Secure entry offers neither copy nor cut, though selecting stays available. Actions not named
// here fall to UIControl.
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

// Returns false and reports nothing when Utf16::replacing yields no text for the range. On success
// the text is replaced before the action and the notification go out, so listeners read the new
// one.
bool UITextField::apply(NSRange range, const std::string& replacement) {
    auto changed = Utf16::replacing(text_, range, replacement);
    if (!changed) {
        return false;
    }
    text_ = std::move(*changed);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
    sendActions(Event::editingChanged);
    // lock gives a null pointer if no shared pointer owns the field, where shared_from_this would
    // throw.
    const std::shared_ptr<NSObject> self = weak_from_this().lock();
    NotificationCenter::defaultCenter().post(textDidChangeNotification, self);
    return true;
}

// A lone line break is the return key: it leaves the text alone and counts as handled even if the
// delegate declines. Other input is appended, as no cursor position is kept: after "ab" the range
// is {2, 0}.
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
    // Goes straight to apply, so the delegate is not also asked textFieldShouldChangeCharactersIn.
    return apply(NSRange{0, Utf16::length(text_)}, "");
}

CGSize UITextField::intrinsicContentSize() const {
    // One branch is a temporary and the other a member, so the conditional yields a temporary
    // string, which the const reference keeps alive to the end of the function.
    const std::string& shown = text_.empty() ? placeholder_.value_or("") : text_;
    const CGSize text = TextMeasurer::measure(NSAttributedString(shown), font_, 0, 1);
    // The font's line height is the floor, so an empty field without a placeholder still has a
    // height.
    return {text.width, std::max(text.height, font_.lineHeight())};
}

bool UITextField::shows(ViewMode mode) const {
    switch (mode) {
        case ViewMode::never:
            return false;
        case ViewMode::whileEditing:
            return editing_;
        case ViewMode::unlessEditing:
            return !editing_;
        case ViewMode::always:
            break;
    }
    return true;
}

void UITextField::editingStateDidChange() {
    setNeedsLayout();
    setNeedsDisplay();
}

// In bounds of 200 by 40 at the origin, a 20 by 20 view lands at (0, 10).
CGRect UITextField::leftViewRect(const CGRect& bounds) const {
    if (leftView_ == nullptr) {
        return CGRect::zero();
    }
    const CGSize size = sizeOf(*leftView_);
    return CGRect(bounds.minX(), bounds.midY() - size.height / 2, size.width, size.height);
}

CGRect UITextField::rightViewRect(const CGRect& bounds) const {
    if (rightView_ == nullptr) {
        return CGRect::zero();
    }
    const CGSize size = sizeOf(*rightView_);
    return CGRect(bounds.maxX() - size.width, bounds.midY() - size.height / 2, size.width, size.height);
}

// Asks the virtual rect methods, so a subclass that moves a side view moves the text's edge as
// well. With 20-wide views at both ends of a 200-wide field the text runs from 20 to 180. Where
// the views overlap, the width is held at 0 and drawLine draws nothing.
CGRect UITextField::textRect(const CGRect& bounds) const {
    const CGFloat left = showsLeftView() ? leftViewRect(bounds).maxX() : bounds.minX();
    const CGFloat right = showsRightView() ? rightViewRect(bounds).minX() : bounds.maxX();
    return CGRect(left, bounds.minY(), std::max<CGFloat>(right - left, 0), bounds.size.height);
}

void UITextField::placeSideView(const std::shared_ptr<UIView>& view, bool shown, const CGRect& frame) {
    if (view == nullptr) {
        return;
    }
    if (!shown) {
        if (view->superview() == this) {
            view->removeFromSuperview();
        }
        return;
    }
    // addSubview on a view that is already here would bring it to the front at each layout pass,
    // hence the check.
    if (view->superview() != this) {
        addSubview(view);
    }
    if (view->frame() != frame) {
        view->setFrame(frame);
    }
}

void UITextField::layoutSubviews() {
    UIControl::layoutSubviews();
    placeSideView(leftView_, showsLeftView(), leftViewRect(bounds()));
    placeSideView(rightView_, showsRightView(), rightViewRect(bounds()));
}

std::string UITextField::displayedText() const {
    if (!isSecureTextEntry()) {
        return text_;
    }
    std::string bullets;
    // U+1F600 arrives as 0xD83D and 0xDE00: the first adds a bullet, the second falls in the
    // skipped range.
    for (const char16_t unit : Utf16::fromUtf8(text_)) {
        // One bullet per character: the second half of a surrogate pair adds none.
        if (unit < 0xDC00 || unit > 0xDFFF) {
            bullets += "\u2022";
        }
    }
    return bullets;
}

void UITextField::drawLine(CGContext& context, const NSAttributedString& line, const CGRect& rect) const {
    if (rect.size.width <= 0 || line.empty()) {
        return;
    }
    const auto centredIn = [&rect](const PangoTextLayout& layout, CGFloat x) {
        return CGPoint{x, rect.minY() + (rect.size.height - layout.size().height) / 2};
    };
    if (editing_) {
        // While typing, the end of a text too long for the field stays in sight.
        PangoTextLayout::Options unbounded;
        unbounded.numberOfLines = 1;
        const PangoTextLayout whole(line, font_, unbounded);
        if (whole.size().width > rect.size.width) {
            context.saveGState();
            context.beginPath();
            context.addPath(CGPath::rect(rect));
            context.clip();
            // Pinned to the right edge whatever alignment is set: a 150-wide line in a 100-wide
            // rect at 0 starts at -50, and the clip hides its first 50.
            whole.draw(context.cairo(), centredIn(whole, rect.maxX() - whole.size().width));
            context.restoreGState();
            return;
        }
    }
    PangoTextLayout::Options options;
    options.maxWidth = rect.size.width;
    options.numberOfLines = 1;
    options.alignment = textAlignment_;
    options.lineBreakMode = NSLineBreakMode::byTruncatingTail;
    const PangoTextLayout layout(line, font_, options);
    layout.draw(context.cairo(), centredIn(layout, rect.minX()));
}

void UITextField::draw(const CGRect&) {
    const auto context = UIGraphicsGetCurrentContext();
    if (context == nullptr) {
        return;
    }
    if (!text_.empty()) {
        const NSAttributedString line(displayedText(),
                                      {{NSAttributedString::Keys::font, font_},
                                       {NSAttributedString::Keys::foregroundColor, textColor_}});
        drawLine(*context, line, editing_ ? editingRect(bounds()) : textRect(bounds()));
        return;
    }
    if (!attributedPlaceholder_ || attributedPlaceholder_->empty()) {
        return;
    }
    // The placeholder's own attributes over the field's font and the placeholder grey.
    NSMutableAttributedString placeholder(attributedPlaceholder_->string(),
                                          {{NSAttributedString::Keys::font, font_},
                                           {NSAttributedString::Keys::foregroundColor, kPlaceholderColor}});
    for (const auto& run : attributedPlaceholder_->runs()) {
        // Replaces just the keys a run carries, so a run that sets a font alone keeps the grey.
        placeholder.addAttributes(run.attributes, run.range);
    }
    drawLine(*context, placeholder, placeholderRect(bounds()));
}

}  // namespace vyn
