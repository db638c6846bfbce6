#pragma once

#include <optional>
#include <string>

#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Fonts/ZAlignment.hpp"
#include "UIKit/Fonts/ZFontType.hpp"
#include "UIKit/Labels/ZSetDataProtocol.hpp"
#include "uikit/UILabel.hpp"

namespace vyn {

// The design system's text label: made for one text style, colour and alignment, it turns every text it is
// handed into an attributed string with the style's font, kern and minimum line height over the whole text
// (upper-cased first for the letter-spaced styles title2 and overline). It keeps no text of its own.
//
// Style, colour and alignment set by `config` reach the shown text at the next setText; the font changes at
// once, since the label applies its font to its whole text.
class ZLabel : public UILabel, public ZSetDataProtocol {
public:
    explicit ZLabel(ZFontType type, const UIColor& color = ZLabelColor::primary(),
                    ZAlignment alignment = ZAlignment::natural);

    void config(ZFontType type, const UIColor& color = ZLabelColor::primary(),
                ZAlignment alignment = ZAlignment::natural);

    // No text shows the empty text, still coloured and aligned.
    void setText(std::optional<std::string> text) override;
    // Kept for later texts and applied to the shown one at once.
    void setTextColor(const UIColor& color) override;
    void setAlignment(ZAlignment alignment) override;
    // 0 allows any number of lines; the last one shown is truncated at its tail.
    void setNumberOfLines(int lines = 0);
    // The current face at another size, until the next config or setText.
    void changeFontSize(CGFloat size);
    // Applied by the next setText.
    void setStrikeThrough(bool strikeThrough);

private:
    void setFontProperties(ZFontType type);

    CGFloat lineHeight_ = 1.0;
    ZAlignment alignment_ = ZAlignment::natural;
    UIColor color_ = ZLabelColor::primary();
    ZFontType type_ = ZFontType::body1;
    bool strikeThrough_ = false;
};

// Every label: the alignment as the layout direction gives it.
void setTextAlignment(UILabel& label, NSTextAlignment alignment);

}  // namespace vyn
