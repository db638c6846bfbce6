#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/Fonts/ZFontType.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

// dotted: secondary text over a line of 1-point dashes; solid: accent text over a continuous line.
enum class ZUnderlineLabelType { dotted, solid };

// A tab title: an upper-case overline label 16 points below the top, a 1-point line 1 point under it and 16
// points above the bottom, as wide as the label. Text and line follow the style.
class ZUnderlineLabelView : public ZUIView {
public:
    explicit ZUnderlineLabelView(ZUnderlineLabelType type);

    void setText(const std::string& text);
    // Restyles text and line at once.
    void setStyle(ZUnderlineLabelType style);

    const std::shared_ptr<ZLabel>& textLabel() const { return textLabel_; }
    const std::shared_ptr<ZUIView>& underlineView() const { return underlineView_; }

    // Redraws the line at the current width.
    void layoutSubviews() override;

protected:
    virtual ZFontType fontStyle() const;
    virtual UIColor fontColor() const;
    virtual std::vector<CGFloat> linePattern() const;
    virtual void setupView();
    virtual void createLabel();
    virtual void createUnderlineView();
    virtual void configUnderlineView();

private:
    CGFloat underlineViewSpacing_ = 1.0;
    std::optional<ZUnderlineLabelType> labelType_;
    std::shared_ptr<ZLabel> textLabel_;
    std::shared_ptr<ZUIView> underlineView_;
};

}  // namespace vyn
