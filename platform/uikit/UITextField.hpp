#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/NSAttributedString.hpp"
#include "uikit/NSTextAlignment.hpp"
#include "uikit/UIControl.hpp"
#include "uikit/UIFont.hpp"
#include "uikit/UIKeyInput.hpp"
#include "uikit/UITextFieldDelegate.hpp"
#include "uikit/UITextInputTraits.hpp"

namespace vyn {

class CGContext;

// A one-line editable text. Editing begins when it becomes first responder (which needs a window and the
// delegate's consent) and raises the keyboard; typed text, deletions and the return key go through the
// delegate (held weakly), then change the text, send editingChanged and post
// UITextFieldTextDidChangeNotification. Setting `text` in code does neither.
// It draws its text on one line, centred in its height and truncated at the tail (while editing, a text
// too long shows its end instead), as bullets for secure entry; when empty, the placeholder, whose own
// attributes win over the field's font and the placeholder grey. The left and right views are subviews
// only while their modes show them, at the field's ends; the text lies between them.
class UITextField : public UIControl, public UIKeyInput, public UITextInputTraits {
public:
    enum class BorderStyle { none, line, bezel, roundedRect };
    enum class ViewMode { never, whileEditing, unlessEditing, always };

    static inline const std::string textDidChangeNotification = "UITextFieldTextDidChangeNotification";

    explicit UITextField(const CGRect& frame = CGRect::zero());

    // Never absent: the empty text when there is none.
    const std::string& text() const { return text_; }
    void setText(std::optional<std::string> text);
    const std::optional<std::string>& placeholder() const { return placeholder_; }
    void setPlaceholder(std::optional<std::string> placeholder);
    const std::optional<NSAttributedString>& attributedPlaceholder() const { return attributedPlaceholder_; }
    void setAttributedPlaceholder(std::optional<NSAttributedString> placeholder);

    const UIFont& font() const { return font_; }
    void setFont(const UIFont& font);
    UIColor textColor() const { return textColor_; }
    void setTextColor(const UIColor& color);
    NSTextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(NSTextAlignment alignment);
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style) { borderStyle_ = style; }
    ViewMode clearButtonMode() const { return clearButtonMode_; }
    void setClearButtonMode(ViewMode mode) { clearButtonMode_ = mode; }
    const std::shared_ptr<UIView>& leftView() const { return leftView_; }
    void setLeftView(std::shared_ptr<UIView> view);
    ViewMode leftViewMode() const { return leftViewMode_; }
    void setLeftViewMode(ViewMode mode);
    const std::shared_ptr<UIView>& rightView() const { return rightView_; }
    void setRightView(std::shared_ptr<UIView> view);
    ViewMode rightViewMode() const { return rightViewMode_; }
    void setRightViewMode(ViewMode mode);
    bool isEditing() const { return editing_; }

    std::shared_ptr<UITextFieldDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UITextFieldDelegate>& delegate) { delegate_ = delegate; }

    bool canBecomeFirstResponder() const override { return isEnabled(); }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool canPerformAction(const std::string& action, const NSObject* sender) const override;

    bool hasText() const override { return !text_.empty(); }
    bool insertText(const std::string& text) override;
    bool deleteBackward() override;
    // The clear button: asks the delegate, then empties the field.
    bool clear();

    CGSize intrinsicContentSize() const override;
    void layoutSubviews() override;
    void draw(const CGRect& rect) override;

    // Where things go, within `bounds`; subclasses move them by overriding.
    virtual CGRect textRect(const CGRect& bounds) const;
    virtual CGRect placeholderRect(const CGRect& bounds) const { return textRect(bounds); }
    virtual CGRect editingRect(const CGRect& bounds) const { return textRect(bounds); }
    // The view's own size, at the left (right) end, centred in the height.
    virtual CGRect leftViewRect(const CGRect& bounds) const;
    virtual CGRect rightViewRect(const CGRect& bounds) const;

    // What is drawn for the text: the text itself, or a bullet per character for secure entry.
    std::string displayedText() const;

protected:
    // Whether the side view is there and its mode shows it in the current editing state.
    bool showsLeftView() const { return leftView_ != nullptr && shows(leftViewMode_); }
    bool showsRightView() const { return rightView_ != nullptr && shows(rightViewMode_); }

private:
    bool shows(ViewMode mode) const;
    // Side views and the text move when editing begins or ends.
    void editingStateDidChange();
    void placeSideView(const std::shared_ptr<UIView>& view, bool shown, const CGRect& frame);
    void drawLine(CGContext& context, const NSAttributedString& line, const CGRect& rect) const;
    // Through the delegate, then `apply`.
    bool change(NSRange range, const std::string& replacement);
    bool apply(NSRange range, const std::string& replacement);
    void adoptSideView(std::shared_ptr<UIView>& slot, std::shared_ptr<UIView> view);

    std::string text_;
    std::optional<std::string> placeholder_;
    std::optional<NSAttributedString> attributedPlaceholder_;
    UIFont font_ = UIFont::systemFont(17);
    UIColor textColor_ = UIColor::black();
    NSTextAlignment textAlignment_ = NSTextAlignment::natural;
    BorderStyle borderStyle_ = BorderStyle::none;
    ViewMode clearButtonMode_ = ViewMode::never;
    std::shared_ptr<UIView> leftView_;
    ViewMode leftViewMode_ = ViewMode::never;
    std::shared_ptr<UIView> rightView_;
    ViewMode rightViewMode_ = ViewMode::never;
    bool editing_ = false;
    std::weak_ptr<UITextFieldDelegate> delegate_;
};

}  // namespace vyn
