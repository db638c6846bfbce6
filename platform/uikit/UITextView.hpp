#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/NSAttributedString.hpp"
#include "uikit/NSTextAlignment.hpp"
#include "uikit/UIFont.hpp"
#include "uikit/UIKeyInput.hpp"
#include "uikit/UIScrollView.hpp"
#include "uikit/UITextInputTraits.hpp"
#include "uikit/UITextViewDelegate.hpp"

namespace vyn {

// A scrollable, multi-line text, editable unless told otherwise. Editing works as in UITextField, except
// that the return key inserts a line break and every change ends with textViewDidChange.
class UITextView : public UIScrollView, public UIKeyInput, public UITextInputTraits {
public:
    static inline const std::string textDidChangeNotification = "UITextViewTextDidChangeNotification";

    explicit UITextView(const CGRect& frame = CGRect::zero());

    const std::string& text() const { return text_; }
    void setText(std::optional<std::string> text);
    NSAttributedString attributedText() const;
    void setAttributedText(const NSAttributedString& text);
    const UIFont& font() const { return font_; }
    void setFont(const UIFont& font);
    UIColor textColor() const { return textColor_; }
    void setTextColor(const UIColor& color);
    NSTextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(NSTextAlignment alignment);
    bool isEditable() const { return editable_; }
    void setEditable(bool editable) { editable_ = editable; }
    bool isSelectable() const { return selectable_; }
    void setSelectable(bool selectable) { selectable_ = selectable; }
    UIEdgeInsets textContainerInset() const { return textContainerInset_; }
    void setTextContainerInset(const UIEdgeInsets& inset);
    bool isEditing() const { return editing_; }

    std::shared_ptr<UITextViewDelegate> delegate() const { return delegate_.lock(); }
    // Also the scroll view's delegate, as on the platform.
    void setDelegate(const std::shared_ptr<UITextViewDelegate>& delegate);

    bool canBecomeFirstResponder() const override { return editable_; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

    // The text from the top left of the content, inside the text container inset and the line padding,
    // wrapped at the width left.
    void draw(const CGRect& rect) override;

    bool hasText() const override { return !text_.empty(); }
    bool insertText(const std::string& text) override;
    bool deleteBackward() override;

private:
    bool change(NSRange range, const std::string& replacement);

    std::string text_;
    std::optional<NSAttributedString> attributedText_;
    UIFont font_ = UIFont::systemFont(12);
    UIColor textColor_ = UIColor::black();
    NSTextAlignment textAlignment_ = NSTextAlignment::natural;
    bool editable_ = true;
    bool selectable_ = true;
    UIEdgeInsets textContainerInset_{8, 0, 8, 0};
    bool editing_ = false;
    std::weak_ptr<UITextViewDelegate> delegate_;
};

}  // namespace vyn
