#pragma once

#include <memory>
#include <string>

#include "UIKit/Fonts/ZFontType.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "uikit/UIImage.hpp"
#include "uikit/UIStackView.hpp"

namespace vyn {

class ZImageView;
class ZLabel;

// One row of a text, an image and a second text, 4 points apart and centred on one line; a hidden text
// takes no room. Main thread only.
class ZImageTextLabelView : public ZUIView {
public:
    explicit ZImageTextLabelView(ZFontType labelFontType = ZFontType::body2);

    virtual void setData(const std::string& formerText, std::shared_ptr<UIImage> image,
                         const std::string& laterText, bool isFormerLabelHidden = false,
                         bool isLaterLabelHidden = false);
    virtual void setTextColor(const UIColor& color);
    virtual void setSpacing(CGFloat spacing);

    const std::shared_ptr<ZLabel>& formerLabel() const { return formerLabel_; }
    const std::shared_ptr<ZLabel>& laterLabel() const { return laterLabel_; }
    const std::shared_ptr<ZImageView>& imageView() const { return imageView_; }

private:
    void setup(ZFontType fontType);
    void createStackView();
    void createFormerLabel(ZFontType fontType);
    void createImageView();
    void createLaterLabel(ZFontType fontType);

    std::shared_ptr<ZLabel> formerLabel_;
    std::shared_ptr<ZLabel> laterLabel_;
    std::shared_ptr<ZImageView> imageView_;
    std::shared_ptr<UIStackView> horizontalStackView_;
};

}  // namespace vyn
