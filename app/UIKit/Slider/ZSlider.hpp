#pragma once

#include <memory>

#include "UIKit/Slider/ZSliderProtocol.hpp"
#include "uikit/UISlider.hpp"

namespace vyn {

// A slider styled by its data source: track colours by direction, range, and a thumb rendered from the
// source's view (preferred) or taken from its image. The value stays the platform's default.
class ZSlider : public UISlider {
public:
    using Direction = ZSliderDirection;

    explicit ZSlider(std::shared_ptr<const ZSliderProtocol> data);

    // The thumb from the data source again; the platform's thumb when it gives neither view nor image.
    virtual void updateThumbView();

private:
    void config();
    void setThumbImage(std::shared_ptr<UIImage> image);

    std::shared_ptr<const ZSliderProtocol> dataSource_;
};

}  // namespace vyn
