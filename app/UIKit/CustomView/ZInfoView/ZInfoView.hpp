#pragma once

#include <memory>
#include <optional>
#include <string>

#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/CustomView/ZLabelView/ZPadding.hpp"
#include "UIKit/Fonts/ZAlignment.hpp"
#include "UIKit/Fonts/ZFontType.hpp"
#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

class ZLabel;

// An info box: a rounded panel in the info colour holding a small title and a multi-line text under it,
// inset by a padding. Main thread only.
class ZInfoView : public ZUIView {
public:
    explicit ZInfoView(ZFontType titleLabelType = ZFontType::overline,
                       ZFontType labelType = ZFontType::caption,
                       ZPadding padding = {ZConstants::Padding::k16, ZConstants::Padding::k16,
                                           ZConstants::Padding::k12, ZConstants::Padding::k12});

    // A title, even an empty one, keeps a 2-point gap above the text; none closes it.
    virtual void setText(const std::string& text, const std::optional<std::string>& titleText = std::nullopt);
    virtual void config(const UIColor& textColor, const UIColor& backgroundColor,
                        const UIColor& titleColor = ZLabelColor::secondary());
    virtual void setNumberOfLines(int lines = 0);
    virtual void setTextAlignment(ZAlignment alignment = ZAlignment::natural);

    const std::shared_ptr<ZUIView>& backgroundView() const { return backgroundView_; }
    const std::shared_ptr<ZLabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ZLabel>& textLabel() const { return textLabel_; }

private:
    void setupView(ZFontType titleLabelType, ZFontType labelType, ZPadding padding);
    void createBackgroundView();
    void createTitleLabel(ZFontType labelType, ZPadding padding);
    void createLabel(ZFontType labelType, ZPadding padding);

    std::shared_ptr<ZUIView> backgroundView_;
    std::shared_ptr<ZLabel> titleLabel_;
    std::shared_ptr<ZLabel> textLabel_;
};

}  // namespace vyn
