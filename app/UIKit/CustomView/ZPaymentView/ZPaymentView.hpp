#pragma once

#include <memory>
#include <string>

#include "UIKit/Fonts/ZIcon.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "uikit/UIImage.hpp"

namespace vyn {

class ZIconLabel;
class ZImageView;
class ZLabel;

// A payment-method row: a 32 x 20 card image at the top of the leading edge, the method's name 8 points
// after it, and a glyph after the name. The owner sets the width. Main thread only.
class ZPaymentView : public ZUIView {
public:
    explicit ZPaymentView(const CGRect& frame = CGRect::zero());

    // The glyph is set (18 points, secondary colour) but kept hidden: a configured row shows card and name.
    virtual void config(std::shared_ptr<UIImage> image, const std::string& name, ZIcon icon);

    const std::shared_ptr<ZImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ZLabel>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<ZIconLabel>& iconLabel() const { return iconLabel_; }

private:
    void setup();
    void createImageView();
    void createNameLabel();
    void createIconLabel();

    std::shared_ptr<ZImageView> imageView_;
    std::shared_ptr<ZLabel> nameLabel_;
    std::shared_ptr<ZIconLabel> iconLabel_;
};

}  // namespace vyn
