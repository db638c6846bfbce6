#pragma once

#include <memory>
#include <optional>
#include <string>

#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/CustomView/ZLabelView/ZPadding.hpp"
#include "UIKit/Fonts/ZAlignment.hpp"
#include "UIKit/Fonts/ZFontType.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "quartzcore/CAGradientLayer.hpp"

namespace vyn {

class ZLabel;

// A label chip: one label inset by a padding, sized by its text, optionally over the grey left-to-right
// gradient with 4-point corners that follows the chip's size. Main thread only.
class ZLabelView : public ZUIView {
public:
    explicit ZLabelView(ZFontType fontType = ZFontType::title2, bool gradient = true,
                        ZPadding padding = {ZConstants::Padding::k16, ZConstants::Padding::k16,
                                            ZConstants::Padding::k8, ZConstants::Padding::k8});

    // 0 lines: any number.
    virtual void config(const std::optional<std::string>& title,
                        const UIColor& color = ZLabelColor::primary(), int numberOfLines = 0);
    virtual void update(ZPadding padding);
    virtual void update(ZFontType font);
    virtual void setAlignment(ZAlignment alignment);

    void layoutSubviews() override;

    const std::shared_ptr<ZLabel>& textLabel() const { return textLabel_; }
    const std::shared_ptr<CAGradientLayer>& backgroundGradientLayer() const {
        return backgroundGradientLayer_;
    }

private:
    void setupView(ZFontType fontType, bool gradient, ZPadding padding);
    void createBackgroundGradient();
    void createLabel(ZFontType fontType, ZPadding padding);

    std::shared_ptr<ZLabel> textLabel_;
    std::shared_ptr<CAGradientLayer> backgroundGradientLayer_ = std::make_shared<CAGradientLayer>();
};

}  // namespace vyn
