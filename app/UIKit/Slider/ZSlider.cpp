/*
 * Copies colours, range and thumb from the data source into the platform slider at construction.
 * Later changes in the source reach the slider for the thumb alone, when updateThumbView is
 * called. The data source must not be null.
 */
#include "UIKit/Slider/ZSlider.hpp"

#include "UIKit/Helper/ViewDecoration.hpp"

namespace vyn {

ZSlider::ZSlider(std::shared_ptr<const ZSliderProtocol> data)
    : UISlider(CGRect::zero()), dataSource_(std::move(data)) {
    config();
}

void ZSlider::updateThumbView() {
    // With neither a view nor an image nothing is set, so the current thumb stays.
    if (auto view = dataSource_->thumbView()) {
        setThumbImage(image(*view));
    } else if (auto thumb = dataSource_->thumbImage()) {
        setThumbImage(std::move(thumb));
    }
}

void ZSlider::config() {
    setMinimumTrackTintColor(dataSource_->minimumTrackTintColor());
    setMaximumTrackTintColor(dataSource_->maximumTrackTintColor());
    setMinimumValue(dataSource_->minimumValue());
    setMaximumValue(dataSource_->maximumValue());
    updateThumbView();
}

void ZSlider::setThumbImage(std::shared_ptr<UIImage> image) {
    // Both states get the same image, so the thumb keeps its look while it is dragged.
    UISlider::setThumbImage(image, State::normal);
    UISlider::setThumbImage(image, State::highlighted);
}

}  // namespace vyn
