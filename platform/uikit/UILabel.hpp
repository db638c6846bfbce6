#pragma once

#include <optional>
#include <string>

#include "foundation/NSAttributedString.hpp"
#include "uikit/NSLineBreakMode.hpp"
#include "uikit/NSTextAlignment.hpp"
#include "uikit/UIFont.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

// A read-only text. The text is kept as attributed text: setting plain text styles it with the label's font
// and colour, and setting the font or the colour restyles the whole attributed text, as on the platform.
// Labels take no touches unless told to. Its intrinsic size is the text's measured size (TextMeasurer)
// within `preferredMaxLayoutWidth` and `numberOfLines`.
class UILabel : public UIView {
public:
    explicit UILabel(const CGRect& frame = CGRect::zero());

    std::optional<std::string> text() const;
    void setText(std::optional<std::string> text);
    const std::optional<NSAttributedString>& attributedText() const { return attributedText_; }
    void setAttributedText(std::optional<NSAttributedString> text);

    const UIFont& font() const { return font_; }
    void setFont(const UIFont& font);
    UIColor textColor() const { return textColor_; }
    void setTextColor(const UIColor& color);
    NSTextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(NSTextAlignment alignment);
    // 0 means as many lines as the text needs.
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int lines);
    NSLineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(NSLineBreakMode mode);
    bool adjustsFontSizeToFitWidth() const { return adjustsFontSize_; }
    void setAdjustsFontSizeToFitWidth(bool adjusts) { adjustsFontSize_ = adjusts; }
    CGFloat minimumScaleFactor() const { return minimumScaleFactor_; }
    void setMinimumScaleFactor(CGFloat factor) { minimumScaleFactor_ = factor; }
    CGFloat preferredMaxLayoutWidth() const { return preferredMaxLayoutWidth_; }
    void setPreferredMaxLayoutWidth(CGFloat width);

    CGSize intrinsicContentSize() const override;
    // The text within the width and line limit, centred in the height.
    void draw(const CGRect& rect) override;
    // Multi-line text without a preferred width wraps at the width layout gives it.
    std::optional<CGFloat> heightForWidth(CGFloat width) const override;

private:
    void restyle(const std::string& key, AnyValue value);
    void textDidChange();

    std::optional<NSAttributedString> attributedText_;
    UIFont font_ = UIFont::systemFont(17);
    UIColor textColor_ = UIColor::black();
    NSTextAlignment textAlignment_ = NSTextAlignment::natural;
    int numberOfLines_ = 1;
    NSLineBreakMode lineBreakMode_ = NSLineBreakMode::byTruncatingTail;
    bool adjustsFontSize_ = false;
    CGFloat minimumScaleFactor_ = 0;
    CGFloat preferredMaxLayoutWidth_ = 0;
};

}  // namespace vyn
