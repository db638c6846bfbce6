#pragma once

#include <memory>

#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "uikit/UIImage.hpp"

namespace vyn {

// Which end of the slider the highlighted colour fills from.
enum class ZSliderDirection { left, right };

// What a slider's data source supplies; everything but the maximum has a default.
class ZSliderProtocol {
public:
    virtual ~ZSliderProtocol() = default;

    virtual UIColor highlightedColor() const { return ZColor::evergreen06(); }
    virtual UIColor backgroundColor() const { return ZBackgroundColor::primary(); }
    virtual float minimumValue() const { return 0; }
    virtual float maximumValue() const = 0;
    virtual ZSliderDirection direction() const { return ZSliderDirection::left; }
    virtual std::shared_ptr<ZUIView> thumbView() const { return nullptr; }
    virtual std::shared_ptr<UIImage> thumbImage() const { return nullptr; }

    // Derived from the direction; the same for every adopter.
    UIColor minimumTrackTintColor() const {
        return direction() == ZSliderDirection::left ? highlightedColor() : backgroundColor();
    }
    UIColor maximumTrackTintColor() const {
        return direction() == ZSliderDirection::left ? backgroundColor() : highlightedColor();
    }
};

}  // namespace vyn
