#pragma once

#include <memory>
#include <string>

#include "UIKit/CustomView/ZIconTextLabelView/ZIconTextLabelViewType.hpp"
#include "UIKit/Fonts/ZFontType.hpp"
#include "UIKit/Fonts/ZIcon.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "uikit/UIStackView.hpp"

namespace vyn {

class ZIconLabel;
class ZLabel;

// A glyph and a text side by side or stacked, 4 points apart and centred; the text takes any spare room.
// Type, text style and the glyph's place are fixed at construction. Main thread only.
class ZIconTextLabelView : public ZUIView {
public:
    explicit ZIconTextLabelView(ZIconTextLabelViewType type, ZFontType labelFontType = ZFontType::body2,
                                ZIconPosition position = ZIconPosition::leading);

    // The glyph in the accent colour at `iconSize` points, square, then the text.
    virtual void setData(ZIcon icon, CGFloat iconSize, const std::string& text);
    void setData(ZIcon icon, const std::string& text) { setData(icon, 24, text); }
    virtual void setIconColor(const UIColor& color);
    virtual void setTextColor(const UIColor& color);
    virtual void setSpacing(CGFloat spacing);
    // Glyph and text sit inset from the view's edges.
    virtual void setInset(const UIEdgeInsets& inset);

    CGSize intrinsicContentSize() const override;

    const std::shared_ptr<ZIconLabel>& iconLabel() const { return iconLabel_; }
    const std::shared_ptr<ZLabel>& textLabel() const { return textLabel_; }
    const std::shared_ptr<UIStackView>& stackView() const { return stackView_; }

private:
    void setup(ZIconTextLabelViewType type, ZFontType labelFontType, ZIconPosition position);
    void createStackView(ZIconTextLabelViewType type, ZFontType labelFontType, ZIconPosition position);
    void createIconLabel();
    void createTextLabel(ZFontType labelFontType);

    std::shared_ptr<ZIconLabel> iconLabel_;
    std::shared_ptr<ZLabel> textLabel_;
    std::shared_ptr<UIStackView> stackView_;
};

}  // namespace vyn
